/*
 * Formats a player's statistics into the four strings of a statistics block; FormatStatFigures
 * passes each counter through Count.
 */
#include "club/StatFigures.h"

#include <cmath>

namespace {

QString Count(float value)
{
    // Only finite values inside the int range are truncated, so 7.9 shows as "  7".
    if (std::isfinite(value) && value > -2147483648.0f && value < 2147483648.0f)
        return QString::asprintf("%3d", int(value));
    return QString::asprintf("%.0f", double(value));
}

} // namespace

StatFigures FormatStatFigures(const GameStatistics& stats)
{
    StatFigures f;
    f.games = Count(stats.gamesPlayed);
    f.wins = Count(stats.gamesWon);
    const float percent = stats.gamesPlayed == 0.0f ? 0.0f : stats.gamesWon * 100.0f / stats.gamesPlayed;
    f.percent = QString::asprintf("%2.1f", double(percent));
    f.average = QString::asprintf("%3.2f", double(stats.averageScore));
    return f;
}
