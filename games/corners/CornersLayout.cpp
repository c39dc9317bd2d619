#include "games/corners/CornersLayout.h"

#include "table/CardId.h"

QPoint CornersPlace(int place) { return {250 + 76 * (place % 3), 50 + 100 * (place / 3)}; }

QPoint CornersCornerTopPlace(int corner)
{
    const QPoint p = CornersPlace(corner);
    return {p.x() + (corner % 3 == 0 ? -30 : 30), p.y() + (corner / 3 == 0 ? -30 : 30)};
}

TableView CornersLayout(const CornersRules& rules)
{
    const CornersTable& t = rules.table();
    TableView view;
    for (int g = 0; g < CornersPlaces; ++g) {
        const auto& pile = t.places[g];
        const QPoint p = CornersPlace(g);
        if (pile.empty()) {
            view.windows.push_back({g, PlaceholderMark, true, p.x(), p.y(), CornersRules::Grid, g});
            continue;
        }
        if (IsCornersCorner(g) && pile.size() > 1) {
            view.windows.push_back({CornersBaseKey + g, pile.front(), true, p.x(), p.y(), NoPile,
                                    0, false});
            const QPoint top = CornersCornerTopPlace(g);
            view.windows.push_back({g, pile.back(), true, top.x(), top.y(), CornersRules::Grid, g});
            continue;
        }
        view.windows.push_back({g, pile.back(), true, p.x(), p.y(), CornersRules::Grid, g, true,
                                t.selection == g});
    }
    if (t.stock.empty()) {
        view.painted.push_back({10, 10, NoRedealMark, true});
    } else {
        LayFaceDownPile(view, t.stock.cards, 10, 10, CornersStockKey, CornersRules::Stock,
                        CornersRules::StockCode, NoRedealMark);
        view.windows.back().place = StockPlace;
        view.windows.back().enabled = t.open == NoCard;
    }
    if (t.open != NoCard)
        view.windows.push_back({CornersOpenKey, t.open, true, 20, 20, CornersRules::Open,
                                CornersRules::OpenCode, true,
                                t.selection == CornersRules::OpenSource});
    FanLook fan;
    fan.shown = 3;
    fan.step = 12;
    fan.emptyPosCode = CornersRules::DiscardPlaceholderCode;
    LayFan(view, t.discard, 100, 10, CornersDiscardKey, CornersRules::Discard,
           CornersRules::DiscardCode, t.selection == CornersRules::DiscardSource, fan);
    return view;
}
