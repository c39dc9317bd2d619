#pragma once
// The Reno game window: its rules, its layout and its numbers on the shared framework.

#include "games/reno/RenoLayout.h"
#include "games/reno/RenoRules.h"
#include "table/GameWindow.h"

class TReno : public TRulesGameWindow<RenoRules> {
    Q_OBJECT
public:
    explicit TReno(QWidget* parent);

    static GameInfo Info();
};
