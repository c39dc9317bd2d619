#pragma once
// The four figures of a statistics block as the statistics page shows them.

#include "club/PlayerRecord.h"

#include <QString>

struct StatFigures {
    QString games;    // gamesPlayed truncated, "%3d"
    QString wins;     // gamesWon truncated, "%3d"
    QString percent;  // wins x 100 / games as a float, "%2.1f" (0 without games)
    QString average;  // averageScore, "%3.2f"
};

// Counters a damaged file made too large, infinite or not a number are shown as stored rather
// than pushed through an integer that cannot hold them.
StatFigures FormatStatFigures(const GameStatistics& stats);
