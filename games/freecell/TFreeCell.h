#pragma once
// The FreeCell game window: its rules, its layout and its numbers on the shared framework.

#include "games/freecell/FreeCellLayout.h"
#include "games/freecell/FreeCellRules.h"
#include "table/GameWindow.h"

class TFreeCell : public TRulesGameWindow<FreeCellRules> {
    Q_OBJECT
public:
    explicit TFreeCell(QWidget* parent);

    // The labels sit in a strip 30 pixels above the bottom of a table `tableHeight` high.
    static GameInfo Info(int tableHeight);
};
