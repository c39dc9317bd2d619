#pragma once
// What FreeCell shows: every card window, derived from the rules state and the table's height.

#include "games/freecell/FreeCellRules.h"
#include "table/GameLayout.h"

#include <QSize>

// Window keys: the column slots (0 to 479) are their own keys.
inline constexpr int FreeCellFoundationKey = 1000; // + foundation
inline constexpr int FreeCellCellKey = 1100;       // + free cell

TableView FreeCellLayout(const FreeCellRules& rules, QSize table);
