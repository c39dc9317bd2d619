#include "club/Club.h"

#include "core/Clock.h"
#include "core/SafeFile.h"
#include "core/Texts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The empty club's room; a loaded club gets this much spare room beyond its file.
constexpr size_t SpareRecords = 20;
// How often the user-interface thread looks whether a save in the background has ended.
constexpr int SavePollMs = 10;

// What one save did: the table it merged (when another copy had saved meanwhile) and the stamp
// of the file it wrote.
struct SaveOutcome {
    ClubError error = ClubError::None;
    bool merged = false;
    std::vector<PlayerRecord> records; // the merged table, when merged
    ClubFileStamp stamp;
};

// A save under way in the background, with what it needs to take its outcome in.
struct BackgroundSave {
    std::future<SaveOutcome> outcome;
    std::vector<QByteArray> deletedMeanwhile; // members deleted here while it ran
};

struct ClubState {
    bool loaded = false;
    std::vector<PlayerRecord> records;
    int current = -1;
    ClubFileStamp stamp;
    ClubError lastError = ClubError::None;
    std::optional<BackgroundSave> running;
    bool saveAgain = false; // the club changed while a save was running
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

// Reads the file once more after a pause when it exists but could not be read: another copy may
// have held it for a moment. A missing file is an empty club at once.
ClubFileStatus readWithRetry(std::vector<PlayerRecord>& records, ClubFileStamp& stamp,
                             const ClubFileStamp* unlessStamp, bool retry)
{
    ClubFileStatus status = ReadClubFile(ClubFileName, records, stamp, unlessStamp);
    if (retry && status == ClubFileStatus::Unreadable) {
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

// Puts `mine` over the record of its name in records, or after the last one; its index.
int putRecord(std::vector<PlayerRecord>& records, const PlayerRecord& mine)
{
    const QByteArray name = PlayerNameBytes(mine);
    for (size_t i = 0; i < records.size(); ++i) {
        if (PlayerNameBytes(records[i]) == name) {
            records[i] = mine;
            return int(i);
        }
    }
    records.push_back(mine);
    return int(records.size()) - 1;
}

// One whole save, as one step that no other copy can come between: under the club's lock the
// file is read when another copy has written it since `known`, the current player's record is
// merged into what it holds, and the result replaces the file. Touches no state of the club, so
// it can run on any thread. retryUnreadable: whether a file that cannot be read is tried again
// after a pause (never off the user-interface thread's clock).
SaveOutcome saveUnderLock(const std::vector<PlayerRecord>& table, const PlayerRecord* mine,
                          const ClubFileStamp& known, bool retryUnreadable)
{
    SaveOutcome out;
    FileLock lock(QString::fromLatin1(ClubLockName));
    if (!lock.acquire(ClubLockWaitMs)) {
        out.error = ClubError::Busy;
        return out;
    }
    std::vector<PlayerRecord> fresh;
    ClubFileStamp freshStamp;
    switch (readWithRetry(fresh, freshStamp, known.valid ? &known : nullptr, retryUnreadable)) {
    case ClubFileStatus::Missing:   // nothing to merge with: the table is written as it is
    case ClubFileStatus::Unchanged:
        break;
    case ClubFileStatus::Read:
        // Another copy has saved since: its table wins for everyone but our current player.
        if (mine)
            putRecord(fresh, *mine);
        out.merged = true;
        out.records = std::move(fresh);
        break;
    default:
        out.error = ClubError::Unreadable;
        return out;
    }
    const std::vector<PlayerRecord>& written = out.merged ? out.records : table;
    if (WriteClubFile(ClubFileName, written.data(), int(written.size()), out.stamp, noise())
        != ClubFileStatus::Written)
        out.error = ClubError::Unwritable;
    return out;
}

// Takes a save's outcome into the table. A merged table replaces ours, with our current
// player's record as it is now (it may have moved on since the save began) and without the
// members deleted here meanwhile.
bool takeOutcome(SaveOutcome&& out, const std::vector<QByteArray>& deletedMeanwhile)
{
    ClubState& c = club();
    if (out.merged) {
        std::optional<PlayerRecord> mine;
        if (const PlayerRecord* me = CurrentPlayer())
            mine = *me;
        c.records = std::move(out.records);
        for (const QByteArray& name : deletedMeanwhile) {
            if (mine && PlayerNameBytes(*mine) == name)
                continue;
            const int i = FindPlayer(name);
            if (i >= 0)
                c.records.erase(c.records.begin() + i);
        }
        c.current = mine ? putRecord(c.records, *mine) : -1;
        // The table in memory now differs from the file whenever anything was taken out or
        // moved on since: the next save writes it.
        if (!deletedMeanwhile.empty())
            c.saveAgain = true;
    }
    if (out.error != ClubError::None)
        return fail(out.error);
    c.stamp = out.stamp;
    c.lastError = ClubError::None;
    return true;
}

QTimer* savePoll();

void startBackgroundSave()
{
    ClubState& c = club();
    // The copy is the only work left on this thread: everything else happens beside it.
    auto table = std::make_shared<const std::vector<PlayerRecord>>(c.records);
    std::optional<PlayerRecord> mine;
    if (const PlayerRecord* me = CurrentPlayer())
        mine = *me;
    const ClubFileStamp known = c.stamp;
    c.saveAgain = false;
    c.running.emplace();
    c.running->outcome = std::async(std::launch::async, [table, mine, known] {
        return saveUnderLock(*table, mine ? &*mine : nullptr, known, false);
    });
    if (QTimer* poll = savePoll())
        poll->start();
}

// Takes in the outcome of the background save, waiting for it when wait is set. False when
// that save failed.
bool collectBackgroundSave(bool wait)
{
    ClubState& c = club();
    if (!c.running)
        return true;
    if (!wait && c.running->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return true;
    BackgroundSave done = std::move(*c.running);
    c.running.reset();
    if (QTimer* poll = savePoll())
        poll->stop();
    return takeOutcome(done.outcome.get(), done.deletedMeanwhile);
}

// The timer that takes a finished background save in and starts the next one when the club has
// changed meanwhile. Only where an event loop can run it; elsewhere the next save or
// FinishClubSaves does that work.
QTimer* savePoll()
{
    static QPointer<QTimer> timer;
    if (timer)
        return timer;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    timer = new QTimer(app);
    timer->setInterval(SavePollMs);
    QObject::connect(timer, &QTimer::timeout, [] {
        ClubState& c = club();
        if (!c.running
            || c.running->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        collectBackgroundSave(true);
        if (club().saveAgain && club().loaded)
            startBackgroundSave();
    });
    return timer;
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
    // One attempt: a club that cannot be read now is tried again by the login, which keeps its
    // window alive meanwhile.
    switch (ReadClubFile(ClubFileName, records, stamp)) {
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
    switch (readWithRetry(fresh, stamp, c.stamp.valid ? &c.stamp : nullptr, true)) {
    case ClubFileStatus::Missing:   // nothing to merge with: the table is written as it is
    case ClubFileStatus::Unchanged:
        return true;
    case ClubFileStatus::Read:
        break;
    default:
        return fail(ClubError::Unreadable);
    }
    SaveOutcome merged;
    merged.merged = true;
    merged.records = std::move(fresh);
    merged.stamp = stamp;
    return takeOutcome(std::move(merged), {});
}

bool SaveClub()
{
    ClubState& c = club();
    collectBackgroundSave(true);
    if (!c.loaded)
        return fail(ClubError::NotLoaded);
    c.saveAgain = false;
    return takeOutcome(saveUnderLock(c.records, CurrentPlayer(), c.stamp, true), {});
}

void SaveClubSoon()
{
    ClubState& c = club();
    if (!c.loaded)
        return;
    collectBackgroundSave(false);
    if (c.running) {
        c.saveAgain = true; // one more save once this one is done
        return;
    }
    startBackgroundSave();
}

bool FinishClubSaves()
{
    ClubState& c = club();
    bool ok = collectBackgroundSave(true);
    // A change that came while the last save ran is saved now too.
    if (c.saveAgain && c.loaded) {
        startBackgroundSave();
        ok = collectBackgroundSave(true) && ok;
    }
    return ok;
}

bool ClubSaveRunning() { return club().running.has_value(); }

void NoteFinalResult(const GameStatistics& stats)
{
    // Games and tours count into the logged-in player's record; counts into other blocks
    // (building a club in a tool, say) are not a player's results.
    const PlayerRecord* me = CurrentPlayer();
    if (!me)
        return;
    const auto* at = reinterpret_cast<const char*>(&stats);
    const auto* first = reinterpret_cast<const char*>(me);
    if (std::greater_equal<const char*>()(at, first)
        && std::less<const char*>()(at, first + sizeof(PlayerRecord)))
        SaveClubSoon();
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
    case ClubError::Busy:
        return Tr("The club file \"ClubList.BIN\" is being saved by another copy of Tablora "
                  "that does not finish. The previous version of the file is kept.",
                  "Файл клуба \"ClubList.BIN\" сохраняет другая копия Tablora, и она не "
                  "завершает сохранение. Предыдущая версия файла сохранена.");
    case ClubError::NotLoaded:
        return Tr("The club was not loaded, so it was not saved.",
                  "Клуб не был загружен, поэтому он не сохранен.");
    }
    return QString();
}

bool ClubLoaded() { return club().loaded; }

void UnloadClub()
{
    ClubState& c = club();
    if (c.running)
        c.running->outcome.wait();
    c = ClubState();
}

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
    // A new result means the one before it is final.
    NoteFinalResult(s);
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
    if (newScore == 52) // a win is final
        NoteFinalResult(s);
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

PlayerRecord& JoinClub(const QByteArray& cp1251Name, const QByteArray& cp1251Password)
{
    AppendPlayer(cp1251Name, cp1251Password);
    SetCurrentPlayer(ClubCount() - 1);
    SaveClubSoon();
    return *CurrentPlayer();
}

void DeletePlayer(int index)
{
    ClubState& c = club();
    if (index < 0 || index >= int(c.records.size()))
        return;
    if (c.running) // the save under way may bring the member back from the file
        c.running->deletedMeanwhile.push_back(PlayerNameBytes(c.records[size_t(index)]));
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
