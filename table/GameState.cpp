#include "table/GameState.h"

int GameKind = GamePyramid;
TGameWindow* CurrentGame = nullptr;
bool GameBusy = false;
bool CardAnimating = false;
std::function<void()> BackUpHook;
TSolStatic* ScoreLabel = nullptr;
TSolStatic* TimeLabel = nullptr;
std::array<int, GameCount> TourScores{};
