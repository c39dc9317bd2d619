#pragma once
// Process-wide state of the game on the table, shared by the client window, the games and the
// tours.

#include "core/GameList.h"

#include <array>
#include <functional>

class TGameWindow;

extern int GameKind;              // set by the client before a game window is built
extern TGameWindow* CurrentGame;  // the game on the table, or null
extern bool GameBusy;             // a move of the game runs (set only by its MoveRunner)
extern bool CardAnimating;        // a card window is sliding
extern std::function<void()> BackUpHook; // the current game's RestoreBackUp, when it has a snapshot
extern std::array<int, GameCount> TourScores;
