#pragma once
// Small helpers to lay out FreeCell tables in tests: cards are written "AC", "TD", "QH", "KS".

#include "games/freecell/FreeCellRules.h"
#include "games/freecell/FreeCellTable.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace freecell_test {
using namespace freecell;

// The rules' piles, and a column's slot as the position code of its card window.
constexpr int Col = FreeCellRules::ColumnPile;
constexpr int Cell = FreeCellRules::CellPile;
constexpr int Fnd = FreeCellRules::FoundationPile;

inline int Slot(int column, int row) { return column * ColumnRows + row; }

// Card names as the shared test kit reads and writes them ("AC", "TD" ...).
inline int Card(const std::string& name) { return game_test::CardFromText(name); }
inline std::string Name(int card) { return CardText(card); }
inline std::vector<int> Cards(const std::string& text) { return game_test::CardsFromText(text); }

inline std::string Names(const std::vector<int>& cards)
{
    std::string out;
    for (int c : cards)
        out += (out.empty() ? "" : " ") + CardText(c);
    return out;
}

// A table with the given columns (missing ones empty) and free cells ("" = empty).
inline FreeCellTable Table(std::initializer_list<std::string> columns,
                           std::initializer_list<std::string> cells = {})
{
    FreeCellTable t;
    int c = 0;
    for (const std::string& col : columns)
        t.columns[c++] = Cards(col);
    int j = 0;
    for (const std::string& cell : cells) {
        t.cells[j++] = cell.empty() ? NoCard : Card(cell);
    }
    return t;
}

// A readable dump for failure messages.
inline std::string Dump(const FreeCellTable& t)
{
    std::string out = "cells:";
    for (int c : t.cells)
        out += " " + Name(c);
    out += "\n";
    for (int c = 0; c < ColumnCount; ++c)
        out += "col " + std::to_string(c) + ": " + Names(t.columns[c]) + "\n";
    return out;
}

// The card a pile gives up next: a column's last card, a free cell's card, a foundation's top.
inline int TopOf(const FreeCellTable& table, FreeCellPile pile)
{
    switch (pile.kind) {
    case FreeCellPile::Column: return table.lastCard(pile.index);
    case FreeCellPile::Cell: return table.cells[pile.index];
    case FreeCellPile::Foundation: return table.foundations.top[pile.index];
    }
    return NoCard;
}

// The table after a carry plan has been played.
inline FreeCellTable ApplyPlan(FreeCellTable table, const CarryPlan& plan)
{
    for (const CarryAction& a : plan)
        if (a.kind == CarryAction::Move)
            table.put(a.to, table.take(a.from));
    return table;
}

} // namespace freecell_test
