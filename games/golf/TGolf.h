#pragma once
// The Golf game window: its rules, its layout and its numbers on the shared framework.

#include "games/golf/GolfLayout.h"
#include "games/golf/GolfRules.h"
#include "table/GameWindow.h"

class TGolf : public TRulesGameWindow<GolfRules> {
    Q_OBJECT
public:
    explicit TGolf(QWidget* parent);

    static GameInfo Info();
};
