#pragma once
// The hall of fame: up to twenty finished tour totals with name and date, kept for the whole
// process and in "SolScore.bin" (a random key followed by the table XORed with it).

#include <QByteArray>
#include <QDate>
#include <cstdint>

inline constexpr const char* HallOfFameFileName = "SolScore.bin";
// The lock file beside it that every copy holds while it reads, merges and writes it.
inline constexpr const char* HallOfFameLockName = "SolScore.lock";
inline constexpr int HallOfFameLockWaitMs = 5000;
inline constexpr int HallOfFameEntrySize = 34;
inline constexpr int HallOfFamePositions = 20;
inline constexpr int HallOfFameCompeting = 10; // only the top ten positions take new totals
inline constexpr int HallOfFameTableSize = 682; // int16 + 20 entries
inline constexpr int HallOfFameFileSize = 2 * HallOfFameTableSize;
inline constexpr int HallOfFameNameWidth = 20;

struct HallOfFameEntry {
    char name[HallOfFameNameWidth]; // zero-terminated when shorter than the field
    int16_t score, year, month, day;
    char reserved[6];
};

struct THiScoreTable {
    int16_t header; // kept as found, 0 in a new table
    HallOfFameEntry entries[HallOfFamePositions];
};

// The process-wide table.
extern THiScoreTable HiScoreTable;

void ReadHiScoreTable(const char* bytes, THiScoreTable& table);        // 682 bytes
void WriteHiScoreTable(const THiScoreTable& table, char* bytes);       // 682 bytes
// The name's bytes up to its terminator, never past the field.
QByteArray HallOfFameName(const HallOfFameEntry& entry);

// Enters a total into a table: the first of positions 0..9 whose score is lower takes it, the
// entries from there down move one place (the last one falls off). An equal score does not
// displace. Returns whether the total entered.
bool EnterIntoTable(THiScoreTable& table, int total, const QByteArray& cp1251Name,
                    const QDate& utcDate);

// Zeroes the table and fills it from "SolScore.bin" when that can be read. A short file gives
// what it holds; the rest of the table stays zero.
void LoadHallOfFame();
// Saves the totals this process entered and has not saved yet (after each entry and at the end
// of the process). When there are none, the file is left alone. Otherwise, under the file's lock,
// the file is read afresh, this process's totals are entered into what it holds (so totals that
// another copy saved meanwhile stay), and it is replaced as a whole with a fresh key. Returns
// false when nothing could be written, or when an existing file could not be read (it is then
// left as it is rather than overwritten).
bool SaveHallOfFame();
// The tour total of the current player: enters it into HiScoreTable with today's UTC date, with
// "table.wav" when it enters, and saves it (SaveHallOfFame).
void EnterHallOfFame(int total, const QByteArray& cp1251Name);
