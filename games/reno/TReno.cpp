/*
 * Holds Reno's game information (kind, title, label rectangles) and builds its window with the
 * Reno layout.
 */
#include "games/reno/TReno.h"

GameInfo TReno::Info()
{
    GameInfo info;
    info.kind = GameReno;
    info.title = QStringLiteral("Reno");
    info.scoreLabel = QRect(15, 250, 80, 24);
    info.timeLabel = QRect(15, 280, 80, 24);
    return info;
}

TReno::TReno(QWidget* parent) : TRulesGameWindow(parent, Info(), &RenoLayout) {}
