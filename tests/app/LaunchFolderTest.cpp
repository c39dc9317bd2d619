// Where a run keeps its files: the working directory from a terminal, the player's own folder
// under the XDG data home from the desktop entry.

#include "app/LaunchFolder.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    // A null QByteArray unsets the variable, while an empty but non-null one sets it to an empty
    // value; the "unset" and "empty" XDG cases below depend on that difference.
    void set(const char* name, const QByteArray& value)
    {
        // The old value and whether it existed are saved before anything changes, so the
        // destructor can restore it. Setting one name twice pushes two entries.
        saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvGuard()
    {
        // Restoring in reverse order means that for a name set twice the first saved entry, the
        // value from before the guard, is applied last and wins.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        // Only the pointer is kept, so the name passed to set must outlive the guard; the string
        // literals used here do.
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
};

TEST(LaunchFolder, PlayerFolderFollowsTheXdgDataHome)
{
    // A relative XDG value falls back to HOME/.local/share, no HOME at all gives an empty QString,
    // and a trailing slash must not produce a doubled slash.
    const struct {
        const char* name;
        QByteArray xdg;
        QByteArray home;
        QString expected;
    } cases[] = {
        {"XDG data home set", "/data/home", "/home/ann", "/data/home/tablora"},
        {"XDG data home unset", QByteArray(), "/home/ann", "/home/ann/.local/share/tablora"},
        {"XDG data home empty", "", "/home/ann", "/home/ann/.local/share/tablora"},
        {"a relative XDG data home is ignored", "rel/data", "/home/ann",
         "/home/ann/.local/share/tablora"},
        {"no home either", QByteArray(), QByteArray(), QString()},
        {"a trailing slash", "/data/home/", "/home/ann", "/data/home/tablora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh guard on each pass puts the environment back before the next case, so cases do
        // not see each other's values.
        EnvGuard env;
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(PlayerFolder(), c.expected);
    }
}

TEST(LaunchFolder, DesktopStartWorksInThePlayersFolderCreatedOnFirstStart)
{
    EnvGuard env;
    const QString dataHome = QDir(WorkDir()).filePath(QStringLiteral("xdg"));
    env.set("XDG_DATA_HOME", dataHome.toLocal8Bit());
    const QString before = QDir::currentPath();

    // Writable char arrays, because argv elements are char* and string literals are const.
    char program[] = "tablora";
    char terminalStart[] = "-style=fusion";
    char* terminalArgs[] = {program, terminalStart, nullptr};
    // "-style=fusion" is not the player-folder option, so the call succeeds without moving and
    // without creating anything under the data home.
    EXPECT_TRUE(EnterLaunchFolder(2, terminalArgs));
    EXPECT_EQ(QDir::currentPath(), before) << "a start from a terminal stays where it is";
    EXPECT_FALSE(QFileInfo::exists(dataHome));

    char option[] = "--player-folder";
    char* desktopArgs[] = {program, option, nullptr};
    EXPECT_TRUE(EnterLaunchFolder(2, desktopArgs));
    // Compared as canonical paths so that a symbolic link somewhere in the work directory's path
    // cannot make the same folder look different.
    EXPECT_EQ(QDir::currentPath(), QDir(dataHome + QStringLiteral("/tablora")).canonicalPath());
    // The working directory is process-wide; putting it back keeps later tests where they started.
    QDir::setCurrent(before);
}

TEST(LaunchFolder, TheDesktopEntryStartsTheProgramInThePlayersFolder)
{
    QFile entry(QStringLiteral(TABLORA_SOURCE_DIR "/resources/tablora.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList execLines, iconLines;
    // Every Exec= and Icon= line is collected, so a duplicate key fails the size checks; mid(5)
    // drops the key and its "=".
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            execLines.append(QString::fromUtf8(line.mid(5)));
        if (line.startsWith("Icon="))
            iconLines.append(QString::fromUtf8(line.mid(5)));
    }
    ASSERT_EQ(execLines.size(), 1);
    // The Exec line must be exactly the program name and the option, with no further arguments.
    EXPECT_EQ(execLines[0].split(QLatin1Char(' ')),
              QStringList({"tablora", QString::fromLatin1(PlayerFolderOption)}));
    // The icon named there is the one installed beside it.
    ASSERT_EQ(iconLines.size(), 1);
    EXPECT_TRUE(QFile::exists(QStringLiteral(TABLORA_SOURCE_DIR "/resources/") + iconLines[0] +
                              QStringLiteral(".svg")));
}

TEST(LaunchFolder, AFolderThatCannotBeMadeLeavesTheWorkingDirectory)
{
    EnvGuard env;
    // A file where the data home's folder would have to be.
    QFile blocker(QDir(WorkDir()).filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // XDG_DATA_HOME names a regular file, so the tablora folder cannot be made beneath it, the
    // call returns false and the directory stays put.
    env.set("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
    const QString before = QDir::currentPath();
    char program[] = "tablora";
    char option[] = "--player-folder";
    char* args[] = {program, option, nullptr};
    EXPECT_FALSE(EnterLaunchFolder(2, args));
    EXPECT_EQ(QDir::currentPath(), before);
}

} // namespace
