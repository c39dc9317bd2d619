/*
 * Drives RunLoginLoop through scripted steps and checks how many intros, logins and application
 * runs each way of ending a run leads to, and how far the test clock moves. LoopScript gives the
 * loop lambdas that count their calls, take the next scripted login answer and run ending from its
 * queues, and set ExitRequested and RestartRequested as the client does. The expected waits show
 * 10000 ms of clock for each intro that starts and nothing for one that does not. IntroFile checks
 * StartIntro against an Intro.exe in the work directory: a non-executable file, a folder and a
 * copy found only on PATH are not started.
 */
#include "app/LoginLoop.h"

#include "TestSupport.h"
#include "core/Settings.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace testing_support;

namespace {

// How one application run ends.
enum class RunEnd { Exit, NewPlayer, NewPlayerDeclinedThenExit };

struct LoopScript {
    // Answers popped one per login; an empty queue answers Rejected, so a loop that asks more
    // often than scripted stops instead of hanging.
    std::deque<bool> logins; // true: a player logs in; false: the login is given up
    std::deque<RunEnd> runs;
    bool introStarts = true;
    int introCalls = 0;
    int loginCalls = 0;
    int runCalls = 0;
    std::vector<quint32> loginTicks; // the clock when each login was shown

    // The lambdas capture this, so the script must outlive the RunLoginLoop call that uses them.
    LoginLoopSteps steps()
    {
        LoginLoopSteps s;
        s.startIntro = [this] {
            ++introCalls;
            return introStarts;
        };
        s.login = [this] {
            ++loginCalls;
            loginTicks.push_back(Clock().tick);
            if (logins.empty())
                return int(QDialog::Rejected);
            const bool ok = logins.front();
            logins.pop_front();
            return ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        s.runApp = [this] {
            ++runCalls;
            EXPECT_FALSE(runs.empty()) << "a run that the script does not expect";
            // An unexpected run fails the test but still sets ExitRequested, so the loop ends.
            if (runs.empty()) {
                ExitRequested = true;
                return;
            }
            const RunEnd end = runs.front();
            runs.pop_front();
            // What the client leaves behind for each way out.
            switch (end) {
            case RunEnd::Exit:
            case RunEnd::NewPlayerDeclinedThenExit:
                RestartRequested = false;
                ExitRequested = true;
                break;
            case RunEnd::NewPlayer:
                RestartRequested = true;
                ExitRequested = true;
                break;
            }
        };
        return s;
    }
};

struct LoopCase {
    const char* name;
    bool showIntro;
    bool introStarts;
    std::deque<bool> logins;
    std::deque<RunEnd> runs;
    int expectedLogins;
    int expectedRuns;
    int expectedIntroCalls;
    // For example "new player then cancelled login" shows the intro twice: 2 × 10000 = 20000 ms.
    quint32 expectedWaitMs; // the clock's advance over the whole loop
};

TEST(LoginLoop, PassesFollowTheWayEachRunEnded)
{
    // "cancelled login ends at once": with the intro on, one intro (10000 ms), one refused login
    // and no run. "an intro that does not start" calls startIntro twice and moves the clock 0 ms.
    const LoopCase cases[] = {
        {"cancelled login ends at once", true, true, {false}, {}, 1, 0, 1, 10000},
        {"exit after one run", false, true, {true}, {RunEnd::Exit}, 1, 1, 0, 0},
        {"new player goes back to the login", false, true, {true, true},
         {RunEnd::NewPlayer, RunEnd::Exit}, 2, 2, 0, 0},
        {"new player then cancelled login", true, true, {true, false}, {RunEnd::NewPlayer}, 2, 1,
         2, 20000},
        {"new player declined, then exit", false, true, {true},
         {RunEnd::NewPlayerDeclinedThenExit}, 1, 1, 0, 0},
        {"an intro that does not start costs no wait", true, false, {true, true},
         {RunEnd::NewPlayer, RunEnd::Exit}, 2, 2, 2, 0},
        {"intro before every login", true, true, {true, true, true},
         {RunEnd::NewPlayer, RunEnd::NewPlayer, RunEnd::Exit}, 3, 3, 3, 30000},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop and script change these globals, so each case starts them from known values.
        ExitRequested = false;
        RestartRequested = false;
        ShowIntro = c.showIntro;
        LoopScript script;
        script.introStarts = c.introStarts;
        script.logins = c.logins;
        script.runs = c.runs;
        const quint32 start = Clock().tick;
        EXPECT_EQ(RunLoginLoop(script.steps()), 0);
        EXPECT_EQ(script.loginCalls, c.expectedLogins);
        EXPECT_EQ(script.runCalls, c.expectedRuns);
        EXPECT_EQ(script.introCalls, c.expectedIntroCalls);
        EXPECT_EQ(Clock().tick - start, c.expectedWaitMs);
        EXPECT_FALSE(RestartRequested);
    }
}

TEST(LoginLoop, TheIntroWaitComesBeforeTheLogin)
{
    ShowIntro = true;
    LoopScript script;
    script.logins = {true, false};
    script.runs = {RunEnd::NewPlayer};
    const quint32 start = Clock().tick;
    RunLoginLoop(script.steps());
    ASSERT_EQ(script.loginTicks.size(), 2u);
    // The first login is seen at 10000 ms and the second at 20000 ms, so each intro's wait comes
    // before its login rather than after it.
    EXPECT_EQ(script.loginTicks[0] - start, 10000u);
    EXPECT_EQ(script.loginTicks[1] - start, 20000u);
}

TEST(LoginLoop, IntroSwitchedOffDuringARunIsHonouredOnTheNextPass)
{
    ShowIntro = true;
    LoopScript script;
    script.logins = {true, true};
    script.runs = {RunEnd::NewPlayer, RunEnd::Exit};
    LoginLoopSteps steps = script.steps();
    const auto run = steps.runApp;
    // The wrapper turns ShowIntro off during the first run; one intro call in all shows the loop
    // reads ShowIntro again on each pass.
    steps.runApp = [run] {
        ShowIntro = false; // the options command during the run
        run();
    };
    RunLoginLoop(steps);
    EXPECT_EQ(script.introCalls, 1);
}

class IntroFile : public ::testing::Test {
protected:
    QString introPath() const { return QDir(WorkDir()).filePath(QStringLiteral("Intro.exe")); }
    void writeIntro(const QByteArray& text, QFile::Permissions permissions)
    {
        QFile f(introPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        // Permissions are set after writing, so the file ends with exactly the given mode.
        ASSERT_TRUE(f.setPermissions(permissions));
    }
};

TEST_F(IntroFile, OnlyAnExecutableFileIsStarted)
{
    EXPECT_FALSE(StartIntro()) << "no Intro.exe at all";

    // Read and write for the owner but no execute bit.
    writeIntro("#!/bin/sh\ntouch started\n", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(StartIntro()) << "a file that may not be executed";
    QFile::remove(introPath());

    ASSERT_TRUE(QDir(WorkDir()).mkdir(QStringLiteral("Intro.exe")));
    EXPECT_FALSE(StartIntro()) << "a folder of that name";
}

TEST_F(IntroFile, AnExecutableIntroIsStartedInTheWorkingDirectory)
{
    writeIntro("#!/bin/sh\ntouch started\n",
               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(StartIntro());
    const QString marker = QDir(WorkDir()).filePath(QStringLiteral("started"));
    // The script runs on its own, so the test waits up to ten seconds for the "started" marker it
    // creates relative to its working directory.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 10000));
}

TEST_F(IntroFile, AnIntroOnlyOnThePathIsNotStarted)
{
    // "Intro.exe" is looked for in the working directory alone.
    const QString elsewhere = QDir(WorkDir()).filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile f(elsewhere + QStringLiteral("/Intro.exe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "../started" would put the marker in the work directory if this copy were ever run from bin.
    f.write("#!/bin/sh\ntouch ../started\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Putting bin first on PATH means a search by name would find this copy; StartIntro must still
    // refuse it.
    qputenv("PATH", elsewhere.toLocal8Bit() + ":" + oldPath);
    EXPECT_FALSE(StartIntro());
    qputenv("PATH", oldPath);
}

} // namespace
