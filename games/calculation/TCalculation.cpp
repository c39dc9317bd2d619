/*
 * Describes the Calculation window to the shared framework (its kind, title and score and time
 * label rectangles) and builds it on CalculationLayout.
 */
#include "games/calculation/TCalculation.h"

GameInfo TCalculation::Info()
{
    GameInfo info;
    info.kind = GameCalculation;
    info.title = QStringLiteral("Calculation");
    info.scoreLabel = QRect(15, 150, 90, 24);
    info.timeLabel = QRect(15, 180, 90, 24);
    return info;
}

TCalculation::TCalculation(QWidget* parent)
    : TRulesGameWindow(parent, Info(), &CalculationLayout)
{
}
