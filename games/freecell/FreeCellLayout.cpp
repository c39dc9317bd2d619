/*
 * Builds the TableView from the rules' table and selection. It adds one window for each foundation
 * and each free cell, with a placeholder when the place is empty, and then the column cards row by
 * row, placed by FreeCellColumnPlace for the given table height. Each window carries the pile and
 * position code that the callbacks receive, and whether it shows as selected.
 */
#include "games/freecell/FreeCellLayout.h"

#include "games/freecell/FreeCellPlaces.h"
#include "table/CardId.h"

#include <algorithm>

using namespace freecell;

TableView FreeCellLayout(const FreeCellRules& rules, QSize tableSize)
{
    const FreeCellTable& table = rules.table();
    const int selection = rules.selection();
    TableView view;
    view.windows.reserve(8 + 4 + 52 + ColumnCount);

    for (int j = 0; j < 4; ++j) {
        const QPoint at = FoundationPlace(j);
        const int top = table.foundations.top[j];
        view.windows.push_back({FreeCellFoundationKey + j, top == NoCard ? PlaceholderMark : top,
                                true, at.x(), at.y(), FreeCellRules::FoundationPile, j, true,
                                false, {"Foundation", "База", j + 1}});
    }
    for (int j = 0; j < FreeCellCount; ++j) {
        const QPoint at = FreeCellPlace(j);
        const int card = table.cells[j];
        view.windows.push_back({FreeCellCellKey + j, card == NoCard ? PlaceholderMark : card, true,
                                at.x(), at.y(), FreeCellRules::CellPile, j, true,
                                selection == FreeCellSelectBase + j && card != NoCard,
                                {"Free cell", "Свободная ячейка", j + 1}});
    }
    // Row by row, so that a lower card (and a long column's next strip) lies on top.
    size_t deepest = 1;
    // deepest starts at 1 so that row 0 is laid out for every column, which gives an empty column
    // its placeholder window.
    for (const auto& col : table.columns)
        deepest = std::max(deepest, col.size());
    for (size_t row = 0; row < deepest; ++row) {
        for (int c = 0; c < ColumnCount; ++c) {
            const auto& col = table.columns[c];
            if (row > 0 && row >= col.size())
                continue;
            // The slot c * 60 + row serves as both window key and posCode; for example, column 2,
            // row 3 gives 123.
            const int slot = c * ColumnRows + int(row);
            const QPoint at = FreeCellColumnPlace(c, int(row), tableSize.height());
            const bool empty = col.empty();
            view.windows.push_back({slot, empty ? PlaceholderMark : col[row], true, at.x(), at.y(),
                                    FreeCellRules::ColumnPile, slot, true,
                                    !empty && selection == slot, {"Column", "Столбец", c + 1}});
        }
    }
    return view;
}
