#pragma once
// Where Calculation's cards and its hint window lie, derived from the rules state and the
// width of the table: below 700 pixels the table is narrow and everything moves closer.

#include "games/calculation/CalculationRules.h"
#include "table/GameLayout.h"

#include <QPoint>
#include <QSize>

inline constexpr int CalculationNarrowBelow = 700;

// Left edge of the foundations and waste piles: 125 on a narrow table, else 150.
int CalculationColumnsX(QSize table);
// Card i of waste pile k (0 = its first card at y = 120), 30 pixels below the one before; a
// long pile starts a second run 220 pixels up and 10 to the right.
QPoint CalculationWastePlace(QSize table, int pile, int index);
// The hint window's top left corner: (512, 10) on a narrow table, else (650, 10).
QPoint CalculationHelpPlace(QSize table);

// Window keys (waste slots 0 to 199 are their own keys).
inline constexpr int CalculationFoundationKey = 1000; // + foundation
inline constexpr int CalculationStockKey = 1100;
inline constexpr int CalculationOpenKey = 1200;

TableView CalculationLayout(const CalculationRules& rules, QSize table);
