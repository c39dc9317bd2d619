#include "club/RtfReader.h"

#include "TestSupport.h"
#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A run as the tests write it: text and the four marks that matter for reading.
struct ExpectedRun {
    const char* text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
};

void expectRuns(const RtfParagraph& p, const std::vector<ExpectedRun>& expected, const char* source)
{
    ASSERT_EQ(p.runs.size(), expected.size()) << source << " -> " << p.text().toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << source << " run " << i);
        const RtfRun& got = p.runs[i];
        EXPECT_EQ(got.text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(got.format.bold, expected[i].bold);
        EXPECT_EQ(got.format.italic, expected[i].italic);
        EXPECT_EQ(got.format.underline, expected[i].underline);
        EXPECT_EQ(got.format.halfPoints, expected[i].halfPoints);
    }
}

TEST(RtfReaderTest, CharacterFormattingFollowsControlWordsAndGroups)
{
    struct Case {
        const char* rtf;
        std::vector<ExpectedRun> runs;
    };
    const Case cases[] = {
        {R"({\rtf1 plain \b bold\b0  back})", {{"plain "}, {"bold", true}, {" back"}}},
        {R"({\rtf1 a {\i b {\ul c} d} e})",
         {{"a "}, {"b ", false, true}, {"c", false, true, true}, {" d", false, true}, {" e"}}},
        {R"({\rtf1\fs40 big\fs16 small})", {{"big", false, false, false, 40}, {"small", false, false, false, 16}}},
        {R"({\rtf1\b\i\ul all\plain  none})", {{"all", true, true, true}, {" none"}}},
        {R"({\rtf1\ul x\ulnone y\ulw z\ul0 w})", {{"x", false, false, true}, {"y"}, {"z", false, false, true}, {"w"}}},
        {R"({\rtf1\b1 on\b0 off})", {{"on", true}, {"off"}}},
        // A size beyond any sense is capped; none or zero means the default 12 points.
        {R"({\rtf1\fs99999999999 x\fs0 y})", {{"x", false, false, false, 3276}, {"y"}}},
        // An unknown control word (with or without a number) shows nothing and changes nothing.
        {R"({\rtf1\b a\zzunknown42 b\qqq c})", {{"abc", true}}},
    };
    for (const Case& c : cases) {
        const RtfDocument doc = ParseRtf(c.rtf);
        ASSERT_EQ(doc.paragraphs.size(), 1u) << c.rtf;
        expectRuns(doc.paragraphs[0], c.runs, c.rtf);
    }
}

TEST(RtfReaderTest, CharactersFromBytesUnicodeAndSymbols)
{
    struct Case {
        const char* rtf;
        const char* text; // UTF-8
    };
    const Case cases[] = {
        // Code page 1251 when the file names none.
        {R"({\rtf1 \'cf\'f0\'e8\'e2\'e5\'f2})", "Привет"},
        {R"({\rtf1\ansi\ansicpg1251 \'c0\'e1\'e2})", "Абв"},
        // The document's code page, and a Cyrillic font inside a Western document.
        {R"({\rtf1\ansi\ansicpg1252 caf\'e9})", "café"},
        {R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}})"
         R"(\f0 \'e9 \f1 \'e9})",
         "é й"},
        // \uN with its stand-in characters skipped, \ucN changing their number, negative N.
        {R"({\rtf1 \u1055?\u1088?\u1080?})", "При"},
        {R"({\rtf1\uc2 \u1046\'3f\'3f!})", "Ж!"},
        {R"({\rtf1\uc0 \u1046!})", "Ж!"},
        {R"({\rtf1 \u-4064?})", "\xEF\x80\xA0"},       // U+F020
        {R"({\rtf1 {\uc3 \u1046 abc}d})", "Жd"},        // \uc is scoped to its group
        {R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {R"({\rtf1 x\~y\-z\tab w})", "x\xC2\xA0yz\tw"},
        {R"({\rtf1 \lquote q\rquote  \ldblquote d\rdblquote  \emdash\endash\bullet})",
         "‘q’ “d” —–•"},
        // Line breaks in the file are not text.
        {"{\\rtf1 one\r\ntwo\nthree}", "onetwothree"},
        // List bullets in symbol fonts become real bullets; other symbol glyphs keep the
        // private-use characters they are known by.
        {R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}{\f2\fnil\fcharset2 Wingdings;}})"
         R"({\f1 \'b7}{\f2 \'a7\'fc}{\f1 \'41}\f0 x})",
         "\u2022\u25AA\u2714\uF041x"},
        // Table cells are kept apart, rows are paragraphs.
        {R"({\rtf1\trowd\cellx1000\cellx2000\intbl a\cell b\cell\row next})", "a\tb\t\nnext"},
    };
    for (const Case& c : cases) {
        const RtfDocument doc = ParseRtf(c.rtf);
        EXPECT_EQ(doc.text(), QString::fromUtf8(c.text)) << c.rtf;
    }
}

