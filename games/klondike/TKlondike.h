#pragma once
// The Klondike game window: its rules, its layout and its numbers on the shared framework.

#include "games/klondike/KlondikeLayout.h"
#include "games/klondike/KlondikeRules.h"
#include "table/GameWindow.h"

class TKlondike : public TRulesGameWindow<KlondikeRules> {
    Q_OBJECT
public:
    explicit TKlondike(QWidget* parent);

    static GameInfo Info();
};
