#include "club/Club.h"
#include "ClubFileRecords.h"
#include "ClubTestBytes.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using namespace club_bytes;

namespace {

class ClubMergeTest : public ::testing::Test {
protected:
    void SetUp() override { UnloadClub(); }
    void TearDown() override { UnloadClub(); }
};

// A record whose Golf block says how many games it counted, so versions can be told apart.
QByteArray member(const QByteArray& name, float golfGames)
{
    QByteArray b = plainRecord(name);
    putF32(b, 14075 + 7022, golfGames);
    putI16(b, 14075 + 7022 + 20, int(golfGames) % 500);
    return b;
}

QByteArray clubOf(std::initializer_list<QByteArray> records)
{
    QByteArray plain;
    for (const QByteArray& r : records)
        plain += r;
    return pairsWithZeroR(plain);
}

// Another copy of the program saving the way this one does: a new file takes the old one's place.
void anotherCopyReplaces(const QByteArray& file)
{
    ASSERT_TRUE(writeBytes("ClubList.BIN.other", file));
    ASSERT_EQ(std::rename("ClubList.BIN.other", "ClubList.BIN"), 0);
}

// An older copy that truncates and rewrites the same file.
void anotherCopyRewritesInPlace(const QByteArray& file) { ASSERT_TRUE(writeBytes("ClubList.BIN", file)); }

void setModifiedNs(qint64 ns)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ns / 1000000000), long(ns % 1000000000)}};
    ASSERT_EQ(utimensat(AT_FDCWD, "ClubList.BIN", times, 0), 0);
}

QStringList names(const std::vector<PlayerRecord>& records)
{
    QStringList out;
    for (const PlayerRecord& r : records)
        out << PlayerName(r) + ":" + QString::number(r.gameStats[1].gamesPlayed);
    return out;
}

} // namespace

TEST_F(ClubMergeTest, UnchangedFileIsWrittenFromTheTable)
{
    ASSERT_TRUE(writeBytes("ClubList.BIN", clubOf({member("A", 1), member("B", 2), member("C", 3)})));
    ASSERT_TRUE(LoadClub());
    SetCurrentPlayer(1);
    DeletePlayer(0);
    AddResult(CurrentPlayer()->gameStats[1], MakeResultEntry(40, LocalNow()));
    ASSERT_TRUE(SaveClub());
    EXPECT_EQ(names(fileRecords()), (QStringList{"B:3", "C:3"}));
    EXPECT_EQ(CurrentPlayerIndex(), 0);
}

