/*
 * Converts club member records between the fixed little-endian byte layout of the club file and
 * the in-memory structs, repairs statistics read from that file, and stores, compares and encodes
 * names and passwords in their fixed-width fields. Reading goes from a record to its twelve
 * statistics blocks and from each block to its 500 result entries, each at a fixed offset, and
 * every Write mirrors its Read. Name and password fields are never assumed to end in a zero: every
 * scan of them is bounded by the field width.
 */
#include "club/PlayerRecord.h"

#include "club/LittleEndian.h"
#include "core/Texts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// On a little-endian host a ring of results has exactly the file's bytes in memory (seven int16
// fields, no padding), so it is copied whole: loading a large club is mostly rings.
constexpr bool RingIsFileLayout = std::endian::native == std::endian::little
                                  && sizeof(ResultEntry) == ResultEntrySize
                                  && offsetof(ResultEntry, second) == 12;

using LittleEndian::getFloat;
using LittleEndian::getInt16;
using LittleEndian::putFloat;
using LittleEndian::putInt16;

// A float counts whole numbers exactly up to 2^24; nobody plays that many games.
constexpr float CounterLimit = 16777216.0f;

// Anything not at or above 0 becomes 0 and anything above the limit becomes the limit, so
// clampCounter(60, 50) gives 50. Values already in range come back with their bits unchanged. The
// limit may itself be another counter.
float clampCounter(float v, float limit)
{
    if (!(v >= 0.0f)) // negative or NaN
        return 0.0f;
    return v > limit ? limit : v;
}

// Counts the bytes before the first zero, but never past width. For "Ann" followed by zeros this
// gives 3, and for an unterminated 20-byte name it gives 20 instead of reading past the field.
int fieldLength(const char* field, int width)
{
    int n = 0;
    while (n < width && field[n] != '\0')
        ++n;
    return n;
}

// The whole field is zeroed first, so no bytes of an earlier, longer value remain, and the stored
// text is always terminated because maxBytes is below width. Only the input bytes before its first
// zero are copied, at most maxBytes of them: 12 password bytes become 9 bytes followed by two
// zeros.
void setField(char* field, int width, int maxBytes, const QByteArray& bytes)
{
    std::memset(field, 0, size_t(width));
    const int n = std::min(fieldLength(bytes.constData(), int(bytes.size())), maxBytes);
    std::memcpy(field, bytes.constData(), size_t(n));
}

// A zero character is refused here because the stored field would end at it. The code page and
// length checks are left to ToCp1251 with the field's byte limit.
std::optional<QByteArray> encodeField(const QString& text, int maxBytes)
{
    if (text.contains(QChar(0)))
        return std::nullopt;
    return ToCp1251(text, maxBytes);
}

// Makes the same checks as encodeField, in the same order, so the message explains the refusal
// that encodeField would give for the same text.
QString fieldProblem(const QString& text, int maxBytes)
{
    if (text.contains(QChar(0)))
        return Tr("This text holds a character that cannot be stored in the club.",
                  "В тексте есть символ, который нельзя сохранить в клубе.");
    return Cp1251Problem(text, maxBytes);
}

} // namespace

// Each part is converted to int16_t, which is how the score gets cut to 16 bits.
ResultEntry MakeResultEntry(int score, const QDateTime& local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    return ResultEntry{int16_t(score), int16_t(d.year()), int16_t(d.month()), int16_t(d.day()),
                       int16_t(t.hour()), int16_t(t.minute()), int16_t(t.second())};
}

// The negated test sends NaN and anything below 1 to 0. From 500 upward the whole ring counts, and
// otherwise the count is truncated, so 37.9 games gives 37 slots. Slots at or beyond the count are
// never read by the rankings.
int ValidResultCount(const GameStatistics& stats)
{
    if (!(stats.gamesPlayed >= 1.0f))
        return 0;
    if (stats.gamesPlayed >= float(ResultRingSize))
        return ResultRingSize;
    return int(stats.gamesPlayed);
}

// Seven int16 fields at 2-byte steps make the 14 bytes of ResultEntrySize.
void ReadResultEntry(const char* b, ResultEntry& e)
{
    e.score = getInt16(b);
    e.year = getInt16(b + 2);
    e.month = getInt16(b + 4);
    e.day = getInt16(b + 6);
    e.hour = getInt16(b + 8);
    e.minute = getInt16(b + 10);
    e.second = getInt16(b + 12);
}

void WriteResultEntry(const ResultEntry& e, char* b)
{
    putInt16(b, e.score);
    putInt16(b + 2, e.year);
    putInt16(b + 4, e.month);
    putInt16(b + 6, e.day);
    putInt16(b + 8, e.hour);
    putInt16(b + 10, e.minute);
    putInt16(b + 12, e.second);
}

// Five floats sit at 0 to 16, the ring index at 20 and the ring from 22, so 22 + 500 × 14 = 7022 =
// GameStatisticsSize. Nothing is range-checked here; SanitizeGameStatistics repairs a block that
// comes from a file.
void ReadGameStatistics(const char* b, GameStatistics& s)
{
    s.gamesPlayed = getFloat(b);
    s.gamesWon = getFloat(b + 4);
    s.averageScore = getFloat(b + 8);
    s.currentStreak = getFloat(b + 12);
    s.bestStreak = getFloat(b + 16);
    s.nextSlot = getInt16(b + 20);
    if constexpr (RingIsFileLayout) {
        std::memcpy(s.results, b + 22, sizeof s.results);
    } else {
        for (int i = 0; i < ResultRingSize; ++i)
            ReadResultEntry(b + 22 + i * ResultEntrySize, s.results[i]);
    }
}