TEST(RtfReaderTest, DestinationsThatShowNothingAreSkipped)
{
    const char* cases[] = {
        R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Courier;}}{\colortbl;\red255\green0\blue0;}shown})",
        R"({\rtf1{\stylesheet{\s0 Normal;}{\s1 Heading;}}shown})",
        R"({\rtf1{\info{\title T}{\author A}{\creatim\yr2001}}shown})",
        R"({\rtf1{\*\generator Writer 1.0;}{\*\unheard of {nested} text}shown})",
        R"({\rtf1{\pict\pngblip 89504e470d0a1a0a}shown})",
        R"({\rtf1{\header page head}{\footer page foot}shown})",
        R"({\rtf1 sh{\field{\*\fldinst HYPERLINK "x"}{\fldrslt ow}}n})",
        R"({\rtf1 sho\bin3 {}}wn})",
    };
    for (const char* rtf : cases)
        EXPECT_EQ(ParseRtf(rtf).text(), QStringLiteral("shown")) << rtf;
}

TEST(RtfReaderTest, ParagraphsKeepTheirAlignment)
{
    const RtfDocument doc = ParseRtf(
        R"({\rtf1\qc centred\par still centred\par\pard left\par\qr right\par\qj just\line next\par})");
    ASSERT_EQ(doc.paragraphs.size(), 5u);
    const RtfAlignment expected[] = {RtfAlignment::Center, RtfAlignment::Center,
                                     RtfAlignment::Left, RtfAlignment::Right,
                                     RtfAlignment::Justify};
    for (size_t i = 0; i < doc.paragraphs.size(); ++i)
        EXPECT_EQ(doc.paragraphs[i].alignment, expected[i]) << i;
    EXPECT_EQ(doc.paragraphs[0].text(), "centred");
    EXPECT_EQ(doc.paragraphs[4].text(), QString("just") + QChar(0x2028) + "next");

    // Empty paragraphs stay: they are the blank lines of the text.
    const RtfDocument blank = ParseRtf(R"({\rtf1 a\par\par b\par})");
    EXPECT_EQ(blank.text(), "a\n\nb");
}

TEST(RtfReaderTest, ParagraphIndentsAndSpacingLastUntilPard)
{
    const RtfDocument doc = ParseRtf(
        R"({\rtf1\li200\fi-200\sb120\sa60 bullet\par second\par\pard plain\par\ri300\li99999999 wide\par})");
    struct Expected {
        const char* text;
        int left, right, first, before, after;
    };
    const Expected expected[] = {
        {"bullet", 200, 0, -200, 120, 60},
        {"second", 200, 0, -200, 120, 60}, // paragraph marks keep the paragraph's format
        {"plain", 0, 0, 0, 0, 0},
        {"wide", 20000, 300, 0, 0, 0},     // a damaged length is held to a sane one
    };
    ASSERT_EQ(doc.paragraphs.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text);
        const RtfParagraph& p = doc.paragraphs[i];
        EXPECT_EQ(p.text(), expected[i].text);
        EXPECT_EQ(p.leftIndent, expected[i].left);
        EXPECT_EQ(p.rightIndent, expected[i].right);
        EXPECT_EQ(p.firstIndent, expected[i].first);
        EXPECT_EQ(p.spaceBefore, expected[i].before);
        EXPECT_EQ(p.spaceAfter, expected[i].after);
    }

    // Rendered at 15 twips to the pixel.
    QTextDocument rendered;
    RenderRtf(doc, rendered);
    const QTextBlockFormat first = rendered.firstBlock().blockFormat();
    EXPECT_DOUBLE_EQ(first.leftMargin(), 200 / 15.0);
    EXPECT_DOUBLE_EQ(first.textIndent(), -200 / 15.0);
    EXPECT_DOUBLE_EQ(first.topMargin(), 8.0);
    EXPECT_DOUBLE_EQ(first.bottomMargin(), 4.0);
    EXPECT_DOUBLE_EQ(rendered.findBlockByNumber(2).blockFormat().leftMargin(), 0.0);
}

