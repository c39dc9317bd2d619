/*
 * Checks the hall-of-fame table through its load, enter and save functions and the global
 * HiScoreTable they share. The stored file is 1364 bytes: a 682-byte key followed by the 682-byte
 * table XORed with it byte by byte, and the helpers build such files from hand-laid tables and
 * decode them back. LoadHallOfFame fills HiScoreTable from SolScore.bin, EnterIntoTable places a
 * total into a given table, EnterHallOfFame enters into the global one with a sound and saves, and
 * SaveHallOfFame writes the file anew. SetUp loads before each test, so the global table starts
 * empty.
 */
#include "club/HallOfFame.h"
#include "ClubTestBytes.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

using namespace club_bytes;

namespace {

class HallOfFameTest : public ::testing::Test {
protected:
    void SetUp() override { LoadHallOfFame(); } // no file yet: an empty table, nothing entered
};

// The plain 682-byte table with entries (name, score, year, month, day) from position 0.
struct Row { QByteArray name; int score, year, month, day; };
// Lays the header as a 16-bit value at byte 0 and each entry 34 bytes apart from byte 2: the name
// text at +0, then score, year, month and day as 16-bit values at +20, +22, +24 and +26. Twenty
// entries fill 2 + 20 × 34 = 682 bytes; bytes no row reaches stay zero.
QByteArray plainTable(std::initializer_list<Row> rows, int header = 0)
{
    QByteArray b(682, '\0');
    putI16(b, 0, header);
    int offset = 2;
    for (const Row& r : rows) {
        putText(b, offset, r.name);
        putI16(b, offset + 20, r.score);
        putI16(b, offset + 22, r.year);
        putI16(b, offset + 24, r.month);
        putI16(b, offset + 26, r.day);
        offset += 34;
    }
    return b;
}

// Builds the stored form: key byte i at position i and plain byte i XOR key byte i at 682 + i, so
// XORing the two halves gives the table back, as decodeFile does.
QByteArray withKey(const QByteArray& plain, const std::function<uint8_t(int)>& key)
{
    QByteArray file(1364, '\0');
    for (int i = 0; i < 682; ++i) {
        file[i] = char(key(i));
        file[682 + i] = char(uint8_t(plain[i]) ^ key(i));
    }
    return file;
}

// Serializes through WriteHiScoreTable so whole tables compare as the 682 bytes they are stored
// as.
QByteArray tableBytes(const THiScoreTable& t)
{
    QByteArray b(682, '\0');
    WriteHiScoreTable(t, b.data());
    return b;
}

QByteArray decodeFile(const QByteArray& file)
{
    QByteArray plain(682, '\0');
    for (int i = 0; i < 682; ++i)
        plain[i] = char(file[i] ^ file[682 + i]);
    return plain;
}

// One "name:score" string per entry in table order; an empty entry shows as ":0".
QStringList scores(const THiScoreTable& t)
{
    QStringList out;
    for (const HallOfFameEntry& e : t.entries)
        out << QString::fromLatin1(HallOfFameName(e)) + ":" + QString::number(e.score);
    return out;
}

// A table whose positions 0..19 hold the given scores, named p0..p19.
THiScoreTable tableOfScores(const std::vector<int>& values)
{
    // Value-initialised, so every entry past the given ones has an empty name and a score of 0.
    THiScoreTable t{};
    for (size_t p = 0; p < values.size(); ++p) {
        const QByteArray name = "p" + QByteArray::number(int(p));
        // Names are at most three bytes ("p19") and are copied without a terminator; the rest of
        // the field stays zero from the initialisation.
        std::memcpy(t.entries[p].name, name.constData(), size_t(name.size()));
        t.entries[p].score = int16_t(values[p]);
    }
    return t;
}

} // namespace

