/*
 * Turns the rules' table into one window per remaining card, with the column step set by the
 * table's width.
 */
#include "games/turkish_kerchief/TurkishKerchiefLayout.h"

int TurkishKerchiefColumnStep(QSize table) { return table.width() >= 641 ? 85 : 75; }

TableView TurkishKerchiefLayout(const TurkishKerchiefRules& rules, QSize table)
{
    const int step = TurkishKerchiefColumnStep(table);
    const TurkishKerchiefTable& t = rules.table();
    TableView view;
    // Row by row, so each row lies over the lower part of the row above it.
    for (int i = 0; i < TurkishKerchiefCards; ++i) {
        if (t.cards[i] == NoCard)
            continue;
        const int row = i / TurkishKerchiefColumns;
        const int column = i % TurkishKerchiefColumns;
        // Index 20 lies in row 2, column 2: with a step of 85 it is drawn at x 175, y 110. Its key
        // and posCode are both 20.
        view.windows.push_back({i, t.cards[i], true, 5 + step * column, 10 + 50 * row,
                                TurkishKerchiefRules::TablePile, i, rules.uncovered(i),
                                t.selection == i, {"Column", "Столбец", column + 1}});
    }
    return view;
}
