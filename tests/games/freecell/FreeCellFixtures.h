#pragma once
// Small helpers to lay out FreeCell tables in tests: cards are written "AC", "TD", "QH", "KS".

#include "games/freecell/FreeCellRules.h"
#include "games/freecell/FreeCellTable.h"
#include "table/CardId.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace freecell_test {

// The rules' piles, and a column's slot as the position code of its card window.
constexpr int Col = FreeCellRules::ColumnPile;
constexpr int Cell = FreeCellRules::CellPile;
constexpr int Fnd = FreeCellRules::FoundationPile;

inline int Slot(int column, int row) { return column * ColumnRows + row; }

inline int Card(const std::string& name)
{
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "CDHS";
    if (name.size() != 2)
        throw std::invalid_argument("bad card " + name);
    const auto r = ranks.find(name[0]);
    const auto s = suits.find(name[1]);
    if (r == std::string::npos || s == std::string::npos)
        throw std::invalid_argument("bad card " + name);
    return int(s) * 13 + int(r);
}

inline std::string Name(int card)
{
    if (card == NoCard)
        return "--";
    return std::string(1, "A23456789TJQK"[CardRank(card)]) + "CDHS"[CardSuit(card)];
}

// "KS QH JC" -> the cards, row 0 first.
inline std::vector<int> Cards(const std::string& text)
{
    std::vector<int> out;
    const QStringList parts = QString::fromStdString(text).split(' ', Qt::SkipEmptyParts);
    for (const QString& p : parts)
        out.push_back(Card(p.toStdString()));
    return out;
}

inline std::string Names(const std::vector<int>& cards)
{
    std::string out;
    for (int c : cards) {
        if (!out.empty())
            out += ' ';
        out += Name(c);
    }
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

} // namespace freecell_test
