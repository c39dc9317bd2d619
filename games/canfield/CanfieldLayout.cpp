/*
 * Turns a Canfield rules state into a TableView, laying in order the stock or its redeal mark, the
 * waste fan, the four foundations, the reserve and the tableau columns. Each window carries the
 * pile kind and posCode that CanfieldRules::onCard dispatches on, so a click on a window reaches
 * the matching callback. Tableau slots serve at once as window keys, posCodes and selection
 * values, so a card shows as selected exactly when the selection equals its slot.
 */
#include "games/canfield/CanfieldLayout.h"

#include "table/CardId.h"

CanfieldPlace CanfieldTableauPlace(int column, int row)
{
    CanfieldPlace p{210 + 90 * column, 120 + 30 * row};
    // Worked example: column 0, row 9 gives y = 390, which wraps to y = 170 and x = 220. Row 17
    // gives y = 630, which wraps twice to y = 190 and x = 230. Rows 0 to 8 never wrap.
    while (p.y > 380) {
        p.y -= 220;
        p.x += 10;
    }
    return p;
}

namespace {

using R = CanfieldRules;

constexpr CardPlace ReservePlace{"Reserve", "Резерв"};

void LayStock(const CanfieldTable& t, TableView& view)
{
    // With the stock spent, a NoRedealMark is painted, and a redeal window carrying RedealCode is
    // laid at the same spot, so the place keeps going to clickStock.
    if (t.stock.exhausted()) {
        view.painted.push_back({10, 10, NoRedealMark, true});
        view.windows.push_back({CanfieldStockKey, RedealMark, true, 10, 10, R::StockPile,
                                R::RedealCode, true, false, StockPlace});
        return;
    }
    // DrawStock keeps its top card apart from `stock`, so the top is appended here to be laid with
    // the rest of the pile.
    std::vector<int> cards = t.stock.stock;
    cards.push_back(t.stock.top);
    LayFaceDownPile(view, cards, 10, 10, CanfieldStockKey, R::StockPile, R::StockCode,
                    RedealMark);
    // LayFaceDownPile's last pushed window is the one named as the stock place.
    view.windows.back().place = StockPlace;
}

void LayReserve(const CanfieldTable& t, TableView& view)
{
    if (t.reserve.empty()) {
        view.painted.push_back({60, 120, NoRedealMark, true});
    } else {
        LayFaceDownPile(view, t.reserve.cards, 60, 120, CanfieldReserveDownKey,
                        R::ReserveDownPile, R::ReserveCode, NoRedealMark);
        // The face-down reserve is enabled only while no reserve card lies turned up.
        view.windows.back().enabled = t.reserveUp == NoCard;
        view.windows.back().place = ReservePlace;
    }
    // Laid last of the two: the turned card lies over the pile it came from.
    if (t.reserveUp != NoCard)
        view.windows.push_back({CanfieldReserveUpKey, t.reserveUp, true, 70, 130,
                                R::ReserveUpPile, R::ReserveCode, true,
                                t.selection == R::ReserveUpSource, ReservePlace});
}

} // namespace

TableView CanfieldLayout(const CanfieldRules& rules)
{
    const CanfieldTable& t = rules.table();
    TableView view;
    LayStock(t, view);
    FanLook waste;
    waste.emptyPosCode = R::WastePlaceholderCode;
    // The index before LayFan is remembered so that NamePlace names every window the fan adds.
    const size_t first = view.windows.size();
    LayFan(view, t.stock.waste, 100, 10, CanfieldWasteKey, R::WastePile, R::WasteCode,
           t.selection == R::WasteSource, waste);
    NamePlace(view, first, {"Waste", "Сброс"});
    for (int f = 0; f < 4; ++f) {
        const int top = t.foundations.top[f];
        // An empty foundation shows a placeholder but keeps its posCode f, so it still receives
        // clicks.
        view.windows.push_back({CanfieldFoundationKey + f, top == NoCard ? PlaceholderMark : top,
                                true, 210 + 90 * f, 10, R::FoundationPile, f, true, false,
                                {"Foundation", "База", f + 1}});
    }
    LayReserve(t, view);
    for (int c = 0; c < CanfieldColumns; ++c) {
        const auto& cards = t.columns[c];
        // Slot of row r in column c is c * 50 + r; for example, column 2, row 3 is slot 103.
        const int base = c * CanfieldColumnRows;
        const CardPlace column{"Column", "Столбец", c + 1};
        // An empty column gets a placeholder at row 0 whose key and posCode are the column's base
        // slot, so it can still be targeted.
        if (cards.empty()) {
            const CanfieldPlace p = CanfieldTableauPlace(c, 0);
            view.windows.push_back({base, PlaceholderMark, true, p.x, p.y, R::TableauPile, base,
                                    true, false, column});
            continue;
        }
        for (int r = 0; r < int(cards.size()); ++r) {
            const CanfieldPlace p = CanfieldTableauPlace(c, r);
            view.windows.push_back({base + r, cards[r], true, p.x, p.y, R::TableauPile, base + r,
                                    true, t.selection == base + r, column});
        }
    }
    return view;
}
