// The rule texts we ship: every "How to play" command finds its two files, the viewer shows
// every line whole, the English texts are plain ASCII, the Russian ones Cyrillic in code page
// 1251, and each text names its game and says how that game is won.

#include "core/Paths.h"
#include "core/Texts.h"
#include "help/HelpLines.h"
#include "help/TablorHelp.h"

#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct RuleTexts {
    const char* test;        // test name
    int command;             // the "How to play" command that opens the texts
    const char* english;     // file name in the data folder's HELP
    const char* russian;
    const char* englishGame; // the game's name as the text spells it
    const char* russianGame;
    const char* englishWin;  // the words that say when the game is won
    const char* russianWin;
};

const RuleTexts ruleTexts[] = {
    {"Pyramid", 1698, "PYRAMID.ENG", "PYRAMID.RUS", "Pyramid", "Пирамида",
     "won when all 52 cards have been removed", "выиграна, когда убраны все 52 карты"},
    {"Golf", 1706, "GOLF.ENG", "GOLF.RUS", "Golf", "Гольф",
     "won when all 52 cards are on the foundation", "выиграна, когда все 52 карты лежат на базе"},
    {"Klondike", 1705, "KLONDIKE.ENG", "KLONDIKE.RUS", "Klondike", "Косынка",
     "won when all 52 cards are on the foundations",
     "выиграна, когда все 52 карты лежат на базах"},
    {"Canfield", 1704, "CANFIELD.ENG", "CANFIELD.RUS", "Canfield", "Кэнфилд",
     "won when all 52 cards are on the foundations",
     "выиграна, когда все 52 карты лежат на базах"},
    {"Corners", 1703, "CORNERS.ENG", "CORNERS.RUS", "Corners", "Уголки",
     "won when each of the four corners holds 13 cards",
     "выиграна, когда в каждом из четырех углов по 13 карт"},
    {"Calculation", 1702, "CALC.ENG", "CALC.RUS", "Calculation", "Ряды",
     "won when every foundation ends with its King",
     "выиграна, когда каждая база заканчивается своим королем"},
    {"ThreeShuffles", 1701, "S3.ENG", "S3.RUS", "3 shuffles", "Три перетасовки",
     "won when all four foundations reach their Kings",
     "выиграна, когда все четыре базы дошли до королей"},
    {"Reno", 1700, "RENO.ENG", "RENO.RUS", "Reno", "Рено",
     "won when all 52 cards are on the foundations",
     "выиграна, когда все 52 карты лежат на базах"},
    {"TurkishKerchief", 1710, "TURK.ENG", "TURK.RUS", "Turkish kerchief", "Турецкий платок",
     "won when all 26 pairs are gone", "выиграна, когда сняты все 26 пар"},
    {"FreeCell", 1712, "FREECELL.ENG", "FREECELL.RUS", "FreeCell", "Свободная ячейка",
     "won when all 52 cards are on the foundations",
     "выиграна, когда все 52 карты лежат на базах"},
};

void PrintTo(const RuleTexts& r, std::ostream* os) { *os << r.test; }

