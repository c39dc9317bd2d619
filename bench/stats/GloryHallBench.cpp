// Opening the Glory hall on a 200-member club with every result ring full, and painting its
// first page, side by side with reading that club's file. Run it from a Release build:
//   bench_glory_hall --benchmark_min_time=2
// The hall ranks every stored result of every member, so it should stay within about three
// times the cost of loading the club.

#include "club/BigBest.h"
#include "club/Club.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Players = 200;

// Written once in a private folder; the scores are spread over each block's whole range so that
// every ranking has real work to do.
void prepareClub()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (dir)
        return;
    dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dir->path());
    UnloadClub();
    LoadClub();
    uint32_t x = 7;
    const QDateTime start(QDate(2023, 1, 1), QTime(9, 0));
    for (int p = 0; p < Players; ++p) {
        PlayerRecord& r = AppendPlayer(QByteArray("Member ") + QByteArray::number(p), "pw");
        auto fill = [&](GameStatistics& s, int range) {
            for (int k = 0; k < ResultRingSize; ++k) {
                x = x * 1103515245u + 12345u;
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

void BM_ReadClubFile(benchmark::State& state)
{
    prepareClub();
    for (auto _ : state) {
        UnloadClub();
        if (!LoadClub() || ClubCount() != Players)
            state.SkipWithError("LoadClub failed");
    }
}

void BM_OpenGloryHallAndPaint(benchmark::State& state)
{
    prepareClub();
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

} // namespace

BENCHMARK(BM_ReadClubFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGloryHallAndPaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
