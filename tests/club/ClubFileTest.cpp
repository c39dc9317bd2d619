#include "club/Club.h"
#include "ClubTestBytes.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <sys/stat.h>

using namespace club_bytes;

namespace {

class ClubFileTest : public ::testing::Test {
protected:
    void SetUp() override { UnloadClub(); }
    void TearDown() override { UnloadClub(); }
};

// Three members; Bob has some Klondike results, so a mix-up of records or blocks shows.
QByteArray threePlainRecords()
{
    QByteArray bob = plainRecord("Bob", "pw");
    putF32(bob, 14075 + 2 * 7022, 5.0f);       // gameStats[2].gamesPlayed
    putF32(bob, 14075 + 2 * 7022 + 8, 21.5f);  // gameStats[2].averageScore
    putI16(bob, 14075 + 2 * 7022 + 20, 5);     // gameStats[2].nextSlot
    putI16(bob, 14075 + 2 * 7022 + 22 + 4 * 14, 44);
    return plainRecord("Ann") + bob + plainRecord("\xC1\xEE\xF0\xE8\xF1", "x");
}

} // namespace

TEST_F(ClubFileTest, PairsDecodeWhateverTheMaskingBytes)
{
    struct Case { const char* what; std::function<uint8_t(int)> r; };
    const Case cases[] = {
        {"all r zero", [](int) { return uint8_t(0); }},
        {"varying r", [](int i) { return uint8_t(i * 131 + 7); }},
        {"all r 255", [](int) { return uint8_t(255); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnloadClub();
        const QByteArray plain = threePlainRecords();
        // A trailing partial record is no player.
        ASSERT_TRUE(writeBytes("ClubList.BIN", pairs(plain, c.r) + QByteArray(100, 'x')));
        ASSERT_TRUE(LoadClub());
        ASSERT_EQ(ClubCount(), 3);
        EXPECT_EQ(PlayerName(ClubRecord(0)), "Ann");
        EXPECT_EQ(PlayerName(ClubRecord(1)), "Bob");
        EXPECT_EQ(PlayerName(ClubRecord(2)), QString::fromUtf8("Борис"));
        EXPECT_TRUE(PasswordMatches(ClubRecord(1), "pw"));
        const GameStatistics& klondike = ClubRecord(1).gameStats[2];
        EXPECT_EQ(klondike.gamesPlayed, 5.0f);
        EXPECT_EQ(klondike.averageScore, 21.5f);
        EXPECT_EQ(klondike.nextSlot, 5);
        EXPECT_EQ(klondike.results[4].score, 44);
        EXPECT_EQ(ClubRecord(0).gameStats[2].gamesPlayed, 0.0f);
    }
}

TEST_F(ClubFileTest, SaveDropsTheTailAndKeepsEveryByte)
{
    const QByteArray plain = threePlainRecords();
    ASSERT_TRUE(writeBytes("ClubList.BIN", pairsWithZeroR(plain) + QByteArray(100, 'x')));
    ASSERT_TRUE(LoadClub());
    ASSERT_TRUE(SaveClub());
    const QByteArray file = readBytes("ClubList.BIN");
    ASSERT_EQ(file.size(), 3 * 168590);
    EXPECT_EQ(unpair(file), plain);
    // The masking bytes are fresh, not a copy of the file's zeros or a constant.
    std::set<uint8_t> masks;
    for (int i = 0; i < 4000; i += 2)
        masks.insert(uint8_t(file[i]));
    EXPECT_GT(masks.size(), 200u);
}

TEST_F(ClubFileTest, MissingFileStartsAnEmptyClubAtOnce)
{
    ASSERT_TRUE(LoadClub());
    EXPECT_TRUE(ClubLoaded());
    EXPECT_EQ(ClubCount(), 0);
    EXPECT_EQ(testing_support::Clock().tick, 0u); // no pause for a file that is not there
    EXPECT_FALSE(QFile::exists("ClubList.BIN"));

    // Loading again does nothing at all.
    AppendPlayer("Zed", "");
    ASSERT_TRUE(LoadClub());
    EXPECT_EQ(ClubCount(), 1);
    EXPECT_EQ(testing_support::Clock().tick, 0u);

    ASSERT_TRUE(SaveClub());
    EXPECT_EQ(unpair(readBytes("ClubList.BIN")), plainRecord("Zed"));
}

TEST_F(ClubFileTest, AnUnreadableClubIsNeverReplaced)
{
    // Running as any user, a directory or a link that points at itself is a club file that
    // exists but cannot be read.
    // A file longer than any club (here a sparse one, of no real size on disk) is damaged.
    constexpr qint64 oversized = qint64(MaxClubRecords + 1) * ClubFileRecordSize;
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> untouched;
    };
    const Case cases[] = {
        {"directory", [] { QDir().mkdir("ClubList.BIN"); },
         [] { return QFileInfo("ClubList.BIN").isDir(); }},
        {"link loop", [] { QFile::link("ClubList.BIN", "ClubList.BIN"); },
         [] { return QFileInfo("ClubList.BIN").isSymLink(); }},
        // Opening a named pipe would wait for a writer that never comes.
        {"named pipe", [] { ASSERT_EQ(mkfifo("ClubList.BIN", 0600), 0); },
         [] {
             struct stat st;
             return lstat("ClubList.BIN", &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {"longer than any club",
         [] {
             QFile f("ClubList.BIN");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(oversized));
         },
         [] { return QFileInfo("ClubList.BIN").size() == oversized; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnloadClub();
        QFile::remove("ClubList.BIN");
        QDir().rmdir("ClubList.BIN");
        c.make();
        const quint32 before = testing_support::Clock().tick;
        EXPECT_FALSE(LoadClub());
        EXPECT_EQ(LastClubError(), ClubError::Unreadable);
        EXPECT_FALSE(ClubErrorText(ClubError::Unreadable).isEmpty());
        EXPECT_FALSE(ClubLoaded());
        // One attempt: the retry after a pause is the login's, before its window shows.
        EXPECT_EQ(testing_support::Clock().tick - before, 0u);
        EXPECT_FALSE(SaveClub());
        EXPECT_EQ(LastClubError(), ClubError::NotLoaded);

        // Even a player who got in anyway does not make the save overwrite it.
        SetCurrentPlayer(-1);
        AppendPlayer("Max", "");
        SetCurrentPlayer(0);
        EXPECT_FALSE(SaveClub());
        EXPECT_EQ(LastClubError(), ClubError::Unreadable);
        EXPECT_TRUE(c.untouched());
    }
    QFile::remove("ClubList.BIN");
}

TEST_F(ClubFileTest, DamagedFieldsAreMadeSafeAndTheRestKept)
{
    QByteArray plain = plainRecord(QByteArray(20, 'N'), QByteArray(11, 'p'));
    const int tour = 31, golf = 14075 + 1 * 7022, corners = 14075 + 4 * 7022;
    putF32(plain, tour, std::numeric_limits<float>::quiet_NaN()); // tourStats.gamesPlayed
    putF32(plain, golf, 2.0f);                                     // gameStats[1]
    putF32(plain, golf + 4, 1e30f);                                // more wins than games
    putF32(plain, golf + 8, std::numeric_limits<float>::infinity());
    putI16(plain, golf + 20, 1);
    putI16(plain, golf + 22, 33);
    putF32(plain, corners, 3.0f);                                  // gameStats[4]
    putI16(plain, corners + 20, 700);                              // ring index far outside
    putI16(plain, corners + 22 + 13 * 14, 12);                     // stray data stays
    ASSERT_TRUE(writeBytes("ClubList.BIN", pairsWithZeroR(plain)));

    ASSERT_TRUE(LoadClub());
    ASSERT_EQ(ClubCount(), 1);
    PlayerRecord& r = ClubRecord(0);
    EXPECT_EQ(PlayerName(r), QString(20, 'N'));
    EXPECT_TRUE(PasswordMatches(r, QByteArray(11, 'p')));
    EXPECT_EQ(FindPlayer(QByteArray(20, 'N')), 0);
    EXPECT_EQ(r.tourStats.gamesPlayed, 0.0f);
    EXPECT_EQ(r.gameStats[1].gamesWon, 2.0f);
    EXPECT_EQ(r.gameStats[1].averageScore, 0.0f);
    EXPECT_EQ(r.gameStats[4].nextSlot, 0);
    EXPECT_EQ(ValidResultCount(r.tourStats), 0);

    // What was clamped is saved clamped; every other byte comes back as it was.
    ASSERT_TRUE(SaveClub());
    QByteArray expected = plain;
    putF32(expected, tour, 0.0f);
    putF32(expected, golf + 4, 2.0f);
    putF32(expected, golf + 8, 0.0f);
    putI16(expected, corners + 20, 0);
    EXPECT_EQ(unpair(readBytes("ClubList.BIN")), expected);

    // And later operations stay inside the record.
    UpdateLastResult(r.gameStats[4], MakeResultEntry(20, LocalNow()));
    EXPECT_EQ(r.gameStats[4].results[499].score, 20);
    AddResult(r.gameStats[4], MakeResultEntry(30, LocalNow()));
    EXPECT_EQ(r.gameStats[4].results[0].score, 30);
    EXPECT_EQ(r.gameStats[4].results[13].score, 12);
}

// Records of random bytes, with the float patterns that hurt most dropped into the counters:
// once loaded, every block is one the program can use, the records survive later results, and
// what was made safe saves and loads back unchanged.
TEST_F(ClubFileTest, RandomRecordsLoadIntoUsableBlocks)
{
    uint32_t x = 4242;
    auto next = [&x] { return (x = x * 1664525u + 1013904223u) >> 8; };
    const float nasty[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -1.0f, 1e30f, 3e7f,
                           std::numeric_limits<float>::denorm_min(), 499.5f, 500.0f, 0.5f};
    QByteArray plain;
    constexpr int Records = 12;
    for (int k = 0; k < Records; ++k) {
        QByteArray record(84295, '\0');
        for (char& c : record)
            c = char(next());
        for (int block = 0; block < 12; ++block)
            for (int field = 0; field < 5; ++field)
                if (next() % 3 == 0)
                    putF32(record, 31 + block * 7022 + 4 * field, nasty[next() % std::size(nasty)]);
        plain += record;
    }
    ASSERT_TRUE(writeBytes("ClubList.BIN", pairs(plain, [&](int) { return uint8_t(next()); })));
    ASSERT_TRUE(LoadClub());
    ASSERT_EQ(ClubCount(), Records);

    auto checkUsable = [](const GameStatistics& s) {
        EXPECT_GE(s.nextSlot, 0);
        EXPECT_LT(s.nextSlot, 500);
        EXPECT_TRUE(std::isfinite(s.gamesPlayed) && s.gamesPlayed >= 0.0f && s.gamesPlayed <= 16777216.0f)
            << s.gamesPlayed;
        EXPECT_TRUE(s.gamesWon >= 0.0f && s.gamesWon <= s.gamesPlayed) << s.gamesWon;
        EXPECT_TRUE(std::isfinite(s.currentStreak) && s.currentStreak >= 0.0f);
        EXPECT_TRUE(std::isfinite(s.bestStreak) && s.bestStreak >= 0.0f);
        EXPECT_TRUE(std::isfinite(s.averageScore));
        const int valid = ValidResultCount(s);
        EXPECT_TRUE(valid >= 0 && valid <= 500) << valid;
    };
    for (int k = 0; k < Records; ++k) {
        SCOPED_TRACE(k);
        PlayerRecord& r = ClubRecord(k);
        EXPECT_LE(PlayerNameBytes(r).size(), 20);
        EXPECT_FALSE(PlayerNameBytes(r).contains('\0'));
        EXPECT_LE(PlayerName(r).size(), 20);
        GameStatistics* blocks[12] = {&r.tourStats, &r.smallTourStats};
        for (int g = 0; g < 10; ++g)
            blocks[2 + g] = &r.gameStats[g];
        for (GameStatistics* s : blocks)
            checkUsable(*s);
    }
    // Sanitising is stable: the saved club reads back as the very records in memory.
    const std::vector<PlayerRecord> inMemory(&ClubRecord(0), &ClubRecord(0) + Records);
    ASSERT_TRUE(SaveClub());
    std::vector<PlayerRecord> reread;
    ClubFileStamp stamp;
    ASSERT_EQ(ReadClubFile("ClubList.BIN", reread, stamp), ClubFileStatus::Read);
    ASSERT_EQ(reread.size(), inMemory.size());
    for (int k = 0; k < Records; ++k)
        EXPECT_EQ(std::memcmp(&reread[size_t(k)], &inMemory[size_t(k)], sizeof(PlayerRecord)), 0) << k;

    // Results recorded on top stay usable too.
    for (int k = 0; k < Records; ++k) {
        GameStatistics& s = ClubRecord(k).gameStats[k % 10];
        for (int i = 0; i < 3; ++i) {
            AddResult(s, MakeResultEntry(int(next() % 60), LocalNow()));
            UpdateLastResult(s, MakeResultEntry(52, LocalNow()));
        }
        checkUsable(s);
    }
}

TEST_F(ClubFileTest, TheStampIsTheFileThatWasWritten)
{
    AppendPlayer("Ann", "");
    ASSERT_TRUE(SaveClub());
    const ClubFileStamp stamp = ClubStamp();
    ASSERT_TRUE(stamp.valid);
    EXPECT_EQ(stamp.size, 168590);
    std::vector<PlayerRecord> records;
    ClubFileStamp now;
    EXPECT_EQ(ReadClubFile("ClubList.BIN", records, now, &stamp), ClubFileStatus::Unchanged);
    EXPECT_TRUE(records.empty());
    // And the save left no temporary file behind, only the (empty) lock file.
    EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::Hidden),
              (QStringList{"ClubList.BIN", "ClubList.lock"}));
}