QByteArray shippedBytes(const char* fileName)
{
    QFile f(testing_support::BuildDataDir() + QStringLiteral("/HELP/") + QLatin1String(fileName));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The file's lines as written, cut at each newline; a final newline leaves an empty last line,
// just as the viewer shows it.
std::vector<std::string> fileLines(const QByteArray& bytes)
{
    std::vector<std::string> lines(1);
    for (char c : bytes) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// Why bytes are not Russian text in code page 1251, or empty when they are. Only ASCII, the
// Russian alphabet and a few marks of Russian typography may appear, and most letters must be
// Cyrillic; a text saved as UTF-8 by mistake decodes into foreign letters and fails here.
QString russianProblem(const QByteArray& bytes)
{
    if (bytes.contains('\x98'))
        return QStringLiteral("byte 0x98 is not a character of code page 1251");
    const QString text = FromCp1251(bytes);
    const QString allowedMarks = QStringLiteral("«»—–№");
    int cyrillic = 0;
    int latin = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const bool russianLetter = (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
        if (russianLetter)
            ++cyrillic;
        else if (u < 0x80) {
            if (ch.isLetter())
                ++latin;
        } else if (!allowedMarks.contains(ch))
            return QStringLiteral("unexpected character U+%1 (is the file UTF-8?)")
                .arg(int(u), 4, 16, QLatin1Char('0'));
    }
    if (cyrillic < 4 * latin || cyrillic == 0)
        return QStringLiteral("only %1 Cyrillic letters against %2 Latin ones")
            .arg(cyrillic)
            .arg(latin);
    return {};
}

class RuleFilesTest : public ::testing::TestWithParam<RuleTexts> {};

TEST_P(RuleFilesTest, ViewerCommandOpensBothShippedFiles)
{
    const RuleTexts& r = GetParam();
    const RulesEntry* entry = FindRulesEntry(r.command);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(QString::fromUtf8(entry->englishFile), QStringLiteral(".\\HELP\\") + r.english);
    EXPECT_EQ(QString::fromUtf8(entry->russianFile), QStringLiteral(".\\HELP\\") + r.russian);
    for (const char* programName : {entry->englishFile, entry->russianFile}) {
        const QString found = FindDataFile(QString::fromUtf8(programName));
        EXPECT_FALSE(found.isEmpty()) << programName << " is not shipped";
    }
    EXPECT_FALSE(shippedBytes(r.english).isEmpty()) << r.english;
    EXPECT_FALSE(shippedBytes(r.russian).isEmpty()) << r.russian;
}

TEST_P(RuleFilesTest, ViewerShowsEveryLineWhole)
{
    const RuleTexts& r = GetParam();
    for (const char* name : {r.english, r.russian}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = shippedBytes(name);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.endsWith('\n')) << "the last line has no newline";
        const std::vector<std::string> lines = fileLines(bytes);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_LE(int(line.size()), HelpLineMax) << "line " << i + 1 << " is too long";
            for (const char c : line)
                EXPECT_GE(static_cast<unsigned char>(c), 32)
                    << "control byte " << int(c) << " (a tab?) in line " << i + 1;
        }
        // The viewer's own reader must give back exactly the lines as written: nothing cut,
        // nothing split.
        EXPECT_EQ(SplitHelpLines(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
                  lines);
    }
}

TEST_P(RuleFilesTest, EnglishTextIsPlainAscii)
{
    const QByteArray bytes = shippedBytes(GetParam().english);
    ASSERT_FALSE(bytes.isEmpty());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ASSERT_LT(static_cast<unsigned char>(bytes[i]), 0x80) << "non-ASCII byte at offset " << i;
}

TEST_P(RuleFilesTest, RussianTextIsCyrillicInCodePage1251)
{
    const QByteArray bytes = shippedBytes(GetParam().russian);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(russianProblem(bytes), QString());
}

TEST_P(RuleFilesTest, EachTextNamesItsGameAndHowItIsWon)
{
    const RuleTexts& r = GetParam();
    // Line breaks of the wrapping become plain spaces, so a phrase may run across lines.
    const QString english = QString::fromLatin1(shippedBytes(r.english)).simplified();
    const QString russian = FromCp1251(shippedBytes(r.russian)).simplified();
    EXPECT_TRUE(english.contains(QString::fromUtf8(r.englishGame), Qt::CaseInsensitive));
    EXPECT_TRUE(russian.contains(QString::fromUtf8(r.russianGame), Qt::CaseInsensitive));
    EXPECT_TRUE(english.contains(QString::fromUtf8(r.englishWin)))
        << r.english << " does not say: " << r.englishWin;
    EXPECT_TRUE(russian.contains(QString::fromUtf8(r.russianWin)))
        << r.russian << " does not say: " << r.russianWin;
}

INSTANTIATE_TEST_SUITE_P(Games, RuleFilesTest, ::testing::ValuesIn(ruleTexts),
                         [](const ::testing::TestParamInfo<RuleTexts>& info) {
                             return std::string(info.param.test);
                         });

// The Cyrillic check itself must tell a good code page 1251 text from the usual mistakes.
struct RussianCase {
    const char* name;
    QByteArray bytes;
    bool accepted;
};

void PrintTo(const RussianCase& c, std::ostream* os) { *os << c.name; }

class RussianCheckTest : public ::testing::TestWithParam<RussianCase> {};

TEST_P(RussianCheckTest, AcceptsOnlyCodePage1251Russian)
{
    const RussianCase& c = GetParam();
    const QString problem = russianProblem(c.bytes);
    EXPECT_EQ(problem.isEmpty(), c.accepted) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RussianCheckTest,
    ::testing::Values(
        RussianCase{"CodePage1251", *ToCp1251(QStringLiteral("Выиграна «52» — да.\n")), true},
        RussianCase{"Utf8", QStringLiteral("Партия выиграна.\n").toUtf8(), false},
        RussianCase{"UndefinedByte", QByteArray("\xcf\xe0\x98\xf2\xe8\xff\n"), false},
        RussianCase{"MostlyEnglish", *ToCp1251(QStringLiteral("The game is won: да.\n")), false},
        RussianCase{"ForeignCyrillic", *ToCp1251(QStringLiteral("Партія виграна.\n")), false}),
    [](const ::testing::TestParamInfo<RussianCase>& info) { return std::string(info.param.name); });

} // namespace