// Puts every field at the same offset ReadGameStatistics takes it from.
void WriteGameStatistics(const GameStatistics& s, char* b)
{
    putFloat(b, s.gamesPlayed);
    putFloat(b + 4, s.gamesWon);
    putFloat(b + 8, s.averageScore);
    putFloat(b + 12, s.currentStreak);
    putFloat(b + 16, s.bestStreak);
    putInt16(b + 20, s.nextSlot);
    if constexpr (RingIsFileLayout) {
        std::memcpy(b + 22, s.results, sizeof s.results);
    } else {
        for (int i = 0; i < ResultRingSize; ++i)
            WriteResultEntry(s.results[i], b + 22 + i * ResultEntrySize);
    }
}

// The name and password are copied raw, including any bytes after a terminator. The blocks follow
// at 31, 31 + 7022 = 7053 and 7053 + 7022 = 14075, and the ten game blocks end at 14075 + 10 ×
// 7022 = 84295 = PlayerRecordSize.
void ReadPlayerRecord(const char* b, PlayerRecord& r)
{
    std::memcpy(r.name, b + RecordNameOffset, PlayerNameWidth);
    std::memcpy(r.password, b + RecordPasswordOffset, PlayerPasswordWidth);
    ReadGameStatistics(b + RecordTourStatsOffset, r.tourStats);
    ReadGameStatistics(b + RecordSmallTourStatsOffset, r.smallTourStats);
    for (int k = 0; k < StatisticsGameCount; ++k)
        ReadGameStatistics(b + RecordGameStatsOffset + k * GameStatisticsSize, r.gameStats[k]);
}

void WritePlayerRecord(const PlayerRecord& r, char* b)
{
    std::memcpy(b + RecordNameOffset, r.name, PlayerNameWidth);
    std::memcpy(b + RecordPasswordOffset, r.password, PlayerPasswordWidth);
    WriteGameStatistics(r.tourStats, b + RecordTourStatsOffset);
    WriteGameStatistics(r.smallTourStats, b + RecordSmallTourStatsOffset);
    for (int k = 0; k < StatisticsGameCount; ++k)
        WriteGameStatistics(r.gameStats[k], b + RecordGameStatsOffset + k * GameStatisticsSize);
}

// gamesPlayed is clamped before gamesWon uses it as the limit. With 50 games and 60 wins, wins
// become 50; with NaN games, both become 0. The average is held within the range of a 16-bit
// score.
void SanitizeGameStatistics(GameStatistics& s)
{
    if (s.nextSlot < 0 || s.nextSlot >= ResultRingSize)
        s.nextSlot = 0;
    s.gamesPlayed = clampCounter(s.gamesPlayed, CounterLimit);
    // Never more wins than games: a win percentage must stay a percentage.
    s.gamesWon = clampCounter(s.gamesWon, s.gamesPlayed);
    s.currentStreak = clampCounter(s.currentStreak, CounterLimit);
    s.bestStreak = clampCounter(s.bestStreak, CounterLimit);
    if (!std::isfinite(s.averageScore))
        s.averageScore = 0.0f;
    s.averageScore = std::clamp(s.averageScore, -32768.0f, 32767.0f);
}

void SanitizePlayerRecord(PlayerRecord& r)
{
    SanitizeGameStatistics(r.tourStats);
    SanitizeGameStatistics(r.smallTourStats);
    for (GameStatistics& s : r.gameStats)
        SanitizeGameStatistics(s);
}

// The result holds at most 20 bytes and never includes the terminator.
QByteArray PlayerNameBytes(const PlayerRecord& r)
{
    return QByteArray(r.name, fieldLength(r.name, PlayerNameWidth));
}

QString PlayerName(const PlayerRecord& r)
{
    return FromCp1251Field(r.name, PlayerNameWidth);
}

// The lengths must agree before any bytes are compared, so a stored password that is only a prefix
// of the typed one fails, and so does the reverse. An empty stored password matches only empty
// input.
bool PasswordMatches(const PlayerRecord& r, const QByteArray& cp1251Password)
{
    const int n = fieldLength(r.password, PlayerPasswordWidth);
    return cp1251Password.size() == n && std::memcmp(cp1251Password.constData(), r.password, size_t(n)) == 0;
}

void SetPlayerName(PlayerRecord& r, const QByteArray& cp1251Name)
{
    setField(r.name, PlayerNameWidth, PlayerNameMaxBytes, cp1251Name);
}

void SetPassword(PlayerRecord& r, const QByteArray& cp1251Password)
{
    setField(r.password, PlayerPasswordWidth, PlayerPasswordMaxBytes, cp1251Password);
}

// Each of these wrappers pairs its field's byte limit with the shared checks, so Encode and
// Problem agree for the same text.
std::optional<QByteArray> EncodePlayerName(const QString& name)
{
    return encodeField(name, PlayerNameMaxBytes);
}

std::optional<QByteArray> EncodePassword(const QString& password)
{
    return encodeField(password, PlayerPasswordMaxBytes);
}

QString PlayerNameProblem(const QString& name)
{
    return fieldProblem(name, PlayerNameMaxBytes);
}

QString PasswordProblem(const QString& password)
{
    return fieldProblem(password, PlayerPasswordMaxBytes);
}
