// Exit, closing the frame, New Player and the language switch: what is asked, what is written,
// and how the run ends.

#include "AppFixture.h"

#include "app/CommandIds.h"
#include "club/HallOfFame.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace testing_support;

namespace {

// Only checks that the file exists in the current directory; the tests that expect false rely on
// it being absent when the test starts.
bool ClubFileWritten() { return QFileInfo::exists(QStringLiteral("ClubList.BIN")); }

class Leaving : public AppFixture {};

TEST_F(Leaving, ExitConfirmedWritesTheDeckFolderAndEndsTheProgram)
{
    makeFrame();
    UserDeckPath = QStringLiteral("CARDS\\Parlour.CRD\\");
    // Answers() queues the replies given to questions in order; Asked() records each question with
    // its text, caption, buttons and icon.
    Answers() = {AskAnswer::Yes};
    frame->dispatch(CmExit);
    settle();

    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "Are you sure?");
    EXPECT_EQ(Asked()[0].caption, "Exit Tablora");
    EXPECT_EQ(Asked()[0].buttons, AskButtons::YesNo);
    EXPECT_EQ(Asked()[0].icon, AskIcon::Question);
    EXPECT_TRUE(settingsText().contains("UserDeckPath=CARDS\\Parlour.CRD\\"));
    EXPECT_TRUE(ExitRequested);
    EXPECT_FALSE(RestartRequested);
    // frame is a guarded pointer: isNull() turning true shows the frame was deleted after
    // settle().
    EXPECT_TRUE(frame.isNull()) << "the frame is gone, so the run ends";
    EXPECT_TRUE(ClubFileWritten());
}

// Same confirmation as Exit, but the close box does not write UserDeckPath, while the club file is
// still written.
TEST_F(Leaving, ClosingTheFrameConfirmedDoesNotWriteTheDeckFolder)
{
    makeFrame();
    UserDeckPath = QStringLiteral("CARDS\\Parlour.CRD\\");
    Answers() = {AskAnswer::Yes};
    frame->close();
    settle();

    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "Are you sure?");
    EXPECT_FALSE(settingsText().contains("UserDeckPath"));
    EXPECT_TRUE(ExitRequested);
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(ClubFileWritten());
}

TEST_F(Leaving, DecliningLeavesEverythingAsItWas)
{
    makeFrame();
    // 0 stands for the close box, which has no command id. All three run against one frame, so
    // each decline must leave it usable for the next.
    const int commands[] = {CmExit, CmNewPlayer, 0 /* the frame's close box */};
    for (const int command : commands) {
        SCOPED_TRACE(command);
        Asked().clear();
        Answers() = {AskAnswer::No};
        if (command)
            frame->dispatch(command);
        else
            frame->close();
        settle();
        ASSERT_FALSE(frame.isNull());
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(Asked().size(), 1u);
        EXPECT_FALSE(ExitRequested);
        EXPECT_FALSE(RestartRequested) << "no restart stays pending";
        // An empty settings text and no club file show that declining writes nothing at all.
        EXPECT_TRUE(settingsText().isEmpty());
        EXPECT_FALSE(ClubFileWritten());
    }
}

TEST_F(Leaving, AltF4AsksAsTheCloseBoxDoes)
{
    makeFrame();
    // One answer per Alt+F4 press: the first is declined and the frame stays, the second is
    // accepted and it closes as the close box does.
    Answers() = {AskAnswer::No, AskAnswer::Yes};
    QTest::keyClick(frame, Qt::Key_F4, Qt::AltModifier);
    settle();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(Asked().size(), 1u);
    QTest::keyClick(frame, Qt::Key_F4, Qt::AltModifier);
    settle();
    EXPECT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].text, "Are you sure?");
    EXPECT_TRUE(frame.isNull());
    EXPECT_FALSE(settingsText().contains("UserDeckPath"));
}

TEST_F(Leaving, ExitInRussianAsksWithoutACaption)
{
    RusInterface = 1;
    makeFrame();
    Answers() = {AskAnswer::No};
    frame->dispatch(CmExit);
    // No settle() here: the question is recorded before dispatch returns. The Russian question has
    // an empty caption.
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "Уже уходите?");
    EXPECT_EQ(Asked()[0].caption, "");
}

TEST_F(Leaving, NewPlayerConfirmedEndsTheRunForANewLogin)
{
    makeFrame();
    Answers() = {AskAnswer::Yes};
    frame->dispatch(CmNewPlayer);
    settle();
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "Are you sure?");
    // New Player leaves RestartRequested set for the login loop, and the run's end still writes
    // the club.
    EXPECT_TRUE(RestartRequested);
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(ClubFileWritten()) << "the run's end writes the club";
    EXPECT_FALSE(settingsText().contains("UserDeckPath"));
}

