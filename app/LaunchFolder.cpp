/*
 * Start-up helpers. PlayerFolder picks the per-player data folder under XDG_DATA_HOME or HOME.
 * EnterLaunchFolder moves into that folder only when the player-folder option is on the command
 * line. When TABLORA_QUIT_AT_LOGIN is set, modal dialogs are replaced by a handler that shows the
 * dialog, prints its size and rejects it.
 */
#include "app/LaunchFolder.h"

#include "core/Ask.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>

QString PlayerFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored in favour of HOME; without an absolute HOME there is no
    // folder, and the empty result makes the caller stay put.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || !QDir::isAbsolutePath(home))
            return QString();
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/tablora"));
}

bool EnterLaunchFolder(int argc, char** argv)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], PlayerFolderOption) == 0)
            asked = true;
    if (!asked)
        return true;
    const QString folder = PlayerFolder();
    // Any failure leaves the working directory as it was and returns false; mkpath also succeeds
    // when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "Tablora: cannot use the folder \"%s\"; staying in \"%s\".\n",
                     qPrintable(folder), qPrintable(QDir::currentPath()));
        return false;
    }
    return true;
}

void QuitWhenLoginShownIfAsked()
{
    if (qEnvironmentVariableIsEmpty("TABLORA_QUIT_AT_LOGIN"))
        return;
    SetModalHandler([](QDialog& dialog) {
        dialog.show();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 &&
               !(dialog.windowHandle() && dialog.windowHandle()->isExposed()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        std::printf("shown %d %d\n", dialog.width(), dialog.height());
        std::fflush(stdout);
        return int(QDialog::Rejected);
    });
}
