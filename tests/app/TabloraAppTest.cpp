// One application run, and the real steps of the login loop.

#include "AppFixture.h"

#include "app/CommandIds.h"
#include "app/LoginLoop.h"

#include <QDialog>
#include <QScreen>
#include <QTimer>

using namespace testing_support;

namespace {

// Adds nothing to AppFixture; the tests build the application or the login steps themselves.
class AppRun : public AppFixture {};

TEST_F(AppRun, TheRunLastsUntilTheFrameIsGone)
{
    TTabloraApp run;
    // InitMainWindow returns a frame that is already shown, maximized and titled "Tablora".
    TSDIDecFrame* built = run.InitMainWindow();
    QPointer<TSDIDecFrame> watched = built;
    EXPECT_EQ(built->windowTitle(), "Tablora");
    EXPECT_TRUE(built->isVisible());
    EXPECT_TRUE(built->windowState() & Qt::WindowMaximized);
    bool exited = false;
    // A zero-delay timer lets the exit happen only once run() has started its event loop. The
    // preset Yes answers the question that CmExit asks.
    QTimer::singleShot(0, built, [&] {
        Answers() = {AskAnswer::Yes};
        built->dispatch(CmExit);
        exited = true;
    });
    run.run();
    EXPECT_TRUE(exited);
    // run() returns only after the frame has been destroyed, which the QPointer shows by turning
    // null.
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(ExitRequested);
}

TEST_F(AppRun, TheProgramsLoginIsTheClubDialogWithoutAParent)
{
    // Without a loaded club the login shows the club list. The handler records the class of each
    // dialog shown and rejects it.
    UnloadClub();
    QStringList shown;
    bool parentless = false;
    SetModalHandler([&](QDialog& d) {
        shown.append(QString::fromLatin1(d.metaObject()->className()));
        parentless = d.parentWidget() == nullptr;
        return int(QDialog::Rejected);
    });
    const LoginLoopSteps steps = ProgramSteps();
    EXPECT_EQ(steps.login(), int(QDialog::Rejected));
    EXPECT_EQ(shown, QStringList({"TClubList"}));
    EXPECT_TRUE(parentless);

    // A cancelled login ends the loop at once, and nothing is written.
    ShowIntro = false;
    // With the intro turned off, one rejected login ends the loop with code 0. The second entry in
    // shown is that login, after the one shown by steps.login() above.
    EXPECT_EQ(RunLoginLoop(steps), 0);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("ClubList.BIN")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("Tablor.ini")));
}

} // namespace