TEST_F(Leaving, NewPlayerDeclinedThenExitEndsTheProgram)
{
    makeFrame();
    // Answers are used in order: No for New Player, Yes for Exit. The declined New Player must not
    // leave RestartRequested set behind.
    Answers() = {AskAnswer::No, AskAnswer::Yes};
    frame->dispatch(CmNewPlayer);
    frame->dispatch(CmExit);
    settle();
    EXPECT_TRUE(ExitRequested);
    EXPECT_FALSE(RestartRequested);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(Leaving, TheLastGameIsRecordedBeforeTheClubIsWritten)
{
    makeFrame();
    // A dealt Klondike game is still running when Exit comes; it must be counted before the club
    // is written, and CurrentGame is cleared.
    frame->dispatch(CmKlondike);
    ASSERT_NE(CurrentGame, nullptr);
    Answers() = {AskAnswer::Yes};
    frame->dispatch(CmExit);
    settle();
    EXPECT_EQ(CurrentGame, nullptr);
    // Read the file back: the dealt game is counted in it.
    UnloadClub();
    ASSERT_TRUE(LoadClub());
    ASSERT_EQ(ClubCount(), 2);
    // gamesPlayed is a float field, so one game is compared as 1.0f; the club read back holds two
    // records.
    EXPECT_EQ(ClubRecord(0).gameStats[GameKlondike].gamesPlayed, 1.0f);
}

struct SwitchCase {
    const char* name;
    int startLanguage;
    int command;
    const char* text;
    const char* caption;
    const char* written;
};

TEST_F(Leaving, LanguageSwitchAsksWritesAndEndsTheProcess)
{
    const SwitchCase cases[] = {
        {"to English", 1, CmEnglish, "Restart program for switch to english.", "Exit program?",
         "RusInterface=0"},
        {"to Russian", 0, CmRussian, "Для переключения программу необходимо перезапустить.",
         "Подтвердите", "RusInterface=1"},
    };
    // Each case deletes Tablor.ini and ClubList.BIN first, because the previous case's accepted
    // switch wrote both.
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QStringLiteral("Tablor.ini"));
        QFile::remove(QStringLiteral("ClubList.BIN"));
        RusInterface = c.startLanguage;
        makeFrame();
        Asked().clear();

        // Declined: nothing at all.
        Answers() = {AskAnswer::No};
        frame->dispatch(c.command);
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(Asked()[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(Asked()[0].buttons, AskButtons::YesNo);
        EXPECT_FALSE(endCode.has_value());
        EXPECT_TRUE(settingsText().isEmpty());
        EXPECT_FALSE(ClubFileWritten());

        // Accepted: the setting and the club are written, and the process ends with 0.
        Answers() = {AskAnswer::Yes};
        frame->dispatch(c.command);
        // The switch ends the process through endCode as soon as dispatch returns, without the
        // ExitRequested path the login loop reads.
        ASSERT_TRUE(endCode.has_value());
        EXPECT_EQ(*endCode, 0);
        EXPECT_TRUE(settingsText().contains(c.written));
        EXPECT_TRUE(ClubFileWritten());
        EXPECT_FALSE(ExitRequested) << "the login loop is not involved";
        // endCode is cleared and the frame deleted so the next case builds a fresh frame in its
        // own start language.
        endCode.reset();
        delete frame.data();
    }
}

TEST_F(Leaving, LanguageSwitchKeepsTheHallOfFameEntriesOfThisRun)
{
    makeFrame();
    EnterHallOfFame(333, "Ann");
    Answers() = {AskAnswer::Yes};
    frame->dispatch(CmRussian);
    ASSERT_TRUE(endCode.has_value());
    ASSERT_TRUE(QFileInfo::exists(QString::fromLatin1(HallOfFameFileName)));
    // The in-memory table is emptied before loading, so 333 and "Ann" can only have come from the
    // file the switch wrote.
    HiScoreTable = THiScoreTable{};
    LoadHallOfFame();
    EXPECT_EQ(HiScoreTable.entries[0].score, 333);
    EXPECT_EQ(HallOfFameName(HiScoreTable.entries[0]), "Ann");
}

TEST_F(Leaving, AClubFileThatCannotBeWrittenIsOfferedAgain)
{
    makeFrame();
    // A folder in the club file's place: no save can replace it.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ClubList.BIN")));
    // Yes to leaving, Retry to the failed write, then Cancel to the same question asked again;
    // after Cancel the frame still closes.
    Answers() = {AskAnswer::Yes, AskAnswer::Retry, AskAnswer::Cancel};
    frame->dispatch(CmExit);
    settle();
    ASSERT_EQ(Asked().size(), 3u);
    EXPECT_EQ(Asked()[1].buttons, AskButtons::RetryCancel);
    EXPECT_TRUE(Asked()[1].text.contains("ClubList.BIN"));
    EXPECT_EQ(Asked()[1].text, Asked()[2].text);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(Leaving, NothingEndsWhileAMoveRuns)
{
    makeFrame();
    // While GameBusy is set, Exit, New Player, the language switch and the close box all pass
    // without a question or an end code.
    GameBusy = true;
    frame->dispatch(CmExit);
    frame->dispatch(CmNewPlayer);
    frame->dispatch(CmRussian);
    frame->close();
    settle();
    EXPECT_TRUE(Asked().empty());
    ASSERT_FALSE(frame.isNull());
    EXPECT_FALSE(endCode.has_value());

    // The close waits for the move and is asked for once it has ended.
    Answers() = {AskAnswer::Yes};
    GameBusy = false;
    // Once the move ends the pending close is asked for, answered Yes, and the frame goes within
    // five seconds; only one question is asked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); }, 5000));
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_TRUE(ExitRequested);
}

} // namespace
