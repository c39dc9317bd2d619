/*
 * Defines the shared table state, starting with no game, nothing busy and zero scores.
 */
#include "table/GameState.h"

int GameKind = GamePyramid;
TGameWindow* CurrentGame = nullptr;
bool GameBusy = false;
bool CardAnimating = false;
std::function<void()> BackUpHook;
std::array<int, GameCount> TourScores{};
