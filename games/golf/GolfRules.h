#pragma once
// Golf as a plain value: seven columns of five face-up cards and a face-down stock of
// seventeen, all going one at a time onto a single foundation. A column's lowest card goes
// there when it is one rank above or below the foundation's top (no wrap, nothing on a King);
// the stock turns its next card there whatever its rank. No selection, no AutoPlay, no slides;
// any mouse event on a card is one click.

#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int GolfColumns = 7;
inline constexpr int GolfRows = 5;
inline constexpr int GolfTableauCards = GolfColumns * GolfRows; // position p: column p % 7, row p / 7

struct GolfTable {
    std::array<int, GolfTableauCards> tableau; // NoCard once played
    TurnPile stock;                           // the last card is the stock top
    int foundationTop = NoCard;               // NoCard until the first stock card is turned
    int foundationCount = 0;                  // cards on the foundation: the score

    GolfTable() { tableau.fill(NoCard); }
    friend bool operator==(const GolfTable&, const GolfTable&) = default;
};

class GolfRules {
public:
    enum Pile { TableauPile = 0, StockPile = 1, FoundationPile = 2 };
    static constexpr int StockCode = 150;
    static constexpr int FoundationCode = 0;
    static constexpr CardEventMap Events{EventRoute::AsClick, EventRoute::AsClick};

    GolfRules() = default;
    explicit GolfRules(GolfTable table) : table_(std::move(table)) {}

    // Lays the deck from its end: 35 cards row by row into the columns, the rest the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const { return table_.foundationCount; }
    void clearSelection() {}
    std::string dump() const;

    void clickTableau(int position, GameEffects& fx);
    void clickStock(GameEffects& fx);

    // The lowest card of its column: nothing lies below it.
    bool playable(int position) const;
    // Whether the foundation takes this card from a column.
    bool foundationTakes(int card) const;

    const GolfTable& table() const { return table_; }

    friend bool operator==(const GolfRules&, const GolfRules&) = default;

private:
    GolfTable table_;
};
