/*
 * Tests the text helpers. Tr picks the English or the Russian string by RusInterface, and ToCp1251
 * and FromCp1251 convert between QString and code page 1251 under a byte limit. ToCp1251 gives an
 * empty optional rather than dropping or cutting characters, Cp1251Problem gives a non-empty
 * result in the same cases, CutToCp1251Bytes shortens text to fit, and FromCp1251Field reads
 * fixed-width byte fields.
 */
#include "core/Settings.h"
#include "core/Texts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <iconv.h>

TEST(Texts, TrFollowsTheInterfaceLanguage)
{
    EXPECT_EQ(Tr("Score", "Счет"), "Score");
    RusInterface = 2; // any non-zero value is Russian
    EXPECT_EQ(Tr("Score", "Счет"), QString::fromUtf8("Счет"));
}

TEST(Texts, Cp1251RoundTrip)
{
    const QString name = QString::fromUtf8("Иван Ёлкин-№1");
    // These 13 characters take one byte each, well within the limit of 19.
    const auto bytes = ToCp1251(name, 19);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, QByteArray("\xC8\xE2\xE0\xED \xA8\xEB\xEA\xE8\xED-\xB9" "1"));
    EXPECT_EQ(FromCp1251(*bytes), name);
}

// Every byte decodes as the system's own converter decodes it, and every character that can be
// stored comes back as its byte; the one byte the code page leaves undefined shows as a
// replacement character.
TEST(Texts, EveryCp1251ByteDecodesAsTheSystemConverterDoes)
{
    // iconv turns each single byte into UTF-16LE; a byte it refuses counts as undefined in the
    // code page.
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    ASSERT_NE(cd, iconv_t(-1));
    for (int b = 0; b < 256; ++b) {
        char in = char(b);
        char16_t out = 0;
        char* inBuf = &in;
        char* outBuf = reinterpret_cast<char*>(&out);
        size_t inLeft = 1, outLeft = sizeof out;
        const bool defined = iconv(cd, &inBuf, &inLeft, &outBuf, &outLeft) != size_t(-1);
        const QString decoded = FromCp1251(QByteArray(1, char(b)));
        ASSERT_EQ(decoded.size(), 1) << b;
        EXPECT_EQ(decoded[0].unicode(), defined ? out : char16_t(0xFFFD)) << b;
        if (defined) {
            // Each defined byte must encode back to itself when the limit is 1.
            EXPECT_EQ(ToCp1251(decoded, 1), QByteArray(1, char(b))) << b;
        }
    }
    iconv_close(cd);
    EXPECT_EQ(FromCp1251(QByteArray("\x98")), QString(QChar(0xFFFD)));
}

TEST(Texts, TextThatDoesNotFitIsReportedNotMangled)
{
    // Characters outside the code page fail, and so do 20 bytes against a limit of 19, while
    // exactly 19 passes, so the limit is inclusive.
    EXPECT_FALSE(ToCp1251(QString::fromUtf8("日本"), 19).has_value());
    EXPECT_FALSE(ToCp1251(QString(20, 'a'), 19).has_value());
    EXPECT_TRUE(ToCp1251(QString(19, 'a'), 19).has_value());
    // Only the smiley fails here: the same text without it passes.
    EXPECT_FALSE(Cp1251Problem(QString::fromUtf8("€uro ☺"), 19).isEmpty());
    EXPECT_FALSE(Cp1251Problem(QString(10, 'b'), 9).isEmpty());
    EXPECT_TRUE(Cp1251Problem(QString::fromUtf8("€uro"), 19).isEmpty());
}

TEST(Texts, FieldsStopAtTheirZeroOrTheirWidth)
{
    const char field[6] = {'a', 'b', '\0', 'x', 'y', 'z'};
    // Reading stops at the first zero byte, or after the given width when there is none.
    EXPECT_EQ(FromCp1251Field(field, 6), "ab");
    const char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FromCp1251Field(full, 3), "abc");
}

TEST(Texts, CutCountsCodePageBytes)
{
    // Both names have nine letters, so with the space they take exactly 19 bytes and the cut falls
    // before the space ahead of the last name.
    EXPECT_EQ(CutToCp1251Bytes(QString::fromUtf8("Александр Сергеевич Пушкин"), 19),
              QString::fromUtf8("Александр Сергеевич"));
    EXPECT_EQ(CutToCp1251Bytes("abc", 9), "abc");
}
