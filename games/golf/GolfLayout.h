#pragma once
// Where Golf's cards lie: the columns 76 pixels apart with rows 50 apart, the stock at
// (100, 320) with its lower cards as a slanting edge, the foundation at (350, 320).

#include "games/golf/GolfRules.h"
#include "table/GameLayout.h"

// Every card window's key is its card, so a card keeps its window from the stock or a column
// to the foundation: the second click of a double click lands on the foundation and does
// nothing, instead of turning a second stock card.

TableView GolfLayout(const GolfRules& rules);
