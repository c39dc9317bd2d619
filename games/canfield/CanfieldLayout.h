#pragma once
// Where Canfield's cards lie on the table, derived from the rules state alone.

#include "games/canfield/CanfieldRules.h"
#include "table/GameLayout.h"

struct CanfieldPlace {
    int x = 0;
    int y = 0;

    friend bool operator==(const CanfieldPlace&, const CanfieldPlace&) = default;
};

// Column c, row r: 90 pixels between columns, 30 between rows from y = 120. A long column
// wraps: each time a card would lie below y = 380 it goes 220 pixels up and 10 to the right.
CanfieldPlace CanfieldTableauPlace(int column, int row);

// Window keys (the tableau uses its slots 0 to 199 as keys).
inline constexpr int CanfieldFoundationKey = 1000; // + foundation
inline constexpr int CanfieldStockKey = 1100;      // the stock top or the redeal mark
inline constexpr int CanfieldReserveDownKey = 1110;
inline constexpr int CanfieldReserveUpKey = 1111;
inline constexpr int CanfieldWasteKey = 1200;      // the top; + 1, 2 the fan, + 3 the edge

TableView CanfieldLayout(const CanfieldRules& rules);
