#include "app/LoginLoop.h"

#include "app/TabloraApp.h"
#include "club/LoginDialogs.h"
#include "core/Clock.h"
#include "core/Settings.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

int RunLoginLoop(const LoginLoopSteps& steps)
{
    while (!ExitRequested) {
        // A plain sleep while the intro plays: no window of ours exists yet.
        if (ShowIntro && steps.startIntro && steps.startIntro())
            SleepMs(IntroWaitMs);
        if (steps.login() != QDialog::Accepted)
            break;
        steps.runApp();
        if (RestartRequested) {
            RestartRequested = false;
            ExitRequested = false;
        }
    }
    return 0;
}

bool StartIntro(const QString& directory)
{
    const QDir dir(directory.isEmpty() ? QDir::currentPath() : directory);
    const QFileInfo intro(dir.filePath(QString::fromLatin1(IntroProgramName)));
    if (!intro.exists() || !intro.isFile() || !intro.isExecutable())
        return false;
    // The absolute path: a bare name would be looked up along PATH instead.
    return QProcess::startDetached(intro.absoluteFilePath(), {}, dir.absolutePath());
}

LoginLoopSteps ProgramSteps()
{
    LoginLoopSteps steps;
    steps.startIntro = [] { return StartIntro(); };
    steps.login = [] { return RunClubLogin(); };
    steps.runApp = [] {
        TTabloraApp app;
        app.run();
    };
    return steps;
}