TEST_F(ClubMergeTest, AnotherCopysSaveIsKeptAndOurPlayerWins)
{
    const qint64 day = 86400LL * 1000000000;
    struct Case {
        const char* what;
        std::function<void(const QByteArray&)> save;
        qint64 mtimeShift; // applied to the file the other copy leaves, relative to our stamp
    };
    // Every way another copy's save can look: the modification time, the size and the file's
    // identity each tell it apart on their own.
    const Case cases[] = {
        {"replaced, same size and time to the nanosecond", anotherCopyReplaces, 0},
        {"rewritten in place, a day later at the same time of day", anotherCopyRewritesInPlace, day},
        {"rewritten in place within the same two seconds", anotherCopyRewritesInPlace, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnloadClub();
        ASSERT_TRUE(writeBytes("ClubList.BIN", clubOf({member("A", 1), member("B", 2), member("C", 3)})));
        ASSERT_TRUE(LoadClub());
        SetCurrentPlayer(1);
        AddResult(CurrentPlayer()->gameStats[1], MakeResultEntry(40, LocalNow()));
        ASSERT_TRUE(FinishClubSaves()); // the save that the new result started
        const ClubFileStamp loaded = ClubStamp();
        DeletePlayer(0); // lost: the other copy's table wins for everyone but B

        // Same number of records, so the same size; A and C changed there.
        c.save(clubOf({member("A", 10), member("B", 20), member("C", 30)}));
        setModifiedNs(loaded.modifiedNs + c.mtimeShift);

        ASSERT_TRUE(SaveClub());
        EXPECT_EQ(names(fileRecords()), (QStringList{"A:10", "B:3", "C:30"}));
        EXPECT_EQ(CurrentPlayerIndex(), 1);
        EXPECT_EQ(PlayerName(*CurrentPlayer()), "B");
        EXPECT_EQ(ClubCount(), 3);
    }
}

TEST_F(ClubMergeTest, OurPlayerMissingThereIsAppended)
{
    ASSERT_TRUE(writeBytes("ClubList.BIN", clubOf({member("A", 1), member("B", 2)})));
    ASSERT_TRUE(LoadClub());
    AppendPlayer("New", "");
    SetCurrentPlayer(2);
    anotherCopyReplaces(clubOf({member("B", 5), member("D", 6), member("E", 7)}));
    ASSERT_TRUE(SaveClub());
    EXPECT_EQ(names(fileRecords()), (QStringList{"B:5", "D:6", "E:7", "New:0"}));
    EXPECT_EQ(CurrentPlayerIndex(), 3);
    EXPECT_EQ(PlayerName(*CurrentPlayer()), "New");
}

TEST_F(ClubMergeTest, WithoutACurrentPlayerTheFileIsTaken)
{
    ASSERT_TRUE(writeBytes("ClubList.BIN", clubOf({member("A", 1)})));
    ASSERT_TRUE(LoadClub());
    AppendPlayer("Gone", "");
    anotherCopyReplaces(clubOf({member("A", 4), member("F", 5)}));
    ASSERT_TRUE(MergeCurrentPlayer());
    EXPECT_EQ(ClubCount(), 2);
    EXPECT_EQ(CurrentPlayer(), nullptr);
    EXPECT_EQ(ClubRecord(0).gameStats[1].gamesPlayed, 4.0f);
}

TEST_F(ClubMergeTest, AClubStartedWithoutAFileMergesTheFileThatAppeared)
{
    ASSERT_TRUE(LoadClub());
    AppendPlayer("Me", "");
    SetCurrentPlayer(0);
    anotherCopyReplaces(clubOf({member("Other", 2)}));
    ASSERT_TRUE(SaveClub());
    EXPECT_EQ(names(fileRecords()), (QStringList{"Other:2", "Me:0"}));
}

TEST_F(ClubMergeTest, AFileRemovedMeanwhileIsWrittenAgain)
{
    ASSERT_TRUE(writeBytes("ClubList.BIN", clubOf({member("A", 1), member("B", 2)})));
    ASSERT_TRUE(LoadClub());
    SetCurrentPlayer(0);
    ASSERT_TRUE(QFile::remove("ClubList.BIN"));
    ASSERT_TRUE(SaveClub());
    EXPECT_EQ(names(fileRecords()), (QStringList{"A:1", "B:2"}));
}

TEST_F(ClubMergeTest, AFileThatCannotBeReadIsLeftAndTheTableKept)
{
    ASSERT_TRUE(writeBytes("ClubList.BIN", clubOf({member("A", 1), member("B", 2)})));
    ASSERT_TRUE(LoadClub());
    SetCurrentPlayer(1);
    ASSERT_TRUE(QFile::remove("ClubList.BIN"));
    ASSERT_TRUE(QFile::link("ClubList.BIN", "ClubList.BIN")); // exists, cannot be opened

    const quint32 before = testing_support::Clock().tick;
    EXPECT_FALSE(MergeCurrentPlayer());
    EXPECT_EQ(LastClubError(), ClubError::Unreadable);
    EXPECT_EQ(testing_support::Clock().tick - before, 1500u);
    EXPECT_FALSE(SaveClub());
    EXPECT_EQ(LastClubError(), ClubError::Unreadable);
    EXPECT_TRUE(QFileInfo("ClubList.BIN").isSymLink());
    EXPECT_EQ(ClubCount(), 2);
    EXPECT_EQ(CurrentPlayerIndex(), 1);

    // Once the file is readable again, the save goes through.
    ASSERT_TRUE(QFile::remove("ClubList.BIN"));
    ASSERT_TRUE(SaveClub());
    EXPECT_EQ(names(fileRecords()), (QStringList{"A:1", "B:2"}));
}
