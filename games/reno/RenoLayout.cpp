/*
 * Turns a Reno rules state into a TableView, laying windows in a fixed order: the stock and its
 * turned card, the waste fan, four foundations, the reserve and its turned card, then one window
 * per column card. LayTurnedPile lays both face-down piles the same way, so the stock and the
 * reserve behave alike. Column cards are placed by RenoTableauPlace, and each card's tableau slot
 * serves as both its window key and its position code.
 */
#include "games/reno/RenoLayout.h"

#include "table/CardId.h"

RenoPlace RenoTableauPlace(int column, int row)
{
    // Worked example: column 0, row 9 starts at y = 390, which is below 380, so it moves to (220,
    // 170). Row 18 starts at y = 660 and wraps twice, to (230, 220).
    RenoPlace p{210 + 95 * column, 120 + 30 * row};
    while (p.y > 380) {
        p.y -= 220;
        p.x += 10;
    }
    return p;
}

namespace {

using R = RenoRules;

// A face-down pile whose next card waits face up beside it: the pile answers only while that
// place is free, and the turned card lies over the pile. An empty pile shows the no-redeal
// mark, painted.
void LayTurnedPile(TableView& view, const TurnPile& pile, int up, int x, int y, int key,
                   int downPile, int upX, int upY, int upKey, int upPile, bool upSelected,
                   const CardPlace& place, const CardPlace& upPlace)
{
    if (pile.empty()) {
        view.painted.push_back({x, y, NoRedealMark, true});
    } else {
        LayFaceDownPile(view, pile.cards, x, y, key, downPile, 150, NoRedealMark);
        // The last window laid is taken as the pile's own. It stays disabled while its turned card
        // still waits.
        view.windows.back().enabled = up == NoCard;
        view.windows.back().place = place;
    }
    // The turned card gets its own key and pile, position code 150, and is highlighted when its
    // source is the selection.
    if (up != NoCard)
        view.windows.push_back({upKey, up, true, upX, upY, upPile, 150, true, upSelected,
                                upPlace});
}

} // namespace

TableView RenoLayout(const RenoRules& rules)
{
    const RenoTable& t = rules.table();
    TableView view;
    // The stock sits at (10, 10), and its turned card lies 10 pixels right and down at (20, 20).
    LayTurnedPile(view, t.stock, t.stockUp, 10, 10, RenoStockKey, R::StockPile, 20, 20,
                  RenoStockUpKey, R::StockUpPile, t.selection == R::StockUpSource, StockPlace,
                  {"Stock card", "Карта колоды", 0, true});
    FanLook waste;
    waste.emptyPosCode = R::WastePlaceholderCode;
    // The index is recorded before LayFan so that NamePlace names only the waste's windows.
    const size_t first = view.windows.size();
    LayFan(view, t.waste, 100, 10, RenoWasteKey, R::WastePile, R::WasteCode,
           t.selection == R::WasteSource, waste);
    NamePlace(view, first, {"Waste", "Сброс"});
    for (int f = 0; f < 4; ++f) {
        const int top = t.foundations.top[f];
        // An empty foundation shows PlaceholderMark. The foundation's index is its position code.
        view.windows.push_back({RenoFoundationKey + f, top == NoCard ? PlaceholderMark : top,
                                true, 210 + 95 * f, 10, R::FoundationPile, f, true, false,
                                {"Foundation", "База", f + 1}});
    }
    // The reserve is at (60, 120) with its turned card at (70, 130). Both carry the same place
    // name.
    LayTurnedPile(view, t.reserve, t.reserveUp, 60, 120, RenoReserveDownKey, R::ReserveDownPile,
                  70, 130, RenoReserveUpKey, R::ReserveUpPile,
                  t.selection == R::ReserveUpSource, {"Reserve", "Резерв"}, {"Reserve", "Резерв"});
    for (int c = 0; c < RenoColumns; ++c) {
        const auto& cards = t.columns[c];
        // Slot = column * RenoColumnRows + row. For example, column 2, row 3 has slot 2 * 50 + 3 =
        // 103.
        const int base = c * RenoColumnRows;
        const CardPlace column{"Column", "Столбец", c + 1};
        // An empty column still gets one enabled placeholder window at its row-0 slot, so it keeps
        // answering clicks.
        if (cards.empty()) {
            const RenoPlace p = RenoTableauPlace(c, 0);
            view.windows.push_back({base, PlaceholderMark, true, p.x, p.y, R::TableauPile, base,
                                    true, false, column});
            continue;
        }
        for (int r = 0; r < int(cards.size()); ++r) {
            const RenoPlace p = RenoTableauPlace(c, r);
            view.windows.push_back({base + r, cards[r], true, p.x, p.y, R::TableauPile, base + r,
                                    true, t.selection == base + r, column});
        }
    }
    return view;
}
