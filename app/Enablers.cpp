#include "app/Enablers.h"

#include "app/CommandIds.h"
#include "app/GameCatalog.h"
#include "club/LoginCommands.h"
#include "club/Tour.h"
#include "core/Settings.h"
#include "help/TablorHelp.h"
#include "table/GameState.h"

bool LaunchInProgress = false;

bool MoveRunning() { return GameBusy || CardAnimating; }

namespace {

bool BackUpAvailable()
{
    if (!BackUpHook || MoveRunning())
        return false;
    // A won game keeps its result: nothing is taken back once the score has reached 52.
    return GameKind >= 0 && GameKind < GameCount && TourScores[size_t(GameKind)] < 52;
}

} // namespace

bool CommandEnabled(int command)
{
    const int kind = GameKindOfCommand(command);
    if (kind >= 0)
        return GameAvailable(kind) && !TourActive && !LaunchInProgress && !MoveRunning();
    if (IsRulesCommand(command))
        return true;

    switch (command) {
    case CmBackUp:
        return BackUpAvailable();
    // A tour command acts on the game on the table: never in the middle of a move or a launch.
    case CmStartTour:
        return !TourActive && !MoveRunning() && !LaunchInProgress;
    case CmNextTourGame:
    case CmShowTourScore:
    case CmFinishTour:
        return TourActive && !MoveRunning() && !LaunchInProgress;
    case CmHallOfFame:
        return true;
    case CmRussian:
        return RusInterface == 0 && !MoveRunning();
    case CmEnglish:
        return RusInterface != 0 && !MoveRunning();
    case CmNewPlayer:
    case CmExit:
        return !MoveRunning();
    case CmDeletePlayer:
        return DeletePlayerAllowed();
    case CmBackPicture:
    case CmSound:
    case CmAutoPlay:
    case CmShowIntro:
    case CmAbout:
    case CmVelocity:
    case CmStatistics:
    case CmSelectDeck:
    case CmChangePassword:
    case CmClearStatistic:
        return true;
    default:
        return false;
    }
}
