// The club saves itself when something a player would hate to lose has happened, without making
// the user-interface thread wait for the writing.

#include "club/Club.h"
#include "club/LoginCommands.h"
#include "club/LoginDialogs.h"
#include "ClubFileRecords.h"
#include "LoginTestScript.h"
#include "TestSupport.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <cstdio>
#include <sys/stat.h>

namespace {

class ClubAutoSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadClub();
        ASSERT_TRUE(LoadClub());
    }
    void TearDown() override { UnloadClub(); }
};

QStringList fileMembers()
{
    QStringList out;
    if (QFile::exists("ClubList.BIN"))
        for (const PlayerRecord& r : fileRecords())
            out << PlayerName(r);
    return out;
}

std::vector<int> fileScores(const QByteArray& name, int game)
{
    std::vector<int> out;
    for (const PlayerRecord& r : fileRecords())
        if (PlayerNameBytes(r) == name)
            for (int i = 0; i < ValidResultCount(r.gameStats[game]); ++i)
                out.push_back(r.gameStats[game].results[i].score);
    return out;
}

ResultEntry score(int s) { return MakeResultEntry(s, LocalNow()); }

} // namespace

TEST_F(ClubAutoSaveTest, AJoinIsSavedWithoutBeingAsked)
{
    JoinClub("Anna", "pw");
    EXPECT_EQ(CurrentPlayerIndex(), 0);
    ASSERT_TRUE(FinishClubSaves());
    EXPECT_EQ(fileMembers(), QStringList{"Anna"});
    // Owner only: the file holds every password.
    struct stat st;
    ASSERT_EQ(::stat("ClubList.BIN", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ClubAutoSaveTest, OnlyResultsThatBecameFinalStartASave)
{
    JoinClub("Anna", "");
    AppendPlayer("Other", "");
    ASSERT_TRUE(FinishClubSaves());
    GameStatistics& klondike = CurrentPlayer()->gameStats[2];
    struct Step {
        const char* what;
        std::function<void()> act;
        bool saves;
        std::vector<int> inFile; // Anna's Klondike results on disk afterwards
    };
    const Step steps[] = {
        {"a deal", [&] { AddResult(klondike, score(3)); }, true, {3}},
        {"a game going on", [&] { UpdateLastResult(klondike, score(20)); }, false, {3}},
        {"the next deal", [&] { AddResult(klondike, score(4)); }, true, {20, 4}},
        {"a win", [&] { UpdateLastResult(klondike, score(52)); }, true, {20, 52}},
        {"someone else's block", [&] { AddResult(ClubRecord(1).gameStats[2], score(9)); },
         false, {20, 52}},
        {"a block of no member", [&] { GameStatistics loose{}; AddResult(loose, score(9)); },
         false, {20, 52}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(ClubSaveRunning(), step.saves);
        ASSERT_TRUE(FinishClubSaves());
        EXPECT_EQ(fileScores("Anna", 2), step.inFile);
    }
}

// A save that finds another copy's file merges it; what this copy did meanwhile stays: the
// current player's newer results, and a member deleted while the save ran.
TEST_F(ClubAutoSaveTest, ABackgroundMergeKeepsWhatHappenedMeanwhile)
{
    for (const char* name : {"Anna", "Boris", "Cyril"})
        AppendPlayer(name, "");
    SetCurrentPlayer(1);
    ASSERT_TRUE(SaveClub());
    // Another copy saves: Dora has joined there. Its file takes the place of ours.
    std::vector<PlayerRecord> other = fileRecords();
    PlayerRecord& dora = other.emplace_back();
    SetPlayerName(dora, "Dora");
    ClubFileStamp written;
    ByteNoise noise;
    ASSERT_EQ(WriteClubFile("ClubList.BIN.other", other.data(), int(other.size()), written, noise),
              ClubFileStatus::Written);
    ASSERT_EQ(std::rename("ClubList.BIN.other", "ClubList.BIN"), 0);

    AddResult(CurrentPlayer()->gameStats[0], score(11)); // starts the save
    ASSERT_TRUE(ClubSaveRunning());
    UpdateLastResult(CurrentPlayer()->gameStats[0], score(25));
    DeletePlayer(2); // Cyril, while the save runs
    ASSERT_TRUE(FinishClubSaves());
    EXPECT_EQ(fileMembers(), (QStringList{"Anna", "Boris", "Dora"}));
    EXPECT_EQ(fileScores("Boris", 0), std::vector<int>{25});
    ASSERT_EQ(ClubCount(), 3);
    EXPECT_EQ(PlayerNameBytes(*CurrentPlayer()), "Boris");
    EXPECT_EQ(CurrentPlayer()->gameStats[0].results[0].score, 25);
}

TEST_F(ClubAutoSaveTest, ThePlayerCommandsSaveWhatTheyChanged)
{
    JoinClub("Anna", "apw");
    AppendPlayer("Boris", "");
    ASSERT_TRUE(SaveClub());
    WriteSetting("AdministratorName", "Anna");

    {
        DialogScript script;
        script.password("apw").password("new").password("new");
        ChangePasswordCommand(nullptr);
    }
    ASSERT_TRUE(FinishClubSaves());
    EXPECT_TRUE(PasswordMatches(fileRecords()[0], "new"));

    AddResult(CurrentPlayer()->gameStats[1], score(7));
    ASSERT_TRUE(FinishClubSaves());
    testing_support::Answers() = {AskAnswer::Yes};
    {
        DialogScript script;
        script.password("new");
        ClearStatisticCommand(nullptr);
    }
    ASSERT_TRUE(FinishClubSaves());
    EXPECT_TRUE(fileScores("Anna", 1).empty());

    testing_support::Answers() = {AskAnswer::Yes};
    {
        DialogScript script;
        script.password("new").input("Boris");
        DeletePlayerCommand(nullptr);
    }
    ASSERT_TRUE(FinishClubSaves());
    EXPECT_EQ(fileMembers(), QStringList{"Anna"});
}

// The very first start finds no club: the login comes at once. A club that is there but cannot
// be read is tried once more after a pause, before any window shows.
TEST_F(ClubAutoSaveTest, TheFirstStartDoesNotWait)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        quint32 waitedMs;
        int result;
    };
    const Case cases[] = {
        {"no club yet", [] {}, 0, QDialog::Accepted},
        {"a club", [] { WriteClubFile({{"Anna", ""}}); }, 0, QDialog::Accepted},
        {"a club that cannot be read", [] { ASSERT_TRUE(QDir().mkdir("ClubList.BIN")); },
         ClubRetryDelayMs, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnloadClub();
        QFile::remove("ClubList.BIN");
        QDir().rmdir("ClubList.BIN");
        c.make();
        UnloadClub();
        testing_support::Answers() = {AskAnswer::Cancel}; // gives up on the unreadable club
        const quint32 before = testing_support::Clock().tick;
        {
            DialogScript script;
            if (c.result == QDialog::Accepted)
                script.then([](QDialog&) { return int(QDialog::Accepted); });
            EXPECT_EQ(RunClubLogin(), c.result);
        }
        EXPECT_EQ(testing_support::Clock().tick - before, c.waitedMs);
    }
}
