#pragma once
// The Calculation game window: its rules, its layout and hint window on the shared framework.

#include "games/calculation/CalculationLayout.h"
#include "games/calculation/CalculationRules.h"
#include "table/GameWindow.h"

class TCalculation : public TRulesGameWindow<CalculationRules> {
    Q_OBJECT
public:
    explicit TCalculation(QWidget* parent);

    static GameInfo Info();
};