TEST_F(HallOfFameTest, TheFileDecodesWithAnyKey)
{
    const QByteArray plain = plainTable({{"Ann", 412, 2020, 1, 31}, {"\xC1\xEE\xF0\xE8\xF1", 390, 2021, 12, 2}}, 0x1234);
    struct Case { const char* what; std::function<uint8_t(int)> key; };
    const Case cases[] = {
        {"all-zero key: the table in plain", [](int) { return uint8_t(0); }},
        {"varying key", [](int i) { return uint8_t((i * 97 + 13) % 255); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes("SolScore.bin", withKey(plain, c.key)));
        LoadHallOfFame();
        EXPECT_EQ(HiScoreTable.header, 0x1234);
        EXPECT_EQ(HallOfFameName(HiScoreTable.entries[0]), "Ann");
        EXPECT_EQ(HiScoreTable.entries[0].score, 412);
        EXPECT_EQ(HiScoreTable.entries[0].year, 2020);
        EXPECT_EQ(HiScoreTable.entries[0].month, 1);
        EXPECT_EQ(HiScoreTable.entries[0].day, 31);
        EXPECT_EQ(HallOfFameName(HiScoreTable.entries[1]), "\xC1\xEE\xF0\xE8\xF1");
        EXPECT_EQ(HiScoreTable.entries[1].score, 390);
        // Writing the loaded table back must give the plain table exactly, so loading keeps every
        // byte, the header and the second name's high bytes included.
        EXPECT_EQ(tableBytes(HiScoreTable), plain);
    }
}

TEST_F(HallOfFameTest, AShortFileGivesWhatItHolds)
{
    const QByteArray plain = plainTable({{"Ann", 412, 2020, 1, 31}, {"Bob", 390, 2021, 12, 2}, {"Cyrus the Great", 380, 2022, 5, 5}});
    const QByteArray file = withKey(plain, [](int i) { return uint8_t(i % 251); });
    struct Case { int length; QByteArray expected; };
    // 682 + 2 + 2 * 34 + 10: two whole entries and the first ten bytes of the third one's name.
    QByteArray partial = plainTable({{"Ann", 412, 2020, 1, 31}, {"Bob", 390, 2021, 12, 2}, {"Cyrus the ", 0, 0, 0, 0}});
    // Each case gives the stored length and the table it must load; a file no longer than its key
    // half loads as an all-zero table.
    const Case cases[] = {
        {682 + 80, partial},
        {682, QByteArray(682, '\0')},
        {300, QByteArray(682, '\0')},
        {0, QByteArray(682, '\0')},
        {1364 + 50, plain}, // extra bytes are not the table's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The file is padded with 50 bytes of 0x7f before cutting, so the longest case carries
        // trailing bytes the load must ignore and each shorter case is a prefix of the same file.
        ASSERT_TRUE(writeBytes("SolScore.bin", (file + QByteArray(50, '\x7f')).left(c.length)));
        LoadHallOfFame();
        EXPECT_EQ(tableBytes(HiScoreTable), c.expected);
    }
}

TEST_F(HallOfFameTest, MissingOrUnreadableFileGivesAnEmptyTable)
{
    // Setting 99 first shows that a load with no file clears the table rather than keeping what it
    // held.
    HiScoreTable.entries[0].score = 99;
    LoadHallOfFame();
    EXPECT_EQ(tableBytes(HiScoreTable), QByteArray(682, '\0'));
    HiScoreTable.entries[0].score = 99;
    // A folder of the file's name exists but cannot be read as a file; the load still gives an
    // empty table.
    QDir().mkdir("SolScore.bin");
    LoadHallOfFame();
    EXPECT_EQ(tableBytes(HiScoreTable), QByteArray(682, '\0'));
}

TEST_F(HallOfFameTest, OnlyTheTopTenCompeteAndEqualScoresStay)
{
    // Twenty scores sorted high to low, with 400 twice at positions 2 and 3; only positions 0..9
    // count when a total looks for its place.
    const std::vector<int> full = {500, 450, 400, 400, 380, 360, 340, 320, 310, 300,
                                   280, 270, 260, 250, 240, 230, 220, 210, 200, 190};
    struct Case { int total; int position; };
    // 301 beats position 9 (300) and lands there; 400 ties positions 2 and 3 and goes after them
    // to 4; 401 beats the first 400 at 2; 290 would beat 280 at position 10, which lies outside
    // the top ten, so nothing changes.
    const Case cases[] = {
        {290, -1},  // beats position 10, which does not compete
        {300, -1},  // equal to position 9: no displacement
        {301, 9},
        {400, 4},   // after both 400s
        {401, 2},
        {600, 0},
        {0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        THiScoreTable t = tableOfScores(full);
        const THiScoreTable before = t;
        const bool entered = EnterIntoTable(t, c.total, "New", QDate(2024, 2, 29));
        EXPECT_EQ(entered, c.position >= 0);
        if (c.position < 0) {
            // When not entered, every one of the 682 bytes stays as before.
            EXPECT_EQ(tableBytes(t), tableBytes(before));
            continue;
        }
        for (int p = 0; p < c.position; ++p)
            EXPECT_EQ(std::memcmp(&t.entries[p], &before.entries[p], sizeof(HallOfFameEntry)), 0);
        EXPECT_EQ(HallOfFameName(t.entries[c.position]), "New");
        EXPECT_EQ(t.entries[c.position].score, c.total);
        EXPECT_EQ(t.entries[c.position].year, 2024);
        EXPECT_EQ(t.entries[c.position].month, 2);
        EXPECT_EQ(t.entries[c.position].day, 29);
        for (int p = c.position + 1; p < 20; ++p) // pushed down one; the last one fell off
            EXPECT_EQ(std::memcmp(&t.entries[p], &before.entries[p - 1], sizeof(HallOfFameEntry)), 0);
    }
}

TEST_F(HallOfFameTest, EntriesEnterAnEmptyTableFromTheTop)
{
    // An empty table holds only scores of 0, so 120 beats position 0; B's 200 goes above A and C's
    // equal 120 goes below A, so equal totals keep their order of arrival.
    THiScoreTable t{};
    EXPECT_TRUE(EnterIntoTable(t, 120, "A", QDate(2024, 1, 1)));
    EXPECT_TRUE(EnterIntoTable(t, 200, "B", QDate(2024, 1, 1)));
    EXPECT_TRUE(EnterIntoTable(t, 120, "C", QDate(2024, 1, 1)));
    EXPECT_EQ(scores(t).mid(0, 4), (QStringList{"B:200", "A:120", "C:120", ":0"}));
}

TEST_F(HallOfFameTest, NamesFillTheFieldWithoutRunningOver)
{
    THiScoreTable t{};
    // Filling the name with 'x' first shows that a shorter name's field is zero-filled to its end.
    std::memset(t.entries[0].name, 'x', 20);
    EnterIntoTable(t, 10, "Kim", QDate(2024, 1, 1));
    EXPECT_EQ(QByteArray(t.entries[0].name, 20), QByteArray("Kim").leftJustified(20, '\0'));
    EXPECT_EQ(QByteArray(t.entries[0].reserved, 6), QByteArray(6, '\0'));
    // A 25-byte name is cut to the 20-byte field with no terminator, and HallOfFameName still
    // gives exactly those 20 bytes.
    EnterIntoTable(t, 20, QByteArray(25, 'L'), QDate(2024, 1, 1));
    EXPECT_EQ(QByteArray(t.entries[0].name, 20), QByteArray(20, 'L'));
    EXPECT_EQ(HallOfFameName(t.entries[0]), QByteArray(20, 'L'));
    EXPECT_EQ(t.entries[0].score, 20);
}

TEST_F(HallOfFameTest, EnterHallOfFameSoundsAndUsesTheUtcDate)
{
    // Late evening in UTC is already tomorrow here: the entry carries the UTC date.
    testing_support::Clock().local = QDateTime(QDate(2024, 3, 1), QTime(1, 30));
    testing_support::Clock().utc = QDateTime(QDate(2024, 2, 29), QTime(22, 30));
    EnterHallOfFame(250, "Ann");
    EXPECT_EQ(testing_support::Sounds(), QStringList{"table.wav"});
    EXPECT_EQ(HallOfFameName(HiScoreTable.entries[0]), "Ann");
    EXPECT_EQ(HiScoreTable.entries[0].year, 2024);
    EXPECT_EQ(HiScoreTable.entries[0].month, 2);
    EXPECT_EQ(HiScoreTable.entries[0].day, 29);

    // Each 300 enters after the earlier 300s and above Ann's 250; the tenth pushes her from
    // position 9 to 10, outside the top ten.
    for (int i = 0; i < 10; ++i)
        EnterHallOfFame(300, "Bob");
    testing_support::Sounds().clear();
    EnterHallOfFame(300, "Late"); // ten 300s above: no place, no sound
    EXPECT_TRUE(testing_support::Sounds().isEmpty());
    // Ann's 250 still at position 10 shows that the refused 300 shifted nothing.
    EXPECT_EQ(HiScoreTable.entries[10].score, 250);
}

TEST_F(HallOfFameTest, ASaveWithNothingEnteredLeavesTheFileAlone)
{
    // With no file and nothing entered, the save succeeds without creating a file.
    EXPECT_TRUE(SaveHallOfFame());
    EXPECT_FALSE(QFile::exists("SolScore.bin"));

    const QByteArray file = withKey(plainTable({{"Ann", 100, 2020, 1, 1}}), [](int i) { return uint8_t(i); });
    ASSERT_TRUE(writeBytes("SolScore.bin", file));
    LoadHallOfFame();
    // A table loaded but not changed is not rewritten: the bytes, key included, stay exactly as
    // written.
    EXPECT_TRUE(SaveHallOfFame());
    EXPECT_EQ(readBytes("SolScore.bin"), file);
}

TEST_F(HallOfFameTest, EverySaveDrawsAFreshKey)
{
    std::vector<QByteArray> keys;
    for (int total : {100, 200}) {
        EnterHallOfFame(total, "Ann");
        ASSERT_TRUE(SaveHallOfFame());
        const QByteArray file = readBytes("SolScore.bin");
        ASSERT_EQ(file.size(), 1364);
        for (int i = 0; i < 682; ++i)
            ASSERT_LE(uint8_t(file[i]), 254) << i;
        EXPECT_EQ(decodeFile(file), tableBytes(HiScoreTable));
        keys.push_back(file.left(682));
    }
    EXPECT_NE(keys[0], keys[1]);
    EXPECT_EQ(scores(HiScoreTable).mid(0, 3), (QStringList{"Ann:200", "Ann:100", ":0"}));
    // Only the table file and its lock file remain, so saving leaves nothing else behind in the
    // directory.
    EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::Hidden),
              (QStringList{"SolScore.bin", "SolScore.lock"}));
}

