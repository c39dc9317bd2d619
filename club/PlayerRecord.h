#pragma once
// A club member's record: name, password and twelve blocks of statistics. In memory these are
// ordinary structs; on disk every record is the same fixed run of little-endian bytes, read and
// written field by field through the offsets below (the structs have padding, the file has none).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

inline constexpr int ResultEntrySize = 14;
inline constexpr int ResultRingSize = 500;
inline constexpr int GameStatisticsSize = 7022;      // 5 floats, one int16, 500 entries
inline constexpr int PlayerNameWidth = 20;           // field bytes, terminator included
inline constexpr int PlayerPasswordWidth = 11;
inline constexpr int PlayerNameMaxBytes = 19;        // what a new name may hold
inline constexpr int PlayerPasswordMaxBytes = 9;
inline constexpr int StatisticsGameCount = 10;       // one block per game, indexed by GameKind
inline constexpr int PlayerRecordSize = 84295;       // 31 + 12 blocks

// Offsets inside a record on disk.
inline constexpr int RecordNameOffset = 0;
inline constexpr int RecordPasswordOffset = 20;
inline constexpr int RecordTourStatsOffset = 31;
inline constexpr int RecordSmallTourStatsOffset = 7053;
inline constexpr int RecordGameStatsOffset = 14075;

struct ResultEntry {
    int16_t score, year, month, day, hour, minute, second;
};

struct GameStatistics {
    float gamesPlayed, gamesWon, averageScore, currentStreak, bestStreak;
    int16_t nextSlot;
    ResultEntry results[ResultRingSize];
};

// The raw name and password fields are kept exactly as read. A damaged record may lack the
// terminating zero, so never treat them as C strings: use PlayerName/PlayerNameBytes/
// PasswordMatches, which stop at the field's own width.
struct PlayerRecord {
    char name[PlayerNameWidth];
    char password[PlayerPasswordWidth];
    GameStatistics tourStats;
    GameStatistics smallTourStats;
    GameStatistics gameStats[StatisticsGameCount];
};

// A result with the given score (cut to 16 bits) stamped with the given local date and time.
ResultEntry MakeResultEntry(int score, const QDateTime& local);

// How many slots of the ring hold results: min(gamesPlayed, 500), 0 for anything odd.
int ValidResultCount(const GameStatistics& stats);

// --- byte layout -------------------------------------------------------------------------
// Each Read takes exactly the documented number of bytes, each Write produces them.
void ReadResultEntry(const char* bytes, ResultEntry& entry);
void WriteResultEntry(const ResultEntry& entry, char* bytes);
void ReadGameStatistics(const char* bytes, GameStatistics& stats);
void WriteGameStatistics(const GameStatistics& stats, char* bytes);
void ReadPlayerRecord(const char* bytes, PlayerRecord& record);
void WritePlayerRecord(const PlayerRecord& record, char* bytes);

// Makes a block read from an untrusted file safe to use: a ring index outside 0..499 becomes
// 0, counters that are negative, NaN or beyond what a float counts exactly are pulled into
// range, an average that is not a finite number becomes 0. Values already in range keep their
// exact bits, so an intact record saves back byte for byte.
void SanitizeGameStatistics(GameStatistics& stats);
void SanitizePlayerRecord(PlayerRecord& record);

// --- names and passwords -------------------------------------------------------------------
// The name's bytes up to its terminator, never more than the 20-byte field.
QByteArray PlayerNameBytes(const PlayerRecord& record);
// The name for the screen, decoded from code page 1251.
QString PlayerName(const PlayerRecord& record);
// Whether the stored password equals the given code page 1251 bytes. The password itself is
// never handed out: nothing may show or log it.
bool PasswordMatches(const PlayerRecord& record, const QByteArray& cp1251Password);
// Stores a name or password: the bytes up to the first zero, cut to 19 (name) or 9 (password)
// bytes, zero-filled to the end of the field.
void SetPlayerName(PlayerRecord& record, const QByteArray& cp1251Name);
void SetPassword(PlayerRecord& record, const QByteArray& cp1251Password);

// Screen text to field bytes. Empty when the text cannot be stored as it stands: a character
// outside code page 1251, a zero character, or more bytes than the field holds (19 for a
// name, 9 for a password). Nothing is ever cut or replaced silently.
std::optional<QByteArray> EncodePlayerName(const QString& name);
std::optional<QByteArray> EncodePassword(const QString& password);
// Why the text cannot be stored, in the interface language; empty when it can.
QString PlayerNameProblem(const QString& name);
QString PasswordProblem(const QString& password);
