#pragma once
// Where Golf's cards lie: the columns 76 pixels apart with rows 50 apart, the stock at
// (100, 320) with its lower cards as a slanting edge, the foundation at (350, 320).

#include "games/golf/GolfRules.h"
#include "table/GameLayout.h"

// Window keys (the tableau uses its positions 0 to 34 as keys).
inline constexpr int GolfStockKey = 100;
inline constexpr int GolfFoundationKey = 101;

TableView GolfLayout(const GolfRules& rules);
