#pragma once
// The one clock of the program: seconds for seeding, the millisecond tick count, local and UTC
// date and time, and sleeping. Tests install a fake clock and drive it by hand.

#include <QDateTime>
#include <cstdint>

struct FakeClock {
    qint64 seconds = 1000000000;     // current time in seconds
    quint32 tick = 0;                // millisecond tick count
    QDateTime local = QDateTime(QDate(2001, 6, 15), QTime(12, 0, 0));
    QDateTime utc = QDateTime(QDate(2001, 6, 15), QTime(9, 0, 0));

    // Advances every reading by ms milliseconds.
    void advance(int ms);
};

// Installs a fake clock (nullptr: back to the real one). The caller keeps it alive.
void SetFakeClock(FakeClock* clock);
FakeClock* CurrentFakeClock();

qint64 CurrentTimeSeconds();
quint32 TickCount();
QDateTime LocalNow();
QDateTime UtcNow();
// Sleeps ms milliseconds; with a fake clock it advances the clock instead and returns at once.
void SleepMs(int ms);