TEST(RtfReaderTest, FontFacesComeFromTheFontTable)
{
    const RtfDocument doc = ParseRtf(
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset204 Arial;}{\f1\fmodern Courier New;})"
        R"({\f2\froman{\*\panose 02020603050405020304}Times New Roman;}{\f3\fnil\fcharset204 \'cc\'ee\'e9;}})"
        R"(sans \f1 mono\f2  serif\f3  own\f9  unknown})");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    struct Expected {
        const char* text;
        const char* family;
        RtfFontKind kind;
    };
    const Expected expected[] = {
        {"sans ", "Arial", RtfFontKind::Sans},
        {"mono", "Courier New", RtfFontKind::Mono},
        {" serif", "Times New Roman", RtfFontKind::Serif},
        {" own", "Мой", RtfFontKind::Any},
        {" unknown", "", RtfFontKind::Any}, // a font not in the table: the target's own font
    };
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(runs[i].format.family, QString::fromUtf8(expected[i].family));
        EXPECT_EQ(runs[i].format.kind, expected[i].kind);
    }

    QTextDocument rendered;
    RenderRtf(doc, rendered);
    QTextCursor c(rendered.firstBlock());
    c.setPosition(7); // inside "mono"
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_EQ(c.charFormat().fontStyleHint(), QFont::TypeWriter);
}

// A font table entry's \falt names the face to use where its own is missing. Only installed faces
// are handed on, the entry's own first; with neither here the entry's name is kept, so that the
// system puts a like face in its place.
TEST(RtfReaderTest, FontAlternateStandsInForAMissingFace)
{
    QString here;
    for (const QString& family : QFontDatabase::families())
        if (!family.isEmpty() && family.toLatin1() == family.toUtf8()
            && !family.contains(QRegularExpression(R"([;{}\\])"))) {
            here = family;
            break;
        }
    ASSERT_FALSE(here.isEmpty()) << "no installed font to test with";
    const QString missing = "Tablora No Such Face";
    ASSERT_FALSE(QFontDatabase::families().contains(missing, Qt::CaseInsensitive));
    const QString rtf = QString(R"({\rtf1{\fonttbl{\f0\fswiss %1{\*\falt %2};}{\f1\fswiss %2{\*\falt %1};})"
                                R"({\f2\fswiss %1;}}\f0 a\f1 b\f2 c})")
                            .arg(missing, here);
    const RtfDocument doc = ParseRtf(rtf.toLatin1());
    EXPECT_EQ(doc.text(), "abc"); // the alternate's name is no text
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].format.family, missing);
    EXPECT_EQ(runs[0].format.alternate, here);
    EXPECT_EQ(runs[2].format.alternate, QString());

    QTextDocument rendered;
    RenderRtf(doc, rendered);
    const struct {
        int position;
        QStringList faces;
    } cases[] = {{1, {here}}, {2, {here}}, {3, {missing}}};
    for (const auto& c : cases) {
        QTextCursor cursor(&rendered);
        cursor.setPosition(c.position);
        EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), c.faces) << c.position;
        EXPECT_EQ(cursor.charFormat().fontStyleHint(), QFont::SansSerif) << c.position;
    }
}

TEST(RtfReaderTest, ColoursComeFromTheColourTable)
{
    const RtfDocument doc = ParseRtf(
        R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;}\cf1 red\cf2 navy\cf0 auto\cf9 bad})");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "red");
    EXPECT_EQ(runs[0].format.color, QColor(255, 0, 0));
    EXPECT_EQ(runs[1].format.color, QColor(0, 0, 128));
    EXPECT_EQ(runs[2].text, "autobad"); // index 0 and unknown indexes: the automatic colour
    EXPECT_FALSE(runs[2].format.color.isValid());
}

