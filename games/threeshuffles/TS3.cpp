/*
 * Holds 3 shuffles' game information and builds its window with the game's layout.
 */
#include "games/threeshuffles/TS3.h"

#include "core/Settings.h"

GameInfo TS3::Info()
{
    // A nonzero RusInterface selects the slightly wider Russian label rectangles.
    const bool russian = RusInterface != 0;
    GameInfo info;
    info.kind = GameThreeShuffles;
    info.title = QStringLiteral("3 shuffles");
    info.scoreLabel = three_shuffles::ScoreLabelPlace(russian);
    info.timeLabel = three_shuffles::TimeLabelPlace(russian);
    return info;
}

TS3::TS3(QWidget* parent) : TRulesGameWindow(parent, Info(), &three_shuffles::Layout) {}
