/*
 * Describes the Canfield window to the shared framework, with its score and time labels, and
 * builds it on CanfieldLayout.
 */
#include "games/canfield/TCanfield.h"

GameInfo TCanfield::Info()
{
    GameInfo info;
    info.kind = GameCanfield;
    info.title = QStringLiteral("Canfield");
    info.scoreLabel = QRect(15, 250, 80, 24);
    info.timeLabel = QRect(15, 280, 80, 24);
    return info;
}

TCanfield::TCanfield(QWidget* parent) : TRulesGameWindow(parent, Info(), &CanfieldLayout) {}
