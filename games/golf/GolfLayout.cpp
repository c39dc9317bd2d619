/*
 * Turns a Golf rules state into a TableView. It gives one window to each card still in the tableau
 * and shows the stock as a face-down pile, or as a painted mark once it is empty. The foundation
 * top gets a window when there is one. Only cards that playable allows are enabled.
 */
#include "games/golf/GolfLayout.h"

#include "table/CardId.h"

TableView GolfLayout(const GolfRules& rules)
{
    const GolfTable& t = rules.table();
    TableView view;
    for (int p = 0; p < GolfTableauCards; ++p) {
        // A played position leaves no window, so keys and posCodes stay equal to tableau positions
        // even with gaps. For example, position 9 is column 2, row 1, at (50 + 152, 10 + 50) =
        // (202, 60).
        if (t.tableau[p] == NoCard)
            continue;
        const int column = p % GolfColumns;
        const int row = p / GolfColumns;
        view.windows.push_back({p, t.tableau[p], true, 50 + 76 * column, 10 + 50 * row,
                                GolfRules::TableauPile, p, rules.playable(p), false,
                                {"Column", "Столбец", column + 1}});
    }
    if (t.stock.empty()) {
        view.painted.push_back({100, 320, NoRedealMark, true});
    } else {
        LayFaceDownPile(view, t.stock.cards, 100, 320, GolfStockKey, GolfRules::StockPile,
                        GolfRules::StockCode, NoRedealMark);
        // Names the last window that LayFaceDownPile pushed as the stock.
        view.windows.back().place = StockPlace;
    }
    if (t.foundationTop != NoCard)
        view.windows.push_back({GolfFoundationKey, t.foundationTop, true, 350, 320,
                                GolfRules::FoundationPile, GolfRules::FoundationCode, true, false,
                                {"Foundation", "База"}});
    return view;
}
