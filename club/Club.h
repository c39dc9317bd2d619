#pragma once
// The club table: every member's record in memory for the whole run, loaded from and saved to
// "ClubList.BIN", and the two operations by which games and tours record results.

#include "club/ClubFile.h"
#include "club/PlayerRecord.h"

#include <QByteArray>
#include <QString>

// How long a failed open of a file that exists waits before its one retry.
inline constexpr int ClubRetryDelayMs = 1500;
// The lock file beside the club that every copy holds while it reads, merges and writes it.
inline constexpr const char* ClubLockName = "ClubList.lock";
// How long a save waits for another copy's save to end before it gives up.
inline constexpr int ClubLockWaitMs = 10000;

// Why the last LoadClub / SaveClub / MergeCurrentPlayer failed.
enum class ClubError {
    None,
    Unreadable, // "ClubList.BIN" exists but could not be read in full; it was left untouched
    Unwritable, // the new file could not be written; the old one is unchanged
    NotLoaded,  // SaveClub without a table (the load had failed)
    Busy,       // another copy held the club's lock for too long; nothing was written
};

// Creates the table once. A missing file starts an empty club at once; a file that exists but
// cannot be read leaves the club unloaded and returns false, so that nothing of this copy ever
// replaces it (the caller may try again later). True when the table exists afterwards.
bool LoadClub();
// Merges (as MergeCurrentPlayer), then replaces the file by the whole table, all under the
// club's lock so that no other copy's save comes between the read and the write. A save started
// by SaveClubSoon is finished first. False, with the file left as it was, when the merge could
// not read the file, the lock could not be had or the new file could not be written.
bool SaveClub();
// The same save without making the caller wait: the table is copied and the rest happens on
// another thread; the outcome is taken in by the event loop (or by the next save). A change while
// a save runs is saved once that save has ended. Does nothing before the club is loaded.
void SaveClubSoon();
// Waits for the saves started by SaveClubSoon, including one for changes that came meanwhile,
// and takes their outcome in. False when one of them failed (LastClubError says why).
bool FinishClubSaves();
// Whether a save started by SaveClubSoon has not been taken in yet.
bool ClubSaveRunning();
// A result in the current player's record has become final (a new one was counted after it, or
// it is a win): the club is saved soon. Other blocks are no concern of the club's saves.
void NoteFinalResult(const GameStatistics& stats);
// When another copy has saved the file since this copy last read or wrote it: rereads it and
// puts CurrentPlayer's record into the fresh table (over the record of that name, or appended).
// False when the file exists but cannot be read; the table is then unchanged.
bool MergeCurrentPlayer();
ClubError LastClubError();
// A sentence for the player about the error, in the interface language; empty for None.
QString ClubErrorText(ClubError error);

// Whether the table exists (a LoadClub has succeeded).
bool ClubLoaded();
// Forgets the table, the current player and what is known about the file, as before the first
// LoadClub (tests and tools).
void UnloadClub();

// Counts a new result: into the ring at nextSlot, into the average, the wins and the streaks.
// In the current player's record this makes the result before it final (NoteFinalResult).
void AddResult(GameStatistics& stats, const ResultEntry& entry);
// Replaces the most recent result, unless the score is unchanged or the last result is a win.
// A result that becomes a win is final (NoteFinalResult).
void UpdateLastResult(GameStatistics& stats, const ResultEntry& entry);

// The index of the first record whose name is exactly these bytes, or -1.
int FindPlayer(const QByteArray& cp1251Name);
// A new, all-zero record with this name and password at the end of the club (name cut to 19
// bytes, password to 9; callers check them first with EncodePlayerName / EncodePassword). The
// reference is valid until the next AppendPlayer, DeletePlayer or SaveClub.
PlayerRecord& AppendPlayer(const QByteArray& cp1251Name, const QByteArray& cp1251Password);
// A new member: AppendPlayer, who becomes CurrentPlayer, and the club is saved soon.
PlayerRecord& JoinClub(const QByteArray& cp1251Name, const QByteArray& cp1251Password);
// Removes a record; its successors move up one place and CurrentPlayer follows its record. If the
// current player himself is removed, there is no current player any more.
void DeletePlayer(int index);
// Zeroes the twelve statistics blocks; name and password stay.
void ClearStatistics(PlayerRecord& record);

int ClubCount();
PlayerRecord& ClubRecord(int index);

// The logged-in player's record, or null before a login. Ask again rather than keeping the
// pointer: the table may move when a player joins or when a save merges another copy's file.
PlayerRecord* CurrentPlayer();
// -1 for nobody; an index outside the club also means nobody.
void SetCurrentPlayer(int index);
int CurrentPlayerIndex();

// What this copy knows about the file (tests and the merge).
const ClubFileStamp& ClubStamp();
