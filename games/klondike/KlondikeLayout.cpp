#include "games/klondike/KlondikeLayout.h"

#include "table/CardId.h"

#include <algorithm>

KlondikePlace KlondikeTableauPlace(int column, int row)
{
    KlondikePlace p{10 + 88 * column, 120 + 20 * row};
    while (p.y > 380) {
        p.y -= 220;
        p.x += 10;
    }
    return p;
}

namespace {

void LayStock(const KlondikeTable& t, TableView& view)
{
    const int under = int(t.stock.size());
    if (t.stockTop == NoCard) {
        view.painted.push_back({10, 10, NoRedealMark, true});
        view.windows.push_back({KlondikeRedealKey, RedealMark, true, 10, 10,
                                KlondikeRules::StockPile, KlondikeRules::RedealCode});
        return;
    }
    // The cards under the top show as a short slanting edge, at most five deep.
    const int m = std::min(under, 5);
    for (int i = 0; i < m; ++i)
        view.painted.push_back({10 + i, 10 - i, t.stock[under - m + i], false});
    view.windows.push_back({KlondikeStockTopKey, t.stockTop, false, 10 + m, 10 - m,
                            KlondikeRules::StockPile, KlondikeRules::StockCode});
}

void LayWaste(const KlondikeTable& t, TableView& view)
{
    const int n = int(t.waste.size());
    if (n == 0) {
        view.windows.push_back({KlondikeWasteTopKey, PlaceholderMark, true, 100, 10,
                                KlondikeRules::WastePile, KlondikeRules::WastePlaceholderCode});
        return;
    }
    const int fanned = std::min(n - 1, 2);
    if (n > 3)
        view.windows.push_back({KlondikeWasteEdgeKey, t.waste[n - 1 - fanned], true, 98, 10,
                                NoPile, 0, false});
    for (int i = 0; i < fanned; ++i)
        view.windows.push_back({KlondikeWasteFanKey + i, t.waste[n - 1 - fanned + i], true,
                                100 + 14 * i, 10, NoPile, 0, false});
    view.windows.push_back({KlondikeWasteTopKey, t.waste[n - 1], true, 100 + 14 * fanned, 10,
                            KlondikeRules::WastePile, KlondikeRules::WasteCode, true,
                            t.selection == KlondikeRules::WasteSource});
}

} // namespace

TableView KlondikeLayout(const KlondikeRules& rules)
{
    const KlondikeTable& t = rules.table();
    TableView view;
    for (int f = 0; f < 4; ++f) {
        const int top = t.foundations.top[f];
        view.windows.push_back({KlondikeFoundationKey + f, top == NoCard ? PlaceholderMark : top,
                                true, 274 + 88 * f, 10, KlondikeRules::FoundationPile, f});
    }
    for (int c = 0; c < KlondikeColumns; ++c) {
        const auto& cards = t.columns[c];
        if (cards.empty()) {
            const KlondikePlace p = KlondikeTableauPlace(c, 0);
            const int slot = c * KlondikeColumnRows;
            view.windows.push_back({slot, PlaceholderMark, true, p.x, p.y,
                                    KlondikeRules::TableauPile, slot});
            continue;
        }
        for (int r = 0; r < int(cards.size()); ++r) {
            const KlondikePlace p = KlondikeTableauPlace(c, r);
            const int slot = c * KlondikeColumnRows + r;
            view.windows.push_back({slot, cards[r].card, cards[r].faceUp, p.x, p.y,
                                    KlondikeRules::TableauPile, slot, true,
                                    t.selection == slot});
        }
    }
    LayStock(t, view);
    LayWaste(t, view);
    return view;
}
