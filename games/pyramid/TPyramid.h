#pragma once
// The Pyramid game window: its rules, its layout and its numbers on the shared framework.

#include "games/pyramid/PyramidLayout.h"
#include "games/pyramid/PyramidRules.h"
#include "table/GameWindow.h"

class TPyramid : public TRulesGameWindow<PyramidRules> {
    Q_OBJECT
public:
    explicit TPyramid(QWidget* parent);

    static GameInfo Info();
};
