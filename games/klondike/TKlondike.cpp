/*
 * Gives the Klondike window its kind, its title and label places at x = 202, y = 20 and 50, left
 * of the foundations, and builds it on KlondikeLayout.
 */
#include "games/klondike/TKlondike.h"

GameInfo TKlondike::Info()
{
    GameInfo info;
    info.kind = GameKlondike;
    info.title = QStringLiteral("Klondike");
    info.scoreLabel = QRect(202, 20, 70, 24);
    info.timeLabel = QRect(202, 50, 70, 24);
    return info;
}

TKlondike::TKlondike(QWidget* parent) : TRulesGameWindow(parent, Info(), &KlondikeLayout) {}
