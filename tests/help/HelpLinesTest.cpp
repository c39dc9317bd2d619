#include "help/HelpLines.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

struct LinesCase {
    const char* name;
    std::optional<std::string> bytes; // nullopt: no file at all
    std::vector<std::string> expected;
};

std::string repeat(char c, int n) { return std::string(std::size_t(n), c); }

class HelpLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(HelpLinesTest, FileGivesTheListedLines)
{
    const LinesCase& c = GetParam();
    const QString path = QDir(testing_support::WorkDir()).filePath("RULES.ENG");
    if (c.bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes->data(), qint64(c.bytes->size()));
    }
    EXPECT_EQ(ReadHelpLines(QFile::encodeName(path).toStdString()), c.expected);
}

const std::string letters120 = [] {
    std::string s;
    for (int i = 0; i < 120; ++i)
        s += char('A' + i % 26);
    return s;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLinesTest,
    ::testing::Values(
        LinesCase{"TwoLinesWithFinalNewline", "AB\nCD\n", {"AB", "CD", ""}},
        LinesCase{"TwoLinesWithoutFinalNewline", "AB\nCD", {"AB", "CD"}},
        LinesCase{"CrLfIsOneNewline", "AB\r\nCD\r\n", {"AB", "CD", ""}},
        LinesCase{"EmptyFile", "", {""}},
        LinesCase{"MissingFile", std::nullopt, {}},
        LinesCase{"LongLastLineLosesItsNinetyNinthByte", "X\n" + repeat('L', 150),
                  {"X", repeat('L', 98)}},
        LinesCase{"TabEndsTheLineAndStays", "A\tB\n", {"A\t", "B", ""}},
        LinesCase{"LongLineKeepsNinetyNineBytes", letters120 + "\nNext",
                  {letters120.substr(0, 99), "Next"}},
        LinesCase{"ExactlyNinetyNineBytes", repeat('N', 99) + "\n", {repeat('N', 99), ""}},
        LinesCase{"LineOfThousands", repeat('W', 5000) + "\nZ\n", {repeat('W', 99), "Z", ""}},
        // "Пасьянс" in code page 1251: bytes above 127 are ordinary characters.
        LinesCase{"CyrillicBytesStayAsStored", "\xCF\xE0\xF1\xFC\xFF\xED\xF1\n",
                  {"\xCF\xE0\xF1\xFC\xFF\xED\xF1", ""}},
        LinesCase{"ZeroByteCutsItsLine", std::string("AB\0CD\n", 6), {"AB", "CD", ""}},
        LinesCase{"LoneCarriageReturnStaysAsAControl", "A\rB", {"A\r", "B"}},
        LinesCase{"BinaryBytesNeverOverrun", std::string("\x01\x02\xFE\x1F", 4),
                  {"\x01", "\x02", "\xFE\x1F", ""}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// What may stand in a rule file's place: each gives the fallback at once (an empty list, or the
// first part of a file too large to be rules).
TEST(HelpLinesFile, HostileFilesGiveNoLinesOrOnlyTheirStart)
{
    ASSERT_EQ(mkfifo("PIPE.ENG", 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", "DEVICE.ENG"));
    {
        // Fifty megabytes of one long line after a short first one, taking no room on disk.
        QFile huge("HUGE.ENG");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("first\n");
        ASSERT_TRUE(huge.resize(50LL * 1024 * 1024));
    }
    EXPECT_TRUE(ReadHelpLines("PIPE.ENG").empty());
    EXPECT_TRUE(ReadHelpLines("DEVICE.ENG").empty());
    const std::vector<std::string> lines = ReadHelpLines("HUGE.ENG");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "first");
    // Only the first HelpFileMaxBytes were read: every zero byte after "first\n" ends a line of
    // its own, and the end of what was read one more.
    EXPECT_EQ(lines.size(), 1 + (HelpFileMaxBytes - 6) + 1);
}

TEST(HelpLinesFile, FolderInPlaceOfFileGivesNoLines)
{
    ASSERT_TRUE(QDir(testing_support::WorkDir()).mkdir("RULES.ENG"));
    EXPECT_TRUE(ReadHelpLines(
                    QFile::encodeName(QDir(testing_support::WorkDir()).filePath("RULES.ENG"))
                        .toStdString())
                    .empty());
}

} // namespace
