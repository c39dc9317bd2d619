/*
 * Gives the Corners window its kind, title and the places of its score and time labels, then
 * builds it on CornersRules with CornersLayout.
 */
#include "games/corners/TCorners.h"

GameInfo TCorners::Info()
{
    GameInfo info;
    info.kind = GameCorners;
    info.title = QStringLiteral("Corners");
    info.scoreLabel = QRect(15, 150, 80, 24);
    info.timeLabel = QRect(15, 180, 80, 24);
    return info;
}

TCorners::TCorners(QWidget* parent) : TRulesGameWindow(parent, Info(), &CornersLayout) {}
