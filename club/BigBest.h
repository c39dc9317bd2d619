#pragma once
// The "Glory hall": the club's rankings, computed afresh from every member's record when the
// window opens. Thirteen tabs: tours, small tours, the general rating and one per game. It
// stays open beside the game, and several may be open at once.

#include "club/StatWindow.h"

inline constexpr int GloryHallTabCount = 13;

class TBigBest : public TStatWindow {
    Q_OBJECT
public:
    // Ranks the club table as it is now.
    explicit TBigBest(QWidget* parent = nullptr);

    QWidget* page(int tab) const { return pageWidget(tab); }
};

// The "Show high scores" command and the end of a tour: a new, independent Glory hall owned by
// parent and deleted when closed.
TBigBest* OpenGloryHall(QWidget* parent);
