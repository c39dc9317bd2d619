/*
 * Counts the table's empty places and moves single cards between piles, with no test of legality.
 */
#include "games/freecell/FreeCellTable.h"

using namespace freecell;

int FreeCellTable::emptyCells() const
{
    int n = 0;
    for (int c : cells)
        n += c == NoCard;
    return n;
}

int FreeCellTable::emptyColumns() const
{
    int n = 0;
    for (const auto& col : columns)
        n += col.empty();
    return n;
}

// A column gives its last card, or NoCard when it is empty. A cell gives its card and is left
// holding NoCard. A Foundation pile gives NoCard and loses nothing.
int FreeCellTable::take(FreeCellPile pile)
{
    int card = NoCard;
    if (pile.kind == FreeCellPile::Column) {
        auto& col = columns[pile.index];
        if (!col.empty()) {
            card = col.back();
            col.pop_back();
        }
    } else if (pile.kind == FreeCellPile::Cell) {
        card = cells[pile.index];
        cells[pile.index] = NoCard;
    }
    return card;
}

void FreeCellTable::put(FreeCellPile pile, int card)
{
    switch (pile.kind) {
    case FreeCellPile::Column: columns[pile.index].push_back(card); break;
    case FreeCellPile::Cell: cells[pile.index] = card; break;
    case FreeCellPile::Foundation: foundations.put(pile.index, card); break;
    }
}
