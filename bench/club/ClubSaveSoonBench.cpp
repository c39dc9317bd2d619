// What a save of a 200-player club (about 34 MB) costs the user-interface thread: the save at the
// end of a run (SaveClub, which waits for the whole merge and write) beside the save that follows
// a join or a final result (SaveClubSoon, which copies the table and leaves the rest to another
// thread). The second must stay within one frame (16 ms). Also the login dialog on a first start,
// without a club file, beside one with the full club. Run from a Release build:
//   bench_club_save_soon --benchmark_min_time=2

#include "bench/support/FullClub.h"
#include "club/Club.h"
#include "club/LoginDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Players = 200;

void logInAs(int index)
{
    SetCurrentPlayer(index);
    AddResult(CurrentPlayer()->gameStats[0], MakeResultEntry(30, QDateTime::currentDateTime()));
    FinishClubSaves();
}

void BM_SaveClub(benchmark::State& state)
{
    PrepareFullClub(Players);
    logInAs(7);
    for (auto _ : state)
        if (!SaveClub())
            state.SkipWithError("SaveClub failed");
}

// Only the call is timed; the background work is waited for outside the measurement, so that
// each call starts a save of its own.
void BM_SaveClubSoonOnTheInterfaceThread(benchmark::State& state)
{
    PrepareFullClub(Players);
    logInAs(7);
    for (auto _ : state) {
        SaveClubSoon();
        state.PauseTiming();
        if (!FinishClubSaves())
            state.SkipWithError("the background save failed");
        state.ResumeTiming();
    }
}

// The login dialog from nothing: the club read (or found missing) and the dialog built.
void showLogin(benchmark::State& state)
{
    for (auto _ : state) {
        UnloadClub();
        TClubList dialog;
        benchmark::DoNotOptimize(dialog.memberList());
    }
}

void BM_LoginFirstStart(benchmark::State& state)
{
    PrepareFullClub(Players); // the same process state as the other measurements
    const QString clubFolder = QDir::currentPath();
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    showLogin(state);
    QDir::setCurrent(clubFolder);
}

void BM_LoginWithTheFullClub(benchmark::State& state)
{
    PrepareFullClub(Players);
    showLogin(state);
}

} // namespace

BENCHMARK(BM_SaveClub)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveClubSoonOnTheInterfaceThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginFirstStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginWithTheFullClub)->Unit(benchmark::kMillisecond);
