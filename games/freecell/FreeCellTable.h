#pragma once
// The piles of a FreeCell game as plain data: four free cells, four foundations and eight
// columns, with the small questions every FreeCell rule asks about them.

#include "table/GameRules.h"

#include <array>
#include <vector>

namespace freecell {
inline constexpr int FreeCellCount = 4;
inline constexpr int ColumnCount = 8;
inline constexpr int ColumnRows = 60; // a column's slots: slot = column * 60 + row
inline constexpr int ColumnSlots = ColumnCount * ColumnRows;
inline constexpr int FreeCellSelectBase = 500; // selection source of free cell j: 500 + j
} // namespace freecell

// A pile of the table: where a step of a carry takes a card from or puts it.
struct FreeCellPile {
    enum Kind { Column, Cell, Foundation };
    Kind kind = Column;
    int index = 0;

    friend bool operator==(const FreeCellPile&, const FreeCellPile&) = default;
};

struct FreeCellTable {
    std::array<int, freecell::FreeCellCount> cells{NoCard, NoCard, NoCard, NoCard};
    Foundations foundations;
    std::array<std::vector<int>, freecell::ColumnCount> columns; // row 0 first

    int lastCard(int column) const
    {
        return columns[column].empty() ? NoCard : columns[column].back();
    }
    int emptyCells() const;
    int emptyColumns() const;
    // Takes the top card off a column or free cell.
    int take(FreeCellPile pile);
    // Puts a card on a column, into a free cell or onto a foundation (no legality test).
    void put(FreeCellPile pile, int card);

    friend bool operator==(const FreeCellTable&, const FreeCellTable&) = default;
};
