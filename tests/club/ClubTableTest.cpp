/*
 * Tests the global club table built by LoadClub with no file, which gives an empty club, followed
 * by AppendPlayer. The fixture rebuilds the same four players, Ann, Bob, Cid and Dora, before each
 * test and unloads them afterwards, because the table is global state shared by every test. The
 * tests cover exact name lookup, how the current-player index follows deletions and table growth,
 * out-of-range selection, zeroed statistics for a record appended after a deletion, and
 * ClearStatistics keeping the name and password.
 */
#include "club/Club.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

class ClubTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadClub();
        ASSERT_TRUE(LoadClub()); // no file: an empty club
        for (const char* name : {"Ann", "Bob", "Cid", "Dora"})
            AppendPlayer(name, "pw");
    }
    void TearDown() override { UnloadClub(); }
};

QStringList clubNames()
{
    QStringList out;
    // Names are returned in table order, so the expected lists in the tests also check that
    // deletion keeps the order.
    for (int i = 0; i < ClubCount(); ++i)
        out << PlayerName(ClubRecord(i));
    return out;
}

bool statisticsAreZero(const PlayerRecord& r)
{
    // Only the three statistics areas are compared against a value-initialised record; name and
    // password are not checked here.
    static const PlayerRecord zero{};
    return std::memcmp(&r.tourStats, &zero.tourStats, sizeof r.tourStats) == 0
           && std::memcmp(&r.smallTourStats, &zero.smallTourStats, sizeof r.smallTourStats) == 0
           && std::memcmp(r.gameStats, zero.gameStats, sizeof r.gameStats) == 0;
}

} // namespace

TEST_F(ClubTableTest, FindPlayerIsExactAndCaseSensitive)
{
    // The duplicate sits at index 4, and FindPlayer still returns 0, the first match.
    AppendPlayer("Ann", "second"); // a duplicate: the first one is found
    struct Case { QByteArray name; int index; };
    // There is no case folding, prefix match or trimming, and an empty name finds nobody.
    const Case cases[] = {{"Ann", 0}, {"Dora", 3}, {"ann", -1}, {"An", -1}, {"Ann ", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(FindPlayer(c.name), c.index);
    }
}

TEST_F(ClubTableTest, CurrentPlayerFollowsItsRecordThroughDeletions)
{
    // With Cid current at index 2, deleting index 0 or 1 moves him to 1. Deleting 3 leaves him at
    // 2, deleting 2 leaves nobody current, and indices 4 and -1 lie outside the four players and
    // change nothing.
    struct Case { int current; int deleted; int newIndex; QStringList left; };
    const Case cases[] = {
        {2, 0, 1, {"Bob", "Cid", "Dora"}},  // a record before: one place earlier
        {2, 1, 1, {"Ann", "Cid", "Dora"}},
        {2, 3, 2, {"Ann", "Bob", "Cid"}},   // a record after: unmoved
        {2, 2, -1, {"Ann", "Bob", "Dora"}}, // himself: nobody
        {2, 4, 2, {"Ann", "Bob", "Cid", "Dora"}},  // outside the club: nothing happens
        {2, -1, 2, {"Ann", "Bob", "Cid", "Dora"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        // SetUp is called again so that each case starts from the same four players with no
        // current player chosen.
        SetUp();
        SetCurrentPlayer(c.current);
        DeletePlayer(c.deleted);
        EXPECT_EQ(clubNames(), c.left);
        EXPECT_EQ(CurrentPlayerIndex(), c.newIndex);
        if (c.newIndex >= 0)
            EXPECT_EQ(PlayerName(*CurrentPlayer()), "Cid");
        else
            EXPECT_EQ(CurrentPlayer(), nullptr);
    }
}

TEST_F(ClubTableTest, CurrentPlayerSurvivesTheTableGrowing)
{
    SetCurrentPlayer(2);
    AddResult(CurrentPlayer()->gameStats[5], MakeResultEntry(38, LocalNow()));
    for (int i = 0; i < 150; ++i)
        AppendPlayer(QByteArray("Guest") + QByteArray::number(i), "");
    // 150 appends grow the table to 154 records, yet CurrentPlayer still returns Cid's record,
    // including his game-5 average of 38.
    ASSERT_NE(CurrentPlayer(), nullptr);
    EXPECT_EQ(PlayerName(*CurrentPlayer()), "Cid");
    EXPECT_EQ(CurrentPlayer()->gameStats[5].averageScore, 38.0f);
    EXPECT_EQ(ClubCount(), 154);
    EXPECT_EQ(PlayerName(ClubRecord(153)), "Guest149");
}

TEST_F(ClubTableTest, SetCurrentPlayerOutsideTheClubMeansNobody)
{
    for (int index : {-1, 4, 1000}) {
        SetCurrentPlayer(1);
        SetCurrentPlayer(index);
        EXPECT_EQ(CurrentPlayer(), nullptr);
        EXPECT_EQ(CurrentPlayerIndex(), -1);
    }
}

TEST_F(ClubTableTest, ANewPlayerAfterADeletionStartsFromZero)
{
    // Every block of Dora's record gets a 52, and her tour block gets 300, before she is deleted.
    for (GameStatistics& s : ClubRecord(3).gameStats)
        AddResult(s, MakeResultEntry(52, LocalNow()));
    AddResult(ClubRecord(3).tourStats, MakeResultEntry(300, LocalNow()));
    DeletePlayer(3);
    PlayerRecord& fresh = AppendPlayer("Eve", "");
    // Eve takes Dora's former position as the fourth record, and nothing from the deleted record's
    // statistics may show up in her record.
    EXPECT_TRUE(statisticsAreZero(fresh));
    EXPECT_EQ(PlayerNameBytes(fresh), "Eve");
    // The name field is 20 bytes, NUL-padded after the text; with an empty password, all 11
    // password bytes are zero.
    EXPECT_EQ(QByteArray(fresh.name, 20), QByteArray("Eve").leftJustified(20, '\0'));
    EXPECT_EQ(QByteArray(fresh.password, 11), QByteArray(11, '\0'));
}

TEST_F(ClubTableTest, ClearStatisticsKeepsNameAndPassword)
{
    PlayerRecord& r = ClubRecord(1);
    AddResult(r.smallTourStats, MakeResultEntry(250, LocalNow()));
    AddResult(r.gameStats[9], MakeResultEntry(52, LocalNow()));
    ClearStatistics(r);
    EXPECT_TRUE(statisticsAreZero(r));
    EXPECT_EQ(PlayerName(r), "Bob");
    EXPECT_TRUE(PasswordMatches(r, "pw"));
}
