/*
 * Every reading comes from the installed FakeClock when there is one, and from the system
 * otherwise.
 */
#include "core/Clock.h"

#include <QElapsedTimer>
#include <QThread>
#include <ctime>

namespace {
FakeClock* fake = nullptr;

QElapsedTimer& monotonic()
{
    // Started on first use, so the real tick count runs from that first reading.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
} // namespace

void FakeClock::advance(int ms)
{
    tick += quint32(ms);
    const qint64 before = local.toMSecsSinceEpoch();
    local = local.addMSecs(ms);
    utc = utc.addMSecs(ms);
    // seconds grows by the whole-second boundaries crossed: from 12:00:00.600, advancing 500 ms
    // reaches 12:00:01.100 and adds 1.
    seconds += (local.toMSecsSinceEpoch() / 1000) - (before / 1000);
}

void SetFakeClock(FakeClock* clock) { fake = clock; }
FakeClock* CurrentFakeClock() { return fake; }

qint64 CurrentTimeSeconds() { return fake ? fake->seconds : qint64(std::time(nullptr)); }

// The real count is near 1000 at the first call; the cast to quint32 does the wrapping.
quint32 TickCount()
{
    // Like the system tick count: milliseconds, wrapping at 2^32.
    return fake ? fake->tick : quint32(monotonic().elapsed() + 1000);
}

QDateTime LocalNow() { return fake ? fake->local : QDateTime::currentDateTime(); }

QDateTime UtcNow() { return fake ? fake->utc : QDateTime::currentDateTimeUtc(); }

void SleepMs(int ms)
{
    // Zero or less does nothing, and does not advance a fake clock either.
    if (ms <= 0)
        return;
    if (fake) {
        fake->advance(ms);
        return;
    }
    QThread::msleep(ulong(ms));
}
