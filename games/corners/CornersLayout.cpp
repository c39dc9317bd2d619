/*
 * Turns a Corners rules state into a TableView: the nine grid places, then the stock, the open
 * card and the discard fan. Each grid window uses its place number as both key and posCode, so
 * clicks reach clickGrid with that place. A corner holding two or more cards shows its first card
 * at the grid point and its top card shifted outward.
 */
#include "games/corners/CornersLayout.h"

#include "table/CardId.h"

// For example, place 5 is column 2, row 1, which lies at (402, 150).
QPoint CornersPlace(int place) { return {250 + 76 * (place % 3), 50 + 100 * (place / 3)}; }

QPoint CornersCornerTopPlace(int corner)
{
    const QPoint p = CornersPlace(corner);
    // Corner 0 moves up-left, from (250, 50) to (220, 20); corner 8 moves down-right, from (402,
    // 250) to (432, 280).
    return {p.x() + (corner % 3 == 0 ? -30 : 30), p.y() + (corner / 3 == 0 ? -30 : 30)};
}

CardPlace CornersPlaceName(int place)
{
    static constexpr CardPlace Names[CornersPlaces] = {
        {"Top left corner", "Левый верхний угол"},
        {"Top place", "Верхнее место"},
        {"Top right corner", "Правый верхний угол"},
        {"Left place", "Левое место"},
        {"Centre place", "Центральное место"},
        {"Right place", "Правое место"},
        {"Bottom left corner", "Левый нижний угол"},
        {"Bottom place", "Нижнее место"},
        {"Bottom right corner", "Правый нижний угол"},
    };
    // The place must be 0 to 8; there is no range check.
    return Names[place];
}

TableView CornersLayout(const CornersRules& rules)
{
    const CornersTable& t = rules.table();
    TableView view;
    for (int g = 0; g < CornersPlaces; ++g) {
        const auto& pile = t.places[g];
        const QPoint p = CornersPlace(g);
        const CardPlace name = CornersPlaceName(g);
        if (pile.empty()) {
            view.windows.push_back({g, PlaceholderMark, true, p.x(), p.y(), CornersRules::Grid, g,
                                    true, false, name});
            continue;
        }
        // The first card gets key CornersBaseKey + g and NoPile, so no callback belongs to it;
        // only the top window carries Grid and the place.
        if (IsCornersCorner(g) && pile.size() > 1) {
            view.windows.push_back({CornersBaseKey + g, pile.front(), true, p.x(), p.y(), NoPile,
                                    0, false, false, name});
            const QPoint top = CornersCornerTopPlace(g);
            view.windows.push_back({g, pile.back(), true, top.x(), top.y(), CornersRules::Grid, g,
                                    true, false, name});
            continue;
        }
        // Corners are never selection sources, so only a tableau place can show as selected.
        view.windows.push_back({g, pile.back(), true, p.x(), p.y(), CornersRules::Grid, g, true,
                                t.selection == g, name});
    }
    if (t.stock.empty()) {
        view.painted.push_back({10, 10, NoRedealMark, true});
    } else {
        LayFaceDownPile(view, t.stock.cards, 10, 10, CornersStockKey, CornersRules::Stock,
                        CornersRules::StockCode, NoRedealMark);
        view.windows.back().place = StockPlace;
        // The stock is enabled only while the open place is empty, matching clickStock, which
        // ignores clicks otherwise.
        view.windows.back().enabled = t.open == NoCard;
    }
    // The open card lies 10 pixels over the stock's own position.
    if (t.open != NoCard)
        view.windows.push_back({CornersOpenKey, t.open, true, 20, 20, CornersRules::Open,
                                CornersRules::OpenCode, true,
                                t.selection == CornersRules::OpenSource, OpenCardPlace});
    FanLook fan;
    // The fan shows three cards, 12 pixels apart.
    fan.shown = 3;
    fan.step = 12;
    fan.emptyPosCode = CornersRules::DiscardPlaceholderCode;
    // The index is remembered so that NamePlace names every window LayFan adds.
    const size_t first = view.windows.size();
    LayFan(view, t.discard, 100, 10, CornersDiscardKey, CornersRules::Discard,
           CornersRules::DiscardCode, t.selection == CornersRules::DiscardSource, fan);
    NamePlace(view, first, DiscardPlace);
    return view;
}
