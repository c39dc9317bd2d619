#pragma once
// Process-wide state of the game on the table, shared by the client window, the games and the
// tours.

#include <array>
#include <functional>

class TGameWindow;

// The index of a game. It orders the statistics blocks, TourScores, the tour and the tabs.
enum GameKindValue {
    GamePyramid = 0,
    GameGolf = 1,
    GameKlondike = 2,
    GameCanfield = 3,
    GameCorners = 4,
    GameCalculation = 5,
    GameThreeShuffles = 6,
    GameReno = 7,
    GameTurkishKerchief = 8,
    GameFreeCell = 9,
};
inline constexpr int GameCount = 10;

extern int GameKind;              // set by the client before a game window is built
extern TGameWindow* CurrentGame;  // the game on the table, or null
extern bool GameBusy;             // a move of the game runs (set only by its MoveRunner)
extern bool CardAnimating;        // a card window is sliding
extern std::function<void()> BackUpHook; // the current game's RestoreBackUp, when it has a snapshot
extern std::array<int, GameCount> TourScores;
