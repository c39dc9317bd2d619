// The system asks the program to end (a shutdown, kill, the terminal closing): it ends as the
// Exit command ends it, without the question, and nothing of the run is lost.

#include "AppFixture.h"

#include "club/ClubFile.h"
#include "core/EndSignals.h"

#include <csignal>

namespace {

using EndRequest = AppFixture;

TEST_F(EndRequest, ASignalEndsTheRunAsExitDoesWithoutAsking)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QFile::remove(QStringLiteral("Tablor.ini"));
        QFile::remove(QStringLiteral("ClubList.BIN"));
        endCode.reset();
        makeFrame();
        UserDeckPath = QStringLiteral("CARDS\\Blue.CRD\\");
        // A game being played: its score so far is in memory only.
        GameStatistics& golf = CurrentPlayer()->gameStats[1];
        AddResult(golf, MakeResultEntry(4, LocalNow()));
        ASSERT_TRUE(FinishClubSaves());
        UpdateLastResult(golf, MakeResultEntry(17, LocalNow()));
        testing_support::Asked().clear();

        WatchEndSignals(EndOnRequest);
        ASSERT_EQ(::raise(signal), 0);
        for (int i = 0; i < 200 && !endCode; ++i)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        WatchEndSignals(nullptr);

        EXPECT_EQ(endCode, 0);
        EXPECT_TRUE(testing_support::Asked().empty()) << "no question on the way out";
        EXPECT_TRUE(settingsText().contains("UserDeckPath=CARDS\\Blue.CRD\\"));
        std::vector<PlayerRecord> records;
        ClubFileStamp stamp;
        ASSERT_EQ(ReadClubFile(QStringLiteral("ClubList.BIN"), records, stamp),
                  ClubFileStatus::Read);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(PlayerName(records[0]), "Ann");
        EXPECT_EQ(records[0].gameStats[1].results[0].score, 17);
        delete frame.data();
        app.reset();
    }
}

} // namespace