TEST_F(HallOfFameTest, TwoCopiesKeepEachOthersTotals)
{
    // This copy starts from a file; another copy enters its own total and saves first.
    ASSERT_TRUE(writeBytes("SolScore.bin", withKey(plainTable({{"Old", 100, 2020, 1, 1}}, 7), [](int) { return uint8_t(0); })));
    LoadHallOfFame();
    // The file is replaced after this copy loaded it, with a total above and another key; the
    // entries must merge into this file, not into the table loaded before.
    ASSERT_TRUE(writeBytes("SolScore.bin", withKey(plainTable({{"Other", 500, 2024, 5, 5}, {"Old", 100, 2020, 1, 1}}, 7), [](int) { return uint8_t(3); })));
    // Each total that enters is saved at once, into the file as the other copy left it.
    EnterHallOfFame(300, "Me");
    EnterHallOfFame(50, "Me");

    const QByteArray plain = decodeFile(readBytes("SolScore.bin"));
    THiScoreTable saved;
    ReadHiScoreTable(plain.constData(), saved);
    EXPECT_EQ(scores(saved).mid(0, 5), (QStringList{"Other:500", "Me:300", "Old:100", "Me:50", ":0"}));
    EXPECT_EQ(saved.header, 7);
    EXPECT_EQ(saved.entries[1].year, 2001); // the date it was entered, from the clock
    // Entering again into the fresh table made no sound: the player heard it at the tour's end.
    EXPECT_EQ(testing_support::Sounds(), (QStringList{"table.wav", "table.wav"}));

    // The totals are saved once: a second save has nothing new to add.
    ASSERT_TRUE(writeBytes("SolScore.bin", withKey(plainTable({{"Third", 900, 2024, 5, 5}}), [](int) { return uint8_t(0); })));
    // Only totals entered since the last save are written, so with none pending the save keeps the
    // file the other copy wrote, as it is.
    EXPECT_TRUE(SaveHallOfFame());
    EXPECT_EQ(decodeFile(readBytes("SolScore.bin")), plainTable({{"Third", 900, 2024, 5, 5}}));
}

