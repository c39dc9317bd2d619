#pragma once
// Where Reno's cards lie on the table, derived from the rules state alone.

#include "games/reno/RenoRules.h"
#include "table/GameLayout.h"

struct RenoPlace {
    int x = 0;
    int y = 0;

    friend bool operator==(const RenoPlace&, const RenoPlace&) = default;
};

// Column c, row r: 95 pixels between columns, 30 between rows from y = 120. A long column
// wraps: each time a card would lie below y = 380 it goes 220 pixels up and 10 to the right.
RenoPlace RenoTableauPlace(int column, int row);

// Window keys (the tableau uses its slots 0 to 199 as keys).
inline constexpr int RenoFoundationKey = 1000; // + foundation
inline constexpr int RenoStockKey = 1100;
inline constexpr int RenoStockUpKey = 1101;
inline constexpr int RenoReserveDownKey = 1110;
inline constexpr int RenoReserveUpKey = 1111;
inline constexpr int RenoWasteKey = 1200;      // the top; + 1, 2 the fan, + 3 the edge

TableView RenoLayout(const RenoRules& rules);
