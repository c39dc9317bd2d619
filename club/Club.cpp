#include "club/Club.h"

#include "core/Clock.h"
#include "core/Texts.h"

#include <cstring>
#include <vector>

namespace {

// The empty club's room; a loaded club gets this much spare room beyond its file.
constexpr size_t SpareRecords = 20;

struct ClubState {
    bool loaded = false;
    std::vector<PlayerRecord> records;
    int current = -1;
    ClubFileStamp stamp;
    ClubError lastError = ClubError::None;
};

ClubState& club()
{
    static ClubState state;
    return state;
}

ByteNoise& noise()
{
    static ByteNoise generator;
    return generator;
}

// Opens (and reads) the file once more after a pause when the first attempt fails; a missing
// file is retried too, since another copy may be in the middle of replacing it.
ClubFileStatus readWithRetry(std::vector<PlayerRecord>& records, ClubFileStamp& stamp,
                             const ClubFileStamp* unlessStamp)
{
    ClubFileStatus status = ReadClubFile(ClubFileName, records, stamp, unlessStamp);
    if (status == ClubFileStatus::Missing || status == ClubFileStatus::Unreadable) {
        SleepMs(ClubRetryDelayMs);
        status = ReadClubFile(ClubFileName, records, stamp, unlessStamp);
    }
    return status;
}

bool fail(ClubError error)
{
    club().lastError = error;
    return false;
}

} // namespace

bool LoadClub()
{
    ClubState& c = club();
    c.lastError = ClubError::None;
    if (c.loaded)
        return true;
    std::vector<PlayerRecord> records;
    ClubFileStamp stamp;
    switch (readWithRetry(records, stamp, nullptr)) {
    case ClubFileStatus::Read:
        c.records = std::move(records);
        c.stamp = stamp;
        break;
    case ClubFileStatus::Missing:
        c.records.clear();
        c.records.reserve(SpareRecords);
        break;
    default:
        // An unreadable club is not an empty one: stay unloaded so that no save replaces it.
        return fail(ClubError::Unreadable);
    }
    c.loaded = true;
    return true;
}

bool MergeCurrentPlayer()
{
    ClubState& c = club();
    c.lastError = ClubError::None;
    std::vector<PlayerRecord> fresh;
    ClubFileStamp stamp;
    switch (readWithRetry(fresh, stamp, c.stamp.valid ? &c.stamp : nullptr)) {
    case ClubFileStatus::Missing:   // nothing to merge with: the table is written as it is
    case ClubFileStatus::Unchanged:
        return true;
    case ClubFileStatus::Read:
        break;
    default:
        return fail(ClubError::Unreadable);
    }

    // Another copy has saved since: its table wins for everyone but our current player.
    int current = -1;
    if (const PlayerRecord* mine = CurrentPlayer()) {
        const PlayerRecord copy = *mine;
        const QByteArray name = PlayerNameBytes(copy);
        c.records = std::move(fresh);
        c.loaded = true;
        current = FindPlayer(name);
        if (current >= 0) {
            c.records[size_t(current)] = copy;
        } else {
            c.records.push_back(copy);
            current = int(c.records.size()) - 1;
        }
    } else {
        c.records = std::move(fresh);
        c.loaded = true;
    }
    c.current = current;
    c.stamp = stamp;
    return true;
}

bool SaveClub()
{
    ClubState& c = club();
    if (!c.loaded)
        return fail(ClubError::NotLoaded);
    if (!MergeCurrentPlayer())
        return false;
    ClubFileStamp stamp;
    const int count = int(c.records.size());
    ClubFileStatus status = WriteClubFile(ClubFileName, c.records.data(), count, stamp, noise());
    if (status != ClubFileStatus::Written) {
        SleepMs(ClubRetryDelayMs);
        status = WriteClubFile(ClubFileName, c.records.data(), count, stamp, noise());
    }
    if (status != ClubFileStatus::Written)
        return fail(ClubError::Unwritable);
    c.stamp = stamp;
    c.lastError = ClubError::None;
    return true;
}

ClubError LastClubError() { return club().lastError; }

