/*
 * Holds Pyramid's game information (kind, title and the score and time label rectangles) and
 * builds its window from that information and the Pyramid layout.
 */
#include "games/pyramid/TPyramid.h"

GameInfo TPyramid::Info()
{
    GameInfo info;
    info.kind = GamePyramid;
    info.title = QStringLiteral("Pyramid");
    info.scoreLabel = QRect(15, 150, 90, 24);
    info.timeLabel = QRect(15, 180, 90, 24);
    return info;
}

TPyramid::TPyramid(QWidget* parent) : TRulesGameWindow(parent, Info(), &PyramidLayout) {}
