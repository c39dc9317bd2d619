#pragma once
// Where Klondike's cards lie on the table, derived from the rules state alone.

#include "games/klondike/KlondikeRules.h"
#include "table/GameLayout.h"

struct KlondikePlace {
    int x = 0;
    int y = 0;

    friend bool operator==(const KlondikePlace&, const KlondikePlace&) = default;
};

// Column c, row r: 88 pixels between columns, 20 between rows from y = 120. A long column
// wraps: each time a card would lie below y = 380 it goes 220 pixels up and 10 to the right.
KlondikePlace KlondikeTableauPlace(int column, int row);

// Window keys (the tableau uses its slots 0 to 419 as keys).
inline constexpr int KlondikeFoundationKey = 1000; // + foundation
inline constexpr int KlondikeStockTopKey = 1100;
inline constexpr int KlondikeRedealKey = 1101;
inline constexpr int KlondikeWasteTopKey = 1200;   // the top card or the empty waste's place
inline constexpr int KlondikeWasteFanKey = 1201;   // + 0 or 1: the cards fanned under the top
inline constexpr int KlondikeWasteEdgeKey = 1203;  // the edge of the cards beneath the fan

TableView KlondikeLayout(const KlondikeRules& rules);
