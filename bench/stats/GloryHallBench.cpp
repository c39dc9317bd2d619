// Opening the Glory hall on a 200-member club with every result ring full, and painting its
// first page, side by side with reading that club's file. Run it from a Release build:
//   bench_glory_hall --benchmark_min_time=2
// The hall ranks every stored result of every member, so it should stay within about three
// times the cost of loading the club. Opening one member's statistics (every game's page is
// built at once) is measured beside them.

#include "bench/support/FullClub.h"
#include "club/BigBest.h"
#include "club/BigStat.h"
#include "club/Club.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int Players = 200;

void BM_ReadClubFile(benchmark::State& state)
{
    PrepareFullClub(Players);
    for (auto _ : state) {
        UnloadClub();
        if (!LoadClub() || ClubCount() != Players)
            state.SkipWithError("LoadClub failed");
    }
}

void BM_OpenGloryHallAndPaint(benchmark::State& state)
{
    PrepareFullClub(Players);
    UnloadClub();
    LoadClub();
    QImage frame;
    for (auto _ : state) {
        TBigBest hall;
        hall.resize(hall.sizeHint());
        if (frame.size() != hall.size())
            frame = QImage(hall.size(), QImage::Format_ARGB32_Premultiplied);
        hall.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_OpenStatisticsAndPaint(benchmark::State& state)
{
    PrepareFullClub(Players);
    UnloadClub();
    LoadClub();
    QImage frame;
    for (auto _ : state) {
        TBigStat stats(&ClubRecord(0), 0);
        stats.resize(stats.sizeHint());
        if (frame.size() != stats.size())
            frame = QImage(stats.size(), QImage::Format_ARGB32_Premultiplied);
        stats.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

} // namespace

BENCHMARK(BM_OpenStatisticsAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadClubFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGloryHallAndPaint)->Unit(benchmark::kMillisecond);
