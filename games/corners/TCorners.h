#pragma once
// The Corners game window: its rules, its layout and its numbers on the shared framework.

#include "games/corners/CornersLayout.h"
#include "games/corners/CornersRules.h"
#include "table/GameWindow.h"

class TCorners : public TRulesGameWindow<CornersRules> {
    Q_OBJECT
public:
    explicit TCorners(QWidget* parent);

    static GameInfo Info();
};