QString ClubErrorText(ClubError error)
{
    switch (error) {
    case ClubError::None:
        return QString();
    case ClubError::Unreadable:
        return Tr("The club file \"ClubList.BIN\" exists but cannot be read. It has been left "
                  "as it is; check that it is readable and try again.",
                  "Файл клуба \"ClubList.BIN\" есть, но прочитать его не удается. Файл оставлен "
                  "без изменений; проверьте доступ к нему и попробуйте снова.");
    case ClubError::Unwritable:
        return Tr("The club file \"ClubList.BIN\" could not be written. The previous version "
                  "of the file is kept.",
                  "Не удалось записать файл клуба \"ClubList.BIN\". Предыдущая версия файла "
                  "сохранена.");
    case ClubError::NotLoaded:
        return Tr("The club was not loaded, so it was not saved.",
                  "Клуб не был загружен, поэтому он не сохранен.");
    }
    return QString();
}

bool ClubLoaded() { return club().loaded; }

void UnloadClub() { club() = ClubState(); }

namespace {

// A win (all 52 cards played) counts as won and lengthens the streak; anything else ends it.
void countWinOrLoss(GameStatistics& s, int score)
{
    if (score == 52) {
        s.gamesWon += 1.0f;
        s.currentStreak += 1.0f;
        if (s.currentStreak > s.bestStreak)
            s.bestStreak = s.currentStreak;
    } else {
        s.currentStreak = 0.0f;
    }
}

} // namespace

void AddResult(GameStatistics& s, const ResultEntry& entry)
{
    int i = s.nextSlot;
    if (i < 0 || i >= ResultRingSize)
        i = 0;
    s.results[i] = entry;
    s.nextSlot = int16_t(i + 1 > ResultRingSize - 1 ? 0 : i + 1);
    const double played = s.gamesPlayed;
    s.averageScore = float((double(s.averageScore) * played + entry.score) / (played + 1.0));
    s.gamesPlayed = float(played + 1.0);
    countWinOrLoss(s, entry.score);
}

void UpdateLastResult(GameStatistics& s, const ResultEntry& entry)
{
    if (!(s.gamesPlayed >= 1.0f))
        return;
    int last = s.nextSlot - 1;
    if (last < 0 || last >= ResultRingSize)
        last = ResultRingSize - 1;
    const int oldScore = s.results[last].score;
    const int newScore = entry.score;
    if (newScore == oldScore || oldScore == 52) // a recorded win is final
        return;
    countWinOrLoss(s, newScore);
    const double played = s.gamesPlayed;
    s.averageScore = float((double(s.averageScore) * played - oldScore + newScore) / played);
    s.results[last] = entry;
}

int FindPlayer(const QByteArray& cp1251Name)
{
    const std::vector<PlayerRecord>& records = club().records;
    for (size_t i = 0; i < records.size(); ++i)
        if (PlayerNameBytes(records[i]) == cp1251Name)
            return int(i);
    return -1;
}

PlayerRecord& AppendPlayer(const QByteArray& cp1251Name, const QByteArray& cp1251Password)
{
    ClubState& c = club();
    if (!c.loaded) {
        c.loaded = true;
        c.records.reserve(SpareRecords);
    }
    PlayerRecord& r = c.records.emplace_back(); // value-initialised: all zero
    SetPassword(r, cp1251Password);
    SetPlayerName(r, cp1251Name);
    return r;
}

void DeletePlayer(int index)
{
    ClubState& c = club();
    if (index < 0 || index >= int(c.records.size()))
        return;
    c.records.erase(c.records.begin() + index);
    if (c.current == index)
        c.current = -1;
    else if (c.current > index)
        --c.current;
}

void ClearStatistics(PlayerRecord& record)
{
    std::memset(&record.tourStats, 0, sizeof record.tourStats);
    std::memset(&record.smallTourStats, 0, sizeof record.smallTourStats);
    std::memset(record.gameStats, 0, sizeof record.gameStats);
}

int ClubCount() { return int(club().records.size()); }

PlayerRecord& ClubRecord(int index) { return club().records.at(size_t(index)); }

PlayerRecord* CurrentPlayer()
{
    ClubState& c = club();
    if (c.current < 0 || c.current >= int(c.records.size()))
        return nullptr;
    return &c.records[size_t(c.current)];
}

void SetCurrentPlayer(int index)
{
    ClubState& c = club();
    c.current = index >= 0 && index < int(c.records.size()) ? index : -1;
}

int CurrentPlayerIndex() { return CurrentPlayer() ? club().current : -1; }

const ClubFileStamp& ClubStamp() { return club().stamp; }
