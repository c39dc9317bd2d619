/*
 * Gives the Turkish kerchief window its GameInfo and hands it, with its layout function, to the
 * shared rules-driven window.
 */
#include "games/turkish_kerchief/TTurkPlate.h"

GameInfo TTurkPlate::Info()
{
    GameInfo info;
    info.kind = GameTurkishKerchief;
    info.title = QStringLiteral("Turkish kerchief");
    info.scoreLabel = QRect(10, 400, 95, 24);
    info.timeLabel = QRect(110, 400, 95, 24);
    return info;
}

TTurkPlate::TTurkPlate(QWidget* parent)
    : TRulesGameWindow(parent, Info(), &TurkishKerchiefLayout)
{
}
