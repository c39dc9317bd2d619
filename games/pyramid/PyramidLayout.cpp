/*
 * Builds Pyramid's TableView from the rules state. It lays a window for each pyramid card still in
 * place, then the stock pile or its empty mark, the open card, and the discard fan. Pyramid cards
 * are enabled only as PyramidRules::enabled allows, and the stock only as stockEnabled allows. The
 * selected flag follows whichever source the rules hold as selected.
 */
#include "games/pyramid/PyramidLayout.h"

#include "table/CardId.h"

// Each row shifts 38 pixels left, half a card step, so each card sits between the two above it.
// For example, row 2, card 1 lies at (300 + 76 − 76, 10 + 100) = (300, 110).
PyramidPlace PyramidCardPlace(int row, int k) { return {300 + 76 * k - 38 * row, 10 + 50 * row}; }

TableView PyramidLayout(const PyramidRules& rules)
{
    const PyramidTable& t = rules.table();
    TableView view;
    // Row by row from the apex: each row lies over the lower part of the row above it.
    for (int p = 0; p < PyramidCards; ++p) {
        if (t.pyramid[p] == NoCard)
            continue;
        const int row = PyramidRules::rowOf(p);
        // Subtracts the row's first position to get the card's index within the row; for example,
        // position 4 is row 2, which starts at 3, so k = 1.
        const PyramidPlace place = PyramidCardPlace(row, p - row * (row + 1) / 2);
        view.windows.push_back({p, t.pyramid[p], true, place.x, place.y,
                                PyramidRules::PyramidPile, p, rules.enabled(p),
                                t.selection == p, {"Row", "Ряд", row + 1, false, true}});
    }
    if (t.stock.empty()) {
        view.painted.push_back({10, 10, NoRedealMark, true});
    } else {
        LayFaceDownPile(view, t.stock.cards, 10, 10, PyramidStockKey, PyramidRules::StockPile,
                        PyramidRules::StockCode, NoRedealMark);
        view.windows.back().place = StockPlace;
        view.windows.back().enabled = rules.stockEnabled();
    }
    if (t.open != NoCard)
        view.windows.push_back({PyramidOpenKey, t.open, true, 20, 20, PyramidRules::OpenPile,
                                PyramidRules::OpenCode, true,
                                t.selection == PyramidRules::OpenSource, OpenCardPlace});
    FanLook fan;
    fan.shown = 4;
    fan.step = 12;
    fan.emptyPicture = PlaceholderMark;
    fan.emptyPosCode = PyramidRules::DiscardPlaceholderCode;
    // Remembers where the discard fan's windows begin, so that NamePlace names only those windows.
    const size_t first = view.windows.size();
    LayFan(view, t.discard, 100, 10, PyramidDiscardKey, PyramidRules::DiscardPile,
           PyramidRules::DiscardCode, t.selection == PyramidRules::DiscardSource, fan);
    NamePlace(view, first, DiscardPlace);
    return view;
}
