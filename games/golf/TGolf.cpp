/*
 * Gives the Golf window its kind, its title and fixed label places at the left, and builds it on
 * GolfLayout.
 */
#include "games/golf/TGolf.h"

GameInfo TGolf::Info()
{
    GameInfo info;
    info.kind = GameGolf;
    info.title = QStringLiteral("Golf");
    info.scoreLabel = QRect(15, 320, 80, 24);
    info.timeLabel = QRect(15, 350, 80, 24);
    return info;
}

TGolf::TGolf(QWidget* parent) : TRulesGameWindow(parent, Info(), &GolfLayout) {}
