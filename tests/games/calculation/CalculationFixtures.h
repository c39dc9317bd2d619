#pragma once
// Laying Calculation positions in tests.

#include "games/calculation/CalculationRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <ostream>
#include <string_view>

inline void PrintTo(const CalculationRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }
inline void PrintTo(const CalculationTable& table, std::ostream* os)
{
    PrintTo(CalculationRules(table), os);
}

namespace calculation_test {

// Lay().found(1, "QD", 6).waste(2, "9C 4H").open("7S").stock("KC 3S").sel(2)
// Foundations not named keep their base cards, as after the deal.
struct Lay {
    CalculationTable t;
    Lay()
    {
        const std::vector<int> bases = CalculationRules::fixedCards();
        for (int f = 0; f < 4; ++f)
            t.foundations[f] = {bases[f], 1};
    }
    Lay& found(int f, std::string_view top, int count)
    {
        t.foundations[f] = {game_test::CardFromText(top), count};
        return *this;
    }
    Lay& waste(int k, std::string_view cards)
    {
        t.waste[k] = game_test::CardsFromText(cards);
        return *this;
    }
    Lay& open(std::string_view card)
    {
        t.open = game_test::CardFromText(card);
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
    operator CalculationTable() const { return t; }
    CalculationRules rules() const { return CalculationRules(t); }
};

} // namespace calculation_test
