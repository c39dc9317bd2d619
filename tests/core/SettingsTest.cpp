/*
 * Tests the Tablor.ini settings file in the working directory: the start-up and client loaders
 * that fill globals, IniFile::readInt parsing, and the WriteSetting and WriteSettingFlag edits.
 * The writes change only the matching key in [Main], with section and key matched ignoring case,
 * and leave every other byte as it was, including comments, other sections, line ends and damaged
 * content. The loaders bring odd values into range for the run but never rewrite them. writeFile
 * and readFile let each test set and check the file's exact bytes.
 */
#include "core/Settings.h"
#include "core/Sound.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Replaces the file with exactly these bytes; a failed ASSERT here returns only from this helper,
// so the calling test keeps running.
void writeFile(const QByteArray& bytes)
{
    QFile f("Tablor.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// Gives an empty array when the file can't be opened, so a missing file and an empty file look the
// same.
QByteArray readFile()
{
    QFile f("Tablor.ini");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(Settings, NoFileGivesEveryDefault)
{
    // Setting non-default values first proves that the loaders assigned each default rather than
    // leaving the globals as they were.
    RusInterface = 3;
    BackPicture = 1;
    SoundFlag = false;
    LoadStartupSettings(0x0419);
    LoadClientSettings();
    EXPECT_EQ(RusInterface, 0); // the system language counts only for stored values above 1
    EXPECT_EQ(BackPicture, 8);
    EXPECT_EQ(VictoryWaveCount, 5);
    EXPECT_TRUE(SoundFlag);
    EXPECT_TRUE(AutoPlay);
    EXPECT_TRUE(ShowIntro);
    EXPECT_EQ(CurrentWave, 0);
    EXPECT_EQ(FrameCount, 10);
    EXPECT_EQ(FrameDelay, 20);
    EXPECT_TRUE(UserDeckPath.isEmpty());
    EXPECT_FALSE(QFile::exists("Tablor.ini")) << "start-up wrote without a reason";
}

TEST(Settings, LanguageAboveOneIsTakenFromTheSystem)
{
    struct Case { int systemLanguage; int expected; QByteArray stored; };
    // With RusInterface=5 stored, 0x0419 gives 1 and the other two give 0. That result replaces
    // the 5 in the file, and the SoundFlag line is left untouched and still read.
    const Case cases[] = {{0x0419, 1, "1"}, {0x0409, 0, "0"}, {0x0407, 0, "0"}};
    for (const auto& c : cases) {
        writeFile("[Main]\nRusInterface=5\nSoundFlag=0\n");
        LoadStartupSettings(c.systemLanguage);
        EXPECT_EQ(RusInterface, c.expected);
        EXPECT_EQ(readFile(), "[Main]\nRusInterface=" + c.stored + "\nSoundFlag=0\n");
        EXPECT_FALSE(SoundFlag);
    }
}

TEST(Settings, ReadIntTakesTheLeadingNumberOrTheDefault)
{
    // The lower-case [main] and f are found as "Main", "MAIN" and "F". The leading digits are
    // taken, so 12abc gives 12; a leading blank or sign is accepted; text with no digits gives the
    // default; and a number too large saturates to INT_MAX.
    writeFile("[main]\nA=12abc\nB= -7\nC=abc\nD=\nE=+3\nf=99999999999\n");
    IniFile ini("Tablor.ini");
    EXPECT_EQ(ini.readInt("Main", "A", 1), 12);
    EXPECT_EQ(ini.readInt("Main", "B", 1), -7);
    EXPECT_EQ(ini.readInt("Main", "C", 1), 1);
    EXPECT_EQ(ini.readInt("Main", "D", 1), 1);
    EXPECT_EQ(ini.readInt("Main", "E", 1), 3);
    EXPECT_EQ(ini.readInt("MAIN", "F", 1), INT_MAX);
    EXPECT_EQ(ini.readInt("Main", "Missing", 4), 4);
    EXPECT_EQ(ini.readInt("Other", "A", 4), 4);
}

TEST(Settings, TextIsCutAndBackslashesStayAsTheyAre)
{
    const QString deck = "CARDS\\Name.CRD\\";
    WriteSetting("UserDeckPath", deck);
    LoadClientSettings();
    EXPECT_EQ(UserDeckPath, deck);
    EXPECT_EQ(readFile(), "[Main]\nUserDeckPath=CARDS\\Name.CRD\\\n");

    // The file holds 200 characters but is read back as its first 149.
    WriteSetting("UserDeckPath", QString(200, 'x'));
    LoadClientSettings();
    EXPECT_EQ(UserDeckPath, QString(149, 'x'));
}

TEST(Settings, WriteKeepsEveryOtherLine)
{
    // Every line ends in CRLF. SoundFlag under [Other] must not be touched, and the lower-case
    // soundflag under [Main] is the one replaced, taking the caller's spelling. The new FrameCount
    // goes after the section's last key, before the blank line.
    writeFile("; my comment\r\n[Other]\r\nSoundFlag=7\r\n\r\n[Main]\r\nAutoPlay=1\r\nsoundflag=1\r\n"
              "\r\n[Last]\r\nX=y\r\n");
    WriteSettingFlag("SoundFlag", false);
    WriteSetting("FrameCount", "12");
    EXPECT_EQ(readFile(), "; my comment\r\n[Other]\r\nSoundFlag=7\r\n\r\n[Main]\r\nAutoPlay=1\r\n"
                          "SoundFlag=0\r\nFrameCount=12\r\n\r\n[Last]\r\nX=y\r\n");
    EXPECT_EQ(ReadSettingInt("SoundFlag", 1), 0);
    EXPECT_EQ(IniFile("Tablor.ini").readInt("Other", "SoundFlag", 0), 7);
}

TEST(Settings, WriteAddsTheSectionWhenMissing)
{
    // The last line has no end, so the write adds one, then a blank line, then a new [Main]
    // section.
    writeFile("[Other]\nA=1");
    WriteSetting("BackPicture", "3");
    EXPECT_EQ(readFile(), "[Other]\nA=1\n\n[Main]\nBackPicture=3\n");
}

TEST(Settings, DamagedFileReadsDefaults)
{
    // The length 26 keeps the leading zero byte in the array. These bytes give no BackPicture
    // value, so the default 8 stands.
    writeFile(QByteArray("\x00\xff[Main\nBackPicture\n=5\n[Main]]\n", 26));
    LoadStartupSettings(0x0409);
    EXPECT_EQ(BackPicture, 8);
    WriteSetting("BackPicture", "2"); // never throws away what was there
    EXPECT_TRUE(readFile().startsWith(QByteArray("\x00\xff[Main", 7)));
    EXPECT_EQ(ReadSettingInt("BackPicture", 8), 2);
}

TEST(Settings, FailedWriteIsIgnored)
{
    QDir().mkdir("Tablor.ini"); // a folder in the way: the write cannot succeed
    WriteSettingFlag("SoundFlag", false);
    // The failed write is not reported, and reading falls back to the default 1.
    EXPECT_EQ(ReadSettingInt("SoundFlag", 1), 1);
}

// Values far outside what the program offers are brought into range for the run; the file keeps
// what it holds.
TEST(Settings, ClientValuesAreClampedForTheRunAndKeptInTheFile)
{
    struct Case {
        const char* key;
        const char* stored;
        int VictoryWaveCount;
        int expected;
        int* variable;
    };
    // FrameCount is held to 2..30. For FrameDelay, 0 gives 20 and anything above 200 gives 200.
    // CurrentWave is taken modulo the count with negatives wrapped upward: 12 gives 2, -1 gives 4,
    // and -2147483648 % 5 is -3, plus 5 gives 2. A count of 0 or less gives 0.
    const Case cases[] = {
        {"FrameCount", "10", 5, 10, &FrameCount},
        {"FrameCount", "1", 5, 2, &FrameCount},
        {"FrameCount", "-7", 5, 2, &FrameCount},
        {"FrameCount", "31", 5, 30, &FrameCount},
        {"FrameCount", "2147483647", 5, 30, &FrameCount},
        {"FrameDelay", "20", 5, 20, &FrameDelay},
        {"FrameDelay", "0", 5, 20, &FrameDelay},
        {"FrameDelay", "200", 5, 200, &FrameDelay},
        {"FrameDelay", "99999999999", 5, 200, &FrameDelay},
        {"CurrentWave", "4", 5, 4, &CurrentWave},
        {"CurrentWave", "5", 5, 0, &CurrentWave},
        {"CurrentWave", "12", 5, 2, &CurrentWave},
        {"CurrentWave", "-1", 5, 4, &CurrentWave},
        {"CurrentWave", "2147483647", 5, 2147483647 % 5, &CurrentWave},
        {"CurrentWave", "-2147483648", 5, 2, &CurrentWave},
        {"CurrentWave", "3", 0, 0, &CurrentWave},
        {"CurrentWave", "3", -4, 0, &CurrentWave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        VictoryWaveCount = c.VictoryWaveCount;
        const QByteArray file = QByteArray("[Main]\n") + c.key + "=" + c.stored + "\n";
        writeFile(file);
        LoadClientSettings();
        EXPECT_EQ(*c.variable, c.expected);
        EXPECT_EQ(readFile(), file);
    }
}

TEST(Settings, TheWaveAfterTheLastOneIsTheFirst)
{
    VictoryWaveCount = 5;
    // An index at or past the count, INT_MAX included, restarts at 0, as the last index 4 does.
    for (int stored : {4, 2147483647}) {
        SCOPED_TRACE(stored);
        CurrentWave = stored; // no overflow, whatever the index held
        PlayVictoryWave();
        EXPECT_EQ(CurrentWave, 0);
        EXPECT_EQ(ReadSettingInt("CurrentWave", -1), 0);
    }
}

// A file edited on different systems keeps every line end it has; only the value changes.
TEST(Settings, MixedLineEndsAreKeptByteForByte)
{
    struct Case {
        const char* what;
        QByteArray before, after;
    };
    // Each line keeps its own CRLF or LF, and a lone CR inside a value is not a line end. A
    // replaced last line with no end stays without one. A key added after an unended line gives
    // both lines CRLF, like the file's only existing end.
    const Case cases[] = {
        {"value replaced", "; a\r\n[Main]\nSoundFlag=1\r\nAutoPlay=1\n\r\n[X]\r\nY=z",
         "; a\r\n[Main]\nSoundFlag=0\r\nAutoPlay=1\n\r\n[X]\r\nY=z"},
        {"last line without its end", "[Main]\r\nAutoPlay=1\nSoundFlag=1",
         "[Main]\r\nAutoPlay=1\nSoundFlag=0"},
        {"key added after an unended line", "[Main]\r\nAutoPlay=1",
         "[Main]\r\nAutoPlay=1\r\nSoundFlag=0\r\n"},
        {"lone carriage returns stay", "[Main]\nA=\rB\nSoundFlag=1\n",
         "[Main]\nA=\rB\nSoundFlag=0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.before);
        WriteSettingFlag("SoundFlag", false);
        EXPECT_EQ(readFile(), c.after);
    }
}

// Opening a named pipe waits for a writer; a device may never end. Neither is a settings file.
TEST(Settings, OnlyAPlainFileIsRead)
{
    // A named pipe in place of the file must give the defaults without blocking on open.
    ASSERT_EQ(mkfifo("Tablor.ini", 0600), 0);
    LoadStartupSettings(0x0409);
    LoadClientSettings();
    EXPECT_EQ(BackPicture, 8);
    EXPECT_EQ(FrameCount, 10);
    EXPECT_EQ(ReadSettingText("UserDeckPath", "none", 149), "none");
    // QFile::link fails when the name already exists, so the pipe is removed first; a link to an
    // endless device must also give the default.
    QFile::remove("Tablor.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", "Tablor.ini"));
    EXPECT_EQ(ReadSettingInt("BackPicture", 8), 8);
}
