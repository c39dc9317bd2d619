#pragma once
// Where Pyramid's cards lie: the pyramid's rows 50 pixels apart with cards 76 apart, the
// stock at (10, 10) with its lower cards as a slanting edge, the open card at (20, 20) over
// it, and the discard pile fanned 12 pixels apart from (100, 10).

#include "games/pyramid/PyramidRules.h"
#include "table/GameLayout.h"

struct PyramidPlace {
    int x = 0;
    int y = 0;

    friend bool operator==(const PyramidPlace&, const PyramidPlace&) = default;
};

// Card k (0 .. r) of row r.
PyramidPlace PyramidCardPlace(int row, int k);

// Window keys (the pyramid uses its positions 0 to 27 as keys); the discard pile's windows take
// the keys from PyramidDiscardKey on.
inline constexpr int PyramidStockKey = 50;
inline constexpr int PyramidOpenKey = 51;
inline constexpr int PyramidDiscardKey = 100;

TableView PyramidLayout(const PyramidRules& rules);
