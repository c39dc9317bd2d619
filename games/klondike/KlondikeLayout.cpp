/*
 * Builds Klondike's TableView from the rules state. The windows go in order: the four foundations,
 * then each column card by card, then the stock, then the waste. Tableau windows use their slots
 * as keys and posCodes, so a click reports the same slot that the rules store as the selection.
 * Empty foundations and empty columns show a placeholder that still takes clicks, so cards can be
 * dropped there.
 */
#include "games/klondike/KlondikeLayout.h"

#include "table/CardId.h"

#include <algorithm>

KlondikePlace KlondikeTableauPlace(int column, int row)
{
    KlondikePlace p{10 + 88 * column, 120 + 20 * row};
    // Each wrap lifts a card by 220 pixels, which is 11 rows. For example, row 14 would lie at y =
    // 400, so it goes to y = 180 and moves 10 pixels to the right.
    while (p.y > 380) {
        p.y -= 220;
        p.x += 10;
    }
    return p;
}

namespace {

void LayStock(const KlondikeTable& t, TableView& view)
{
    // An exhausted talon gets both the painted mark and a clickable redeal window at the same
    // spot. The click reaches the stock callback with RedealCode.
    if (t.talon.exhausted()) {
        view.painted.push_back({10, 10, NoRedealMark, true});
        view.windows.push_back({KlondikeRedealKey, RedealMark, true, 10, 10,
                                KlondikeRules::StockPile, KlondikeRules::RedealCode, true, false,
                                StockPlace});
        return;
    }
    // The cards under the top show as a short slanting edge, at most five deep.
    std::vector<int> cards = t.talon.stock;
    cards.push_back(t.talon.top);
    // Remembers where the stock's windows begin, so that NamePlace names only those windows.
    const size_t first = view.windows.size();
    LayFaceDownPile(view, cards, 10, 10, KlondikeStockTopKey, KlondikeRules::StockPile,
                    KlondikeRules::StockCode, NoRedealMark);
    NamePlace(view, first, StockPlace);
}

void LayWaste(const KlondikeTable& t, TableView& view)
{
    FanLook look;
    look.emptyPosCode = KlondikeRules::WastePlaceholderCode;
    const size_t first = view.windows.size();
    LayFan(view, t.talon.waste, 100, 10, KlondikeWasteTopKey, KlondikeRules::WastePile,
           KlondikeRules::WasteCode, t.selection == KlondikeRules::WasteSource, look);
    NamePlace(view, first, {"Waste", "Сброс"});
}
} // namespace

TableView KlondikeLayout(const KlondikeRules& rules)
{
    const KlondikeTable& t = rules.table();
    TableView view;
    for (int f = 0; f < 4; ++f) {
        const int top = t.foundations.top[f];
        view.windows.push_back({KlondikeFoundationKey + f, top == NoCard ? PlaceholderMark : top,
                                true, 274 + 88 * f, 10, KlondikeRules::FoundationPile, f, true,
                                false, {"Foundation", "База", f + 1}});
    }
    for (int c = 0; c < KlondikeColumns; ++c) {
        const auto& cards = t.columns[c];
        const CardPlace column{"Column", "Столбец", c + 1};
        if (cards.empty()) {
            const KlondikePlace p = KlondikeTableauPlace(c, 0);
            // An empty column's placeholder takes its row-0 slot, the same slot lastSlot gives for
            // an empty column. A drop onto it is then read as a click on that column.
            const int slot = c * KlondikeColumnRows;
            view.windows.push_back({slot, PlaceholderMark, true, p.x, p.y,
                                    KlondikeRules::TableauPile, slot, true, false, column});
            continue;
        }
        for (int r = 0; r < int(cards.size()); ++r) {
            const KlondikePlace p = KlondikeTableauPlace(c, r);
            const int slot = c * KlondikeColumnRows + r;
            view.windows.push_back({slot, cards[r].card, cards[r].faceUp, p.x, p.y,
                                    KlondikeRules::TableauPile, slot, true,
                                    t.selection == slot, column});
        }
    }
    LayStock(t, view);
    LayWaste(t, view);
    return view;
}