TEST(RtfReaderTest, DamagedInputIsReadAsFarAsItGoes)
{
    struct Case {
        QByteArray rtf;
        const char* text;
    };
    const Case cases[] = {
        {R"({\rtf1 open {\b group never closed)", "open group never closed"},
        {R"({\rtf1 stray}} brace})", "stray brace"},
        {R"({\rtf1 cut \'c)", "cut "},
        {R"({\rtf1 cut\)", "cut"},
        // Numbers out of every range: the size is capped, a character beyond 16 bits is dropped
        // (and its stand-in still is); the space after each number only ends the control word.
        {R"({\rtf1 huge\fs99999999999999 n\u99999999999 x})", "hugen"},
        // Control bytes are not text.
        {QByteArray("{\\rtf1 nul\0by\x01te}", 17), "nulbyte"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRtf(c.rtf).text(), QString::fromUtf8(c.text)) << c.rtf.toStdString();
}

// Random mixes of the reader's own tokens, damaged ones included: whatever comes, the text it
// gives holds no control characters but tabs and paragraph breaks, and it renders.
TEST(RtfReaderTest, RandomTokenSoupReadsSafely)
{
    const char* tokens[] = {"{", "}", "{\\*", "\\b", "\\b0", "\\i", "\\ul", "\\fs-4", "\\fs99999",
                            "\\u-5", "\\u70000", "\\uc9", "\\uc", "\\'ff", "\\'0", "\\'", "\\",
                            "\\bin5 ", "\\bin-3", "\\bin999999999", "\\fonttbl", "\\colortbl",
                            "\\red300;", ";", "\\f7", "\\fcharset2", "\\cf99", "\\par", "\\line",
                            "\\~", "\\cell", "\\row", "\\li-99999", "text ", "\xcf\xf0", "\r\n",
                            "\x01", "\\pict", "\\listtext", "\\tab", "\\'01", "\\'1f", "\\u7 ", "\\u0 "};
    uint32_t x = 20240601;
    auto next = [&x] { return (x = x * 1103515245u + 12345u) >> 8; };
    for (int round = 0; round < 500; ++round) {
        QByteArray data = "{\\rtf1 ";
        const int length = int(next() % 60);
        for (int i = 0; i < length; ++i)
            data += tokens[next() % std::size(tokens)];
        const RtfDocument doc = ParseRtf(data);
        const QString text = doc.text();
        for (QChar c : text)
            ASSERT_TRUE(c.unicode() >= 0x20 || c == '\t' || c == '\n')
                << "control " << int(c.unicode()) << " from " << data.toStdString();
        QTextDocument rendered;
        RenderRtf(doc, rendered);
        EXPECT_EQ(rendered.blockCount(), std::max<int>(1, int(doc.paragraphs.size())))
            << data.toStdString();
    }
}

TEST(RtfReaderTest, TextThatIsNotRichTextIsShownAsLines)
{
    EXPECT_EQ(ParseRtf("first line\r\nsecond\n").text(), "first line\nsecond");
    EXPECT_EQ(ParseRtf("Привет").text(), "Привет");                 // UTF-8
    EXPECT_EQ(ParseRtf("\xcf\xf0\xe8\xe2\xe5\xf2").text(), "Привет"); // code page 1251
}

TEST(RtfReaderTest, RenderedDocumentCarriesTheFormats)
{
    QTextDocument doc;
    doc.setPlainText("old text");
    RenderRtf(ParseRtf(R"({\rtf1{\colortbl;\red200\green0\blue0;}\qc\b\fs32 Title\par\pard\b0 plain \i it\i0\cf1  red\par})"),
              doc);
    ASSERT_EQ(doc.blockCount(), 2);
    const QTextBlock title = doc.firstBlock();
    EXPECT_EQ(title.text(), "Title");
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QTextCursor c(title);
    c.setPosition(title.position() + 1);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 16.0);

    const QTextBlock body = title.next();
    EXPECT_EQ(body.text(), "plain it red");
    EXPECT_EQ(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    c.setPosition(body.position() + 8); // inside "it"
    EXPECT_TRUE(c.charFormat().fontItalic());
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(body.position() + 11); // inside "red"
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(200, 0, 0));
    EXPECT_FALSE(c.charFormat().fontItalic());
}

TEST(RtfReaderTest, NoPlainFileLeavesTheDocumentAsItWas)
{
    QTextDocument doc;
    doc.setPlainText("kept");
    EXPECT_FALSE(LoadRtfFile("no-such.rtf", doc));
    EXPECT_FALSE(LoadRtfFile(QString(), doc));
    // Neither a folder nor a named pipe (whose open would wait for a writer) is a help text.
    ASSERT_TRUE(QDir().mkdir("folder.rtf"));
    EXPECT_FALSE(LoadRtfFile("folder.rtf", doc));
    ASSERT_EQ(mkfifo("pipe.rtf", 0600), 0);
    EXPECT_FALSE(LoadRtfFile("pipe.rtf", doc));
    EXPECT_EQ(doc.toPlainText(), "kept");
}

