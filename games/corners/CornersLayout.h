#pragma once
// Where Corners' cards lie on the table, derived from the rules state alone.

#include "games/corners/CornersRules.h"
#include "table/GameLayout.h"

#include <QPoint>

// Grid place g: (250 + 76 * column, 50 + 100 * row).
QPoint CornersPlace(int place);
// A corner's second and later cards: 30 pixels diagonally outward, so that the first card
// stays visible under them.
QPoint CornersCornerTopPlace(int corner);
// What a player calls grid place g: "Top left corner", "Centre place" ...
CardPlace CornersPlaceName(int place);

// Window keys (grid places 0 to 8 are their own keys).
inline constexpr int CornersBaseKey = 10;     // + corner: a corner's first card, under its top
inline constexpr int CornersStockKey = 100;
inline constexpr int CornersOpenKey = 200;
inline constexpr int CornersDiscardKey = 300; // the top, then the fan and its edge

TableView CornersLayout(const CornersRules& rules);
