#include "app/DlgClient.h"
#include "app/LaunchFolder.h"
#include "app/LoginLoop.h"
#include "app/Pictures.h"
#include "app/TabloraApp.h"
#include "club/HallOfFame.h"
#include "core/EndSignals.h"
#include "core/Settings.h"
#include "core/Sound.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before anything is read: a start from the desktop works in the player's own data folder.
    EnterLaunchFolder(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    QuitWhenLoginShownIfAsked();
    WatchEndSignals(EndOnRequest);

    LoadHallOfFame();
    LoadStartupSettings(SystemLanguageId());
    RunLoginLoop(ProgramSteps());
    SaveHallOfFame();
    StopSounds();
    return 0;
}
