#include "club/HallOfFame.h"

#include "club/ByteNoise.h"
#include "club/LittleEndian.h"
#include "core/Clock.h"
#include "core/SafeFile.h"
#include "core/Sound.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <vector>

THiScoreTable HiScoreTable{};

namespace {

struct EnteredTotal {
    int total;
    QByteArray name;
    QDate date;
};

// Totals this process entered, to be entered again into the file as it is at the end.
std::vector<EnteredTotal>& enteredTotals()
{
    static std::vector<EnteredTotal> totals;
    return totals;
}

using LittleEndian::getInt16;
using LittleEndian::putInt16;

enum class ReadResult { Read, Missing, Unreadable };

ReadResult readFile(THiScoreTable& table)
{
    std::memset(&table, 0, sizeof table);
    const QFileInfo info(HallOfFameFileName);
    if (!info.exists() && !info.isSymLink())
        return ReadResult::Missing;
    // Anything but a plain file (a folder, a named pipe that would block the open) is no table.
    const std::optional<QByteArray> read = ReadRegularFile(HallOfFameFileName, HallOfFameFileSize);
    if (!read)
        return ReadResult::Unreadable;
    const QByteArray& bytes = *read;
    // Whatever the file holds of the table is taken; the part it lacks stays zero.
    char plain[HallOfFameTableSize] = {};
    const int present = std::max(0, int(bytes.size()) - HallOfFameTableSize);
    for (int i = 0; i < present; ++i)
        plain[i] = char(bytes[i] ^ bytes[HallOfFameTableSize + i]);
    ReadHiScoreTable(plain, table);
    return ReadResult::Read;
}

bool writeFile(const THiScoreTable& table)
{
    static ByteNoise noise;
    char bytes[HallOfFameFileSize];
    char* key = bytes;
    char* data = bytes + HallOfFameTableSize;
    WriteHiScoreTable(table, data);
    for (int i = 0; i < HallOfFameTableSize; ++i) {
        key[i] = char(noise.next() % 255); // key bytes run 0..254
        data[i] = char(data[i] ^ key[i]);
    }
    QSaveFile file(HallOfFameFileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes, HallOfFameFileSize) != HallOfFameFileSize) {
        file.cancelWriting();
        return false;
    }
    return CommitPrivateFile(file);
}

} // namespace

void ReadHiScoreTable(const char* b, THiScoreTable& t)
{
    t.header = getInt16(b);
    for (int p = 0; p < HallOfFamePositions; ++p) {
        const char* e = b + 2 + p * HallOfFameEntrySize;
        HallOfFameEntry& entry = t.entries[p];
        std::memcpy(entry.name, e, HallOfFameNameWidth);
        entry.score = getInt16(e + 20);
        entry.year = getInt16(e + 22);
        entry.month = getInt16(e + 24);
        entry.day = getInt16(e + 26);
        std::memcpy(entry.reserved, e + 28, sizeof entry.reserved);
    }
}

void WriteHiScoreTable(const THiScoreTable& t, char* b)
{
    putInt16(b, t.header);
    for (int p = 0; p < HallOfFamePositions; ++p) {
        char* e = b + 2 + p * HallOfFameEntrySize;
        const HallOfFameEntry& entry = t.entries[p];
        std::memcpy(e, entry.name, HallOfFameNameWidth);
        putInt16(e + 20, entry.score);
        putInt16(e + 22, entry.year);
        putInt16(e + 24, entry.month);
        putInt16(e + 26, entry.day);
        std::memcpy(e + 28, entry.reserved, sizeof entry.reserved);
    }
}

QByteArray HallOfFameName(const HallOfFameEntry& entry)
{
    int n = 0;
    while (n < HallOfFameNameWidth && entry.name[n] != '\0')
        ++n;
    return QByteArray(entry.name, n);
}

bool EnterIntoTable(THiScoreTable& table, int total, const QByteArray& cp1251Name,
                    const QDate& utcDate)
{
    const int16_t score = int16_t(std::clamp(total, -32768, 32767));
    for (int p = 0; p < HallOfFameCompeting; ++p) {
        if (!(table.entries[p].score < score))
            continue;
        std::memmove(&table.entries[p + 1], &table.entries[p],
                     sizeof(HallOfFameEntry) * size_t(HallOfFamePositions - 1 - p));
        HallOfFameEntry& e = table.entries[p];
        std::memset(&e, 0, sizeof e);
        const int n = int(std::min<qsizetype>(qstrnlen(cp1251Name.constData(), size_t(cp1251Name.size())),
                                               HallOfFameNameWidth));
        std::memcpy(e.name, cp1251Name.constData(), size_t(n));
        e.score = score;
        e.year = int16_t(utcDate.year());
        e.month = int16_t(utcDate.month());
        e.day = int16_t(utcDate.day());
        return true;
    }
    return false;
}

void LoadHallOfFame()
{
    enteredTotals().clear();
    readFile(HiScoreTable); // a missing or unreadable file leaves the table empty
}

bool SaveHallOfFame()
{
    std::vector<EnteredTotal>& totals = enteredTotals();
    if (totals.empty())
        return true;
    // Reading, entering and writing are one step that no other copy's save comes between.
    FileLock lock(QString::fromLatin1(HallOfFameLockName));
    if (!lock.acquire(HallOfFameLockWaitMs))
        return false;
    THiScoreTable fresh;
    if (readFile(fresh) == ReadResult::Unreadable)
        return false;
    for (const EnteredTotal& t : totals)
        EnterIntoTable(fresh, t.total, t.name, t.date);
    if (!writeFile(fresh))
        return false;
    HiScoreTable = fresh;
    totals.clear();
    return true;
}

void EnterHallOfFame(int total, const QByteArray& cp1251Name)
{
    const QDate today = UtcNow().date();
    if (!EnterIntoTable(HiScoreTable, total, cp1251Name, today))
        return;
    PlaySoundFile("table.wav");
    enteredTotals().push_back({total, cp1251Name, today});
    // A total that entered is saved at once (a few hundred bytes); when that fails, the save at
    // the end of the process tries again.
    SaveHallOfFame();
}
