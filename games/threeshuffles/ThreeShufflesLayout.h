#pragma once
// Where the cards and buttons of 3 shuffles lie on the table, derived from the rules state
// alone.

#include "games/threeshuffles/ThreeShufflesRules.h"
#include "table/GameLayout.h"

#include <QPoint>
#include <QRect>

namespace three_shuffles {

// Fan f: fans 0 to 14 in three rows of five, 125 pixels apart across and 100 down; fan 15
// alone under the first row's start.
QPoint FanOrigin(int fan);
// Foundation k (hearts, clubs, diamonds, spades from the left).
QPoint FoundationPlace(int foundation);
// The drawn card waits between the labels and the foundations; the Russian labels are wider.
QPoint DrawnPlace(bool russian);
// The labels and the buttons under them, a little wider with the Russian interface.
QRect ScoreLabelPlace(bool russian);
QRect TimeLabelPlace(bool russian);
QRect ShuffleButtonPlace(bool russian);
QRect DrawButtonPlace(bool russian);

// Every fan shows its top four cards 15 pixels apart; the cards beneath them show as an edge.
inline constexpr int FanShown = 4;
inline constexpr int FanStep = 15;
inline constexpr int EmptyFanCode = 1998;

// Window keys: a fan's windows use FanKey(f) .. FanKey(f) + FanShown.
constexpr int FanKey(int fan) { return fan * 8; }
inline constexpr int FoundationKey = 200; // + foundation
inline constexpr int DrawnKey = 300;
inline constexpr int ShuffleButtonKey = 500;
inline constexpr int DrawButtonKey = 501;

TableView Layout(const Rules& rules);

} // namespace three_shuffles
