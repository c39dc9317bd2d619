#pragma once
// The "Personal statistics" window: twelve tabs, one per game and tour kind, each holding the
// figures and the two graphs of one of the player's statistics blocks. It is a snapshot taken
// when the window opens; it stays open beside the game, and several may be open at once.

#include "club/PlayerRecord.h"
#include "club/StatWindow.h"

class TMainStat;

inline constexpr int StatisticsTabCount = 12; // ten games, then full and small tours

class TBigStat : public TStatWindow {
    Q_OBJECT
public:
    // player: whose statistics (null: an empty record). gameKind: the game started last, -1
    // before any game; its tab is the one shown first.
    TBigStat(const PlayerRecord* player, int gameKind, QWidget* parent = nullptr);

    TMainStat* page(int tab) const;
};

// The "Statistics" command: a new, independent window on the current player's statistics,
// owned by parent and deleted when closed.
TBigStat* OpenPersonalStatistics(QWidget* parent, int gameKind);
