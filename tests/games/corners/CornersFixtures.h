/*
 * Builds CornersTable positions for tests by chaining calls on Lay. Each call replaces one part of
 * the table and returns the same Lay, so calls can be strung together. A finished Lay converts to
 * a CornersTable or wraps it in CornersRules. The PrintTo overloads let gtest print rules, tables
 * and card spots in failure messages.
 */
#pragma once
// Laying Corners positions in tests.

#include "games/corners/CornersRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <ostream>
#include <string_view>

inline void PrintTo(const CornersRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }
inline void PrintTo(const CornersTable& table, std::ostream* os) { PrintTo(CornersRules(table), os); }
inline void PrintTo(const CardSpot& spot, std::ostream* os)
{
    *os << "{pile " << spot.pile << ", pos " << spot.posCode << "}";
}

namespace corners_test {

// Lay(9).at(0, "9C TC").at(4, "KD").open("7S").discard("2C 3H").stock("KC 3S").sel(4):
// base rank Nine (players' count, Ace 1 .. King 13), places bottom first.
struct Lay {
    CornersTable t;
    // The table keeps the rank zero-based, so Lay(9) stores 8, which is the rank CardRank gives a
    // Nine; the default Lay(1) means Aces.
    explicit Lay(int baseRank = 1) { t.baseRank = baseRank - 1; }
    // Starts from an existing table, so a test can change one part of a known position.
    explicit Lay(const CornersTable& table) : t(table) {}
    Lay& at(int place, std::string_view cards)
    {
        t.places[place] = game_test::CardsFromText(cards);
        return *this;
    }
    Lay& open(std::string_view card)
    {
        t.open = game_test::CardFromText(card);
        return *this;
    }
    Lay& discard(std::string_view cards)
    {
        t.discard = game_test::CardsFromText(cards);
        return *this;
    }
    Lay& stock(std::string_view cards) // the last one is turned next
    {
        t.stock.cards = game_test::CardsFromText(cards);
        return *this;
    }
    Lay& sel(int selection)
    {
        t.selection = selection;
        return *this;
    }
    operator CornersTable() const { return t; }
    CornersRules rules() const { return CornersRules(t); }
};

} // namespace corners_test
