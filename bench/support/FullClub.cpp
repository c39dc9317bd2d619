/*
 * Builds the club from scratch in a fresh temporary folder made current, fills each member's
 * result rings from one shared pseudo-random sequence, makes member 0 current, then saves.
 */
#include "bench/support/FullClub.h"

#include "club/Club.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

void PrepareFullClub(int players)
{
    // Static, so the folder outlives each benchmark, and once it is set, later calls return early.
    static std::unique_ptr<QTemporaryDir> dir;
    if (dir)
        return;
    dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dir->path());
    UnloadClub();
    LoadClub();
    uint32_t x = 7;
    const QDateTime start(QDate(2023, 1, 1), QTime(9, 0));
    for (int p = 0; p < players; ++p) {
        PlayerRecord& r = AppendPlayer(QByteArray("Member ") + QByteArray::number(p), "pw");
        auto fill = [&](GameStatistics& s, int range) {
            for (int k = 0; k < ResultRingSize; ++k) {
                x = x * 1103515245u + 12345u;
                // x >> 16 is at most 65535, so scores fall in 0..range-1. Entry k of member p is
                // dated 3571k + 61p seconds after the start.
                AddResult(s, MakeResultEntry(int(x >> 16) % range,
                                             start.addSecs(qint64(k) * 3571 + p * 61)));
            }
        };
        fill(r.tourStats, 521);
        fill(r.smallTourStats, 417);
        for (GameStatistics& s : r.gameStats)
            fill(s, 53);
    }
    SetCurrentPlayer(0);
    if (!SaveClub())
        std::abort();
}
