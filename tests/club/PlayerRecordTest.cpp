/*
 * Checks the byte layout of a player record and the helpers around it: reading and writing a raw
 * record, the name and password fields with their code page 1251 encoding, and the clamping of
 * damaged statistics blocks. Raw records come from the ClubTestBytes helpers, are read with
 * ReadPlayerRecord and are written back into a buffer that must match byte for byte.
 */
#include "club/PlayerRecord.h"
#include "ClubTestBytes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <memory>

using namespace club_bytes;

namespace {

// ReadPlayerRecord gets only a pointer, with no length, so the bytes must hold a whole record; the
// record itself is large, so it lives on the heap.
std::unique_ptr<PlayerRecord> readRecord(const QByteArray& bytes)
{
    auto r = std::make_unique<PlayerRecord>();
    ReadPlayerRecord(bytes.constData(), *r);
    return r;
}

QByteArray writeRecord(const PlayerRecord& r)
{
    // The buffer starts as 0x55 bytes, so any byte WritePlayerRecord leaves unwritten would spoil
    // the byte-for-byte comparison.
    QByteArray out(84295, '\x55');
    WritePlayerRecord(r, out.data());
    return out;
}

// Raw bits, so -0.0f can be told from 0.0f, which == treats as equal.
uint32_t bitsOf(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

} // namespace

TEST(PlayerRecordLayout, FieldsSitAtTheirOffsets)
{
    QByteArray b = plainRecord("Ann", "pw");
    // Tour block at 31: counters, ring index, the newest entry.
    putF32(b, 31, 3.0f);
    putF32(b, 35, 1.0f);
    putF32(b, 39, 123.5f);
    putF32(b, 43, 1.0f);
    putF32(b, 47, 2.0f);
    // nextSlot follows the five floats (31 to 50); the results ring starts at 53 with 14 bytes per
    // entry, so results[2] begins at 81 and its second at 93.
    putI16(b, 51, 3);
    putI16(b, 53 + 2 * 14, 410);            // results[2].score
    putI16(b, 53 + 2 * 14 + 2, 2023);       // results[2].year
    putI16(b, 53 + 2 * 14 + 12, 59);        // results[2].second
    // The tour block runs from 31 to 7052, 7022 bytes, so the small tour block starts at 7053,
    // with nextSlot again 20 bytes in.
    putF32(b, 7053, 9.0f);                   // smallTourStats.gamesPlayed
    putI16(b, 7053 + 20, 9);                 // smallTourStats.nextSlot
    // The game blocks follow at 14075, each 7022 bytes; averageScore is the third float, 8 bytes
    // in.
    putF32(b, 14075 + 4 * 7022 + 8, 41.25f); // gameStats[4].averageScore
    // gameStats[9] ends at 14075 + 10 * 7022 = 84295, the record's end, so the last entry's score
    // sits 14 bytes before it.
    putI16(b, 84295 - 14, -7);               // gameStats[9].results[499].score
    putI16(b, 84295 - 2, 31);                // gameStats[9].results[499].second

    const auto r = readRecord(b);
    EXPECT_EQ(PlayerNameBytes(*r), "Ann");
    EXPECT_TRUE(PasswordMatches(*r, "pw"));
    EXPECT_EQ(r->tourStats.gamesPlayed, 3.0f);
    EXPECT_EQ(r->tourStats.gamesWon, 1.0f);
    EXPECT_EQ(r->tourStats.averageScore, 123.5f);
    EXPECT_EQ(r->tourStats.currentStreak, 1.0f);
    EXPECT_EQ(r->tourStats.bestStreak, 2.0f);
    EXPECT_EQ(r->tourStats.nextSlot, 3);
    EXPECT_EQ(r->tourStats.results[2].score, 410);
    EXPECT_EQ(r->tourStats.results[2].year, 2023);
    EXPECT_EQ(r->tourStats.results[2].second, 59);
    EXPECT_EQ(r->smallTourStats.gamesPlayed, 9.0f);
    EXPECT_EQ(r->smallTourStats.nextSlot, 9);
    EXPECT_EQ(r->gameStats[4].averageScore, 41.25f);
    EXPECT_EQ(r->gameStats[9].results[499].score, -7);
    EXPECT_EQ(r->gameStats[9].results[499].second, 31);

    // Written back, the record is the same bytes, every one of them.
    EXPECT_EQ(writeRecord(*r), b);
}

TEST(PlayerRecordLayout, EveryByteRoundTrips)
{
    // A record of arbitrary bytes (odd floats, NaN patterns, names without terminators) reads
    // and writes back unchanged.
    QByteArray b(84295, '\0');
    // A fixed linear congruential sequence seeded with 7 gives the same bytes on every run; each
    // record byte is its top byte.
    uint32_t x = 7;
    for (char& c : b)
        c = char((x = x * 1664525u + 1013904223u) >> 24);
    EXPECT_EQ(writeRecord(*readRecord(b)), b);
}

TEST(PlayerRecordNames, FieldsStopAtTheirOwnWidth)
{
    // A damaged name fills all 20 bytes; the password follows it directly in the file.
    QByteArray b = plainRecord(QByteArray(20, 'N'), "secret");
    // The name must stop at 20 bytes with no zero to end it, leaving the password at offset 20
    // intact.
    const auto r = readRecord(b);
    EXPECT_EQ(PlayerNameBytes(*r), QByteArray(20, 'N'));
    EXPECT_EQ(PlayerName(*r), QString(20, 'N'));
    EXPECT_TRUE(PasswordMatches(*r, "secret"));

    // A password without its terminator is compared over its 11 bytes and no further.
    b = plainRecord("Bob", "12345678901");
    // Overwrites the byte just past the 11-byte password field (20 to 30), so a comparison reading
    // one byte further would see the X.
    b[31] = 'X'; // the first byte of the tour block
    const auto full = readRecord(b);
    EXPECT_TRUE(PasswordMatches(*full, "12345678901"));
    EXPECT_FALSE(PasswordMatches(*full, "12345678901X"));
}

TEST(PlayerRecordNames, NamesDecodeFromCodePage1251)
{
    const auto r = readRecord(plainRecord("\xC8\xE2\xE0\xED \xA8\xEB\xEA\xE8\xED"));
    EXPECT_EQ(PlayerName(*r), QString::fromUtf8("Иван Ёлкин"));
}

TEST(PlayerRecordNames, PasswordMatching)
{
    struct Case { QByteArray stored; QByteArray typed; bool match; };
    // Matching is exact and case sensitive: a prefix or an extension never matches, and an empty
    // stored password matches only empty input; nine bytes is the longest the setter stores.
    const Case cases[] = {
        {"", "", true},
        {"", "a", false},
        {"abc", "abc", true},
        {"abc", "ABC", false},
        {"abc", "ab", false},
        {"abc", "abcd", false},
        {"123456789", "123456789", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " / " + c.typed.toStdString());
        const auto r = readRecord(plainRecord("P", c.stored));
        EXPECT_EQ(PasswordMatches(*r, c.typed), c.match);
    }
}

TEST(PlayerRecordNames, SettersFillTheFieldAndCut)
{
    // Fields full of z and y show that the setters zero every byte they do not fill.
    auto r = readRecord(plainRecord(QByteArray(20, 'z'), QByteArray(11, 'y')));
    SetPlayerName(*r, "Kim");
    // Thirteen bytes given, nine kept: 012345678, then two zero bytes.
    SetPassword(*r, "0123456789ABC");
    QByteArray b = writeRecord(*r);
    EXPECT_EQ(b.left(20), QByteArray("Kim").leftJustified(20, '\0'));
    EXPECT_EQ(b.mid(20, 11), QByteArray("012345678").leftJustified(11, '\0'));

    // Twenty-five bytes are cut to 19, so the last name byte stays a terminator.
    SetPlayerName(*r, QByteArray(25, 'L'));
    SetPassword(*r, QByteArray("ab\0cd", 5)); // stops at the zero
    b = writeRecord(*r);
    EXPECT_EQ(b.left(20), QByteArray(19, 'L') + '\0');
    EXPECT_EQ(b.mid(20, 11), QByteArray("ab").leftJustified(11, '\0'));
}

TEST(PlayerRecordNames, ScreenTextThatDoesNotFitIsRefused)
{
    struct Case { const char* utf8; bool isPassword; const char* cp1251; };
    // cp1251 null: refused.
    const Case cases[] = {
        {"Anna", false, "Anna"},
        {"Александр Сергеевич", false, "\xC0\xEB\xE5\xEA\xF1\xE0\xED\xE4\xF0 \xD1\xE5\xF0\xE3\xE5\xE5\xE2\xE8\xF7"},
        {"Александр Сергеевичъ", false, nullptr},   // 20 bytes
        {"«Ас» №5", false, "\xAB\xC0\xF1\xBB \xB9" "5"},
        {"José", false, nullptr},                  // no é in the Cyrillic code page
        {"李小龍", false, nullptr},
        {"smile ☺", false, nullptr},
        {"", true, ""},
        {"парольчик", true, "\xEF\xE0\xF0\xEE\xEB\xFC\xF7\xE8\xEA"},
        {"парольчики", true, nullptr},             // 10 bytes
        {"€uro", true, "\x88uro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const QString text = QString::fromUtf8(c.utf8);
        // Encoding and problem text must agree: bytes with an empty message, or no bytes with a
        // message; names over 19 bytes and passwords over 9 are refused.
        const auto encoded = c.isPassword ? EncodePassword(text) : EncodePlayerName(text);
        const QString problem = c.isPassword ? PasswordProblem(text) : PlayerNameProblem(text);
        if (c.cp1251) {
            ASSERT_TRUE(encoded.has_value());
            EXPECT_EQ(*encoded, QByteArray(c.cp1251));
            EXPECT_TRUE(problem.isEmpty());
        } else {
            EXPECT_FALSE(encoded.has_value());
            EXPECT_FALSE(problem.isEmpty());
        }
    }
    // A zero character would end the stored text early.
    const QString withZero = QString("ab") + QChar(0) + "c";
    EXPECT_FALSE(EncodePlayerName(withZero).has_value());
    EXPECT_FALSE(PlayerNameProblem(withZero).isEmpty());
}

TEST(PlayerRecordSanitize, DamagedCountersArePulledIntoRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float played, won, average, current, best;
        int16_t slot;
        float wantPlayed, wantWon, wantAverage, wantCurrent, wantBest;
        int16_t wantSlot;
    };
    // NaN or negative counts become 0, infinite or huge ones 16777216; wins stay within 0 and the
    // games played; a slot outside the 500-entry ring becomes 0; a non-finite average becomes 0
    // and one above 32767 becomes 32767; bad streaks become 0.
    const Case cases[] = {
        {"slot past the ring", 3, 1, 20, 0, 1, 500, 3, 1, 20, 0, 1, 0},
        {"negative slot", 3, 1, 20, 0, 1, -2, 3, 1, 20, 0, 1, 0},
        {"NaN count", nan, 1, 20, 0, 1, 0, 0, 0, 20, 0, 1, 0},
        {"negative count", -5, 0, 20, 0, 1, 0, 0, 0, 20, 0, 1, 0},
        {"infinite count", inf, 2, 20, 0, 1, 4, 16777216.0f, 2, 20, 0, 1, 4},
        {"huge count", 3e38f, 2, 20, 0, 1, 4, 16777216.0f, 2, 20, 0, 1, 4},
        {"more wins than games", 4, 9, 20, 0, 1, 4, 4, 4, 20, 0, 1, 4},
        {"NaN wins", 4, nan, 20, 0, 1, 4, 4, 0, 20, 0, 1, 4},
        {"NaN average", 4, 1, nan, 0, 1, 4, 4, 1, 0, 0, 1, 4},
        {"infinite average", 4, 1, -inf, 0, 1, 4, 4, 1, 0, 0, 1, 4},
        {"huge average", 4, 1, 1e20f, 0, 1, 4, 4, 1, 32767, 0, 1, 4},
        {"bad streaks", 4, 1, 20, nan, -inf, 4, 4, 1, 20, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<GameStatistics>();
        // Zeroing the whole block first fixes the results ring, so only the fields a case sets
        // differ between cases.
        std::memset(s.get(), 0, sizeof *s);
        s->gamesPlayed = c.played;
        s->gamesWon = c.won;
        s->averageScore = c.average;
        s->currentStreak = c.current;
        s->bestStreak = c.best;
        s->nextSlot = c.slot;
        SanitizeGameStatistics(*s);
        EXPECT_EQ(s->gamesPlayed, c.wantPlayed);
        EXPECT_EQ(s->gamesWon, c.wantWon);
        EXPECT_EQ(s->averageScore, c.wantAverage);
        EXPECT_EQ(s->currentStreak, c.wantCurrent);
        EXPECT_EQ(s->bestStreak, c.wantBest);
        EXPECT_EQ(s->nextSlot, c.wantSlot);
    }
}

TEST(PlayerRecordSanitize, SoundValuesKeepTheirExactBits)
{
    auto s = std::make_unique<GameStatistics>();
    std::memset(s.get(), 0, sizeof *s);
    s->gamesPlayed = 7;
    s->gamesWon = 3;
    s->averageScore = 31.428572f;
    s->currentStreak = -0.0f;
    s->bestStreak = 2;
    s->nextSlot = 7;
    // A copy taken before sanitizing; memcmp then proves no bit changed, which EXPECT_EQ alone
    // could not show for -0.0f.
    const GameStatistics before = *s;
    SanitizeGameStatistics(*s);
    EXPECT_EQ(std::memcmp(&before, s.get(), sizeof before), 0);
    EXPECT_EQ(bitsOf(s->currentStreak), bitsOf(-0.0f));
}
