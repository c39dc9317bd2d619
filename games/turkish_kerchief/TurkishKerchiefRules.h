#pragma once
// Turkish kerchief as a plain value: all 52 cards face up in six overlapping rows of nine, and
// pairs of uncovered cards of equal rank taken off until the table is empty. No foundations,
// no AutoPlay; a click, a double click and a right click all act as one click.

#include "table/GameEffects.h"
#include "table/GameRules.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int TurkishKerchiefCards = 52;
inline constexpr int TurkishKerchiefColumns = 9; // table index i lies in row i / 9, column i % 9

struct TurkishKerchiefTable {
    // The card at each table index; NoCard once it has been taken off. The card at i + 9 lies
    // over the lower part of the card at i.
    std::array<int, TurkishKerchiefCards> cards;
    int selection = -1; // table index of the selected card, -1 for none
    int score = 0;      // cards taken off, 2 per pair

    TurkishKerchiefTable() { cards.fill(NoCard); }
    friend bool operator==(const TurkishKerchiefTable&, const TurkishKerchiefTable&) = default;
};

class TurkishKerchiefRules {
public:
    enum Pile { TablePile = 0 };
    static constexpr int NoSelection = -1;
    static constexpr CardEventMap Events{EventRoute::AsClick, EventRoute::AsClick};

    TurkishKerchiefRules() = default;
    explicit TurkishKerchiefRules(TurkishKerchiefTable table) : table_(table) {}

    // Lays the deck from its end, row by row: index 0 takes the last card.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const { return table_.score; }
    bool hasSelection() const { return table_.selection != NoSelection; }
    void clearSelection() { table_.selection = NoSelection; }
    std::string dump() const;

    // The one callback: select, unselect, or take a pair off.
    void clickCard(int index, GameEffects& fx);

    // Only an uncovered card can be clicked: nothing lies at index + 9.
    bool uncovered(int index) const;

    const TurkishKerchiefTable& table() const { return table_; }

    friend bool operator==(const TurkishKerchiefRules&, const TurkishKerchiefRules&) = default;

private:
    TurkishKerchiefTable table_;
};
