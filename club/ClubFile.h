#pragma once
// "ClubList.BIN" on disk: the records one after the other, every byte stored as a masked pair.
// These functions touch no global state; Club.h builds the process-wide table on top of them.

#include "club/ByteNoise.h"
#include "club/PlayerRecord.h"

#include <QString>
#include <vector>

inline constexpr const char* ClubFileName = "ClubList.BIN";
inline constexpr int ClubFileRecordSize = 2 * PlayerRecordSize; // 168590
// More members than any club has (5.5 GB in memory): a file that claims more is damaged.
inline constexpr int MaxClubRecords = 65536;

// What identifies one version of the file: its modification time to the nanosecond, its size
// and its identity on disk. Every save replaces the file by a new one, so a save by another copy
// changes the identity even when it lands within the same clock tick.
struct ClubFileStamp {
    bool valid = false;
    qint64 modifiedNs = 0;
    qint64 size = 0;
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const ClubFileStamp&) const = default;
};

enum class ClubFileStatus {
    Read,       // records read in full
    Unchanged,  // the file still carries the stamp the caller already knows; nothing read
    Missing,    // there is no such file
    Unreadable, // the file exists but could not be opened or read in full
    Written,
    Unwritable,
};

// One attempt at reading the file. records receives every whole record (a trailing partial
// record is ignored), each made safe to use (SanitizePlayerRecord); stamp receives the stamp of
// the very file that was read. When unlessStamp is given and the open file carries exactly that
// stamp, nothing is read and the result is Unchanged.
ClubFileStatus ReadClubFile(const QString& path, std::vector<PlayerRecord>& records,
                            ClubFileStamp& stamp, const ClubFileStamp* unlessStamp = nullptr);

// One attempt at writing the file: a new file is written beside it, reaches the disk and then
// takes its place, so the old version stays whole until the new one is complete. A new club file
// is readable and writable by its owner only (it holds every password); an existing one keeps
// its permissions. On success stamp receives the stamp of the file written.
ClubFileStatus WriteClubFile(const QString& path, const PlayerRecord* records, int count,
                             ClubFileStamp& stamp, ByteNoise& noise);
