#pragma once
// The Canfield game window: its rules, its layout and its numbers on the shared framework.

#include "games/canfield/CanfieldLayout.h"
#include "games/canfield/CanfieldRules.h"
#include "table/GameWindow.h"

class TCanfield : public TRulesGameWindow<CanfieldRules> {
    Q_OBJECT
public:
    explicit TCanfield(QWidget* parent);

    static GameInfo Info();
};
