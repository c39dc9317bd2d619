#pragma once
// The 3 shuffles game window: its rules, its layout and its numbers on the shared framework.

#include "games/threeshuffles/ThreeShufflesLayout.h"
#include "games/threeshuffles/ThreeShufflesRules.h"
#include "table/GameWindow.h"

class TS3 : public TRulesGameWindow<three_shuffles::Rules> {
    Q_OBJECT
public:
    explicit TS3(QWidget* parent);

    static GameInfo Info();
};