TEST_F(HallOfFameTest, AnUnreadableFileIsNotOverwritten)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> untouched;
    };
    // Each case makes a SolScore.bin that cannot be read as a file and tells how to check that it
    // is still there unchanged.
    const Case cases[] = {
        {"link loop", [] { ASSERT_TRUE(QFile::link("SolScore.bin", "SolScore.bin")); },
         [] { return QFileInfo("SolScore.bin").isSymLink(); }},
        {"folder", [] { ASSERT_TRUE(QDir().mkdir("SolScore.bin")); },
         [] { return QFileInfo("SolScore.bin").isDir(); }},
        // A named pipe must not hang the start or the end of the program.
        {"named pipe", [] { ASSERT_EQ(mkfifo("SolScore.bin", 0600), 0); },
         [] {
             struct stat st;
             // lstat looks at the entry itself without following links or opening the pipe.
             return lstat("SolScore.bin", &st) == 0 && S_ISFIFO(st.st_mode);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both removals run so each case starts with no entry of that name, whichever kind the
        // last case left.
        QFile::remove("SolScore.bin");
        QDir().rmdir("SolScore.bin");
        c.make();
        LoadHallOfFame();
        EXPECT_EQ(tableBytes(HiScoreTable), QByteArray(682, '\0'));
        EnterHallOfFame(300, "Me");
        // The save fails rather than replacing the link, folder or pipe.
        EXPECT_FALSE(SaveHallOfFame());
        EXPECT_TRUE(c.untouched());
    }
}