// Groups nested deeper than any document needs cost no memory of their own, and the formats of
// the groups around them still come back in the right places.
TEST(RtfReaderTest, DeepNestingIsCappedAndStillClosesRight)
{
    for (int depth : {RtfMaxGroupDepth - 1, RtfMaxGroupDepth + 1, 1000000}) {
        SCOPED_TRACE(depth);
        const QByteArray rtf = "{\\rtf1 {\\i before}" + QByteArray(depth, '{') + "\\b deep"
                             + QByteArray(depth, '}') + " after}";
        const RtfDocument doc = ParseRtf(rtf);
        ASSERT_EQ(doc.paragraphs.size(), 1u);
        const std::vector<RtfRun>& runs = doc.paragraphs[0].runs;
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].text, "before");
        EXPECT_TRUE(runs[0].format.italic);
        EXPECT_EQ(runs[1].text, "deep");
        EXPECT_TRUE(runs[1].format.bold);
        EXPECT_FALSE(runs[1].format.italic);
        EXPECT_EQ(runs[2].text, " after");
        EXPECT_FALSE(runs[2].format.bold);
    }
}

// Many short runs of changing format (the pattern that made the layout slow) all arrive, each
// with its format. How long it takes is measured by the benchmarks.
TEST(RtfReaderTest, ManyAlternatingRunsRenderWhole)
{
    QByteArray rtf = "{\\rtf1 ";
    constexpr int Runs = 4000;
    for (int i = 0; i < Runs; ++i)
        rtf += i % 2 ? "{\\i y}" : "{\\b x}";
    rtf += "}";
    QTextDocument doc;
    RenderRtf(ParseRtf(rtf), doc);
    const QString text = doc.toPlainText();
    ASSERT_EQ(text.size(), Runs);
    QTextCursor cursor(&doc);
    for (int at : {1, 2, Runs - 1, Runs}) {
        cursor.setPosition(at);
        const QTextCharFormat f = cursor.charFormat(); // the format of the character before
        EXPECT_EQ(f.fontWeight() == QFont::Bold, at % 2 == 1) << at;
        EXPECT_EQ(f.fontItalic(), at % 2 == 0) << at;
    }
}

TEST(RtfReaderTest, AHugeHelpFileIsReadOnlyAsFarAsAHelpTextGoes)
{
    QFile huge("huge.rtf");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("{\\rtf1 start");
    ASSERT_TRUE(huge.resize(50LL * 1024 * 1024));
    huge.close();
    QByteArray bytes;
    ASSERT_TRUE(ReadRtfFile("huge.rtf", bytes));
    EXPECT_EQ(bytes.size(), RtfFileMaxBytes);
    QTextDocument doc;
    ASSERT_TRUE(LoadRtfFile("huge.rtf", doc));
    EXPECT_TRUE(doc.toPlainText().startsWith("start"));
}

// The login help shipped with the program reads as formatted text in its language, with no
// control words leaking into what is shown.
TEST(RtfReaderTest, ShippedLoginHelpReadsCleanly)
{
    struct Case {
        const char* file;
        const char* mustContain;
    };
    const Case cases[] = {
        {"help\\LoginEng.rtf", "You in our club for the first time?"},
        {"help\\LoginRus.rtf", "Вы впервые в нашем клубе?"},
    };
    for (const Case& c : cases) {
        QFile f(ResolveName(c.file, testing_support::BuildDataDir()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file;
        const RtfDocument doc = ParseRtf(f.readAll());
        const QString text = doc.text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.mustContain))) << c.file;
        EXPECT_FALSE(text.contains('\\')) << c.file;
        EXPECT_FALSE(text.contains('{')) << c.file;
        EXPECT_FALSE(text.contains(QChar(0xFFFD))) << c.file;
        // Headings and the names of buttons stand out by their colour.
        bool anyColoured = false;
        for (const RtfParagraph& p : doc.paragraphs)
            for (const RtfRun& r : p.runs)
                anyColoured = anyColoured || r.format.color.isValid();
        EXPECT_TRUE(anyColoured) << c.file;
    }
}

} // namespace
