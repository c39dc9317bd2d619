/*
 * Lays out Calculation's table as windows in a TableView, built from the rules' table state. It
 * adds the four foundations, then each waste pile card by card, the stock, the open card if there
 * is one, and finally the hint panel. Only the top card of a waste pile is a target, and the stock
 * top is enabled only while no card is open.
 */
#include "games/calculation/CalculationLayout.h"

#include "games/calculation/CalcHelp.h"
#include "table/CardId.h"

#include <algorithm>

int CalculationColumnsX(QSize table) { return table.width() < CalculationNarrowBelow ? 125 : 150; }

QPoint CalculationWastePlace(QSize table, int pile, int index)
{
    QPoint p(CalculationColumnsX(table) + 100 * pile, 120 + 30 * index);
    // For example, on a wide table card 9 of pile 1 starts at (250, 390). That is past 380, so it
    // moves to (260, 170).
    while (p.y() > 380) {
        p.ry() -= 220;
        p.rx() += 10;
    }
    return p;
}

QPoint CalculationHelpPlace(QSize table)
{
    return {table.width() < CalculationNarrowBelow ? 512 : 650, 10};
}

namespace {

void LayStock(const CalculationTable& t, TableView& view)
{
    if (t.stock.empty()) {
        // An empty stock shows only the NoRedealMark at (10, 10), with no clickable window.
        view.painted.push_back({10, 10, NoRedealMark, true});
        return;
    }
    LayFaceDownPile(view, t.stock.cards, 10, 10, CalculationStockKey, CalculationRules::Stock,
                    CalculationRules::StockCode, NoRedealMark);
    // This overrides the place of the window that LayFaceDownPile added last.
    view.windows.back().place = StockPlace;
    // The stock top waits under the open card until that has gone.
    view.windows.back().enabled = t.open == NoCard;
}

} // namespace

TableView CalculationLayout(const CalculationRules& rules, QSize table)
{
    const CalculationTable& t = rules.table();
    const int x0 = CalculationColumnsX(table);
    TableView view;
    for (int f = 0; f < 4; ++f) {
        const int top = t.foundations[f].top;
        // An empty foundation shows PlaceholderMark. Each foundation is a target at x0 + 100 * f,
        // y = 10.
        view.windows.push_back({CalculationFoundationKey + f,
                                top == NoCard ? PlaceholderMark : top, true, x0 + 100 * f, 10,
                                CalculationRules::Foundation, f, true, false,
                                {"Foundation", "База", f + 1}});
    }
    for (int k = 0; k < CalculationWastePiles; ++k) {
        const auto& pile = t.waste[k];
        // Waste keys and position codes are slot numbers: pile k's cards take the slots from k *
        // CalculationWasteSlots onward.
        const int first = k * CalculationWasteSlots;
        const CardPlace place{"Waste pile", "Сброс", k + 1};
        if (pile.empty()) {
            const QPoint p = CalculationWastePlace(table, k, 0);
            // An empty pile still gets one placeholder window in its first slot, so the open card
            // can be dropped on it.
            view.windows.push_back({first, PlaceholderMark, true, p.x(), p.y(),
                                    CalculationRules::Waste, first, true, false, place});
            continue;
        }
        const int last = int(pile.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            const QPoint p = CalculationWastePlace(table, k, i);
            const bool top = i == last;
            // Cards under the top get NoPile and are not targets. Only the top card shows as
            // selected, and only when its pile is the selection.
            view.windows.push_back({first + i, pile[i], true, p.x(), p.y(),
                                    top ? CalculationRules::Waste : NoPile, first + i, top,
                                    top && t.selection == k, place});
        }
    }
    LayStock(t, view);
    // The open card lies at (20, 20), over the stock at (10, 10), and shows as selected when the
    // selection is OpenSource.
    if (t.open != NoCard)
        view.windows.push_back({CalculationOpenKey, t.open, true, 20, 20,
                                CalculationRules::Open, CalculationRules::OpenCode, true,
                                t.selection == CalculationRules::OpenSource, OpenCardPlace});
    // The played counts are passed by value, and the panel keeps its own copy of them.
    view.panels.push_back(TCalcHelp(rules.playedCounts()).panel(CalculationHelpPlace(table)));
    return view;
}
