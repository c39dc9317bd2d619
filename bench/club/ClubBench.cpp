// Loading and saving a 200-player club (about 34 MB on disk), side by side with reading and
// writing the same number of bytes through plain buffered stdio. Run it from a Release build:
//   bench_club --benchmark_min_time=2
// and compare the times of each pair (LoadClub / PlainRead, SaveClub / PlainWrite).

#include "bench/support/FullClub.h"
#include "club/Club.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Players = 200;
constexpr size_t FileBytes = size_t(Players) * ClubFileRecordSize;
constexpr size_t StdioChunk = 64 * 1024;

void BM_SaveClub(benchmark::State& state)
{
    PrepareFullClub(Players);
    for (auto _ : state)
        if (!SaveClub())
            state.SkipWithError("SaveClub failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FileBytes));
}

void BM_LoadClub(benchmark::State& state)
{
    PrepareFullClub(Players);
    for (auto _ : state) {
        UnloadClub();
        if (!LoadClub() || ClubCount() != Players)
            state.SkipWithError("LoadClub failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FileBytes));
}

std::vector<unsigned char>& plainBytes()
{
    static std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> b(FileBytes);
        uint32_t x = 3;
        for (unsigned char& c : b)
            c = (unsigned char)((x = x * 1664525u + 1013904223u) >> 24);
        return b;
    }();
    return bytes;
}

void plainWrite(bool sync)
{
    const std::vector<unsigned char>& bytes = plainBytes();
    FILE* f = std::fopen("Plain.bin", "wb");
    for (size_t done = 0; done < bytes.size(); done += StdioChunk)
        std::fwrite(bytes.data() + done, 1, std::min(StdioChunk, bytes.size() - done), f);
    std::fflush(f);
    if (sync)
        fsync(fileno(f));
    std::fclose(f);
}

void BM_PlainWrite(benchmark::State& state)
{
    PrepareFullClub(Players);
    for (auto _ : state)
        plainWrite(false);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FileBytes));
}

// What a durable write costs on this disk: the club's save waits for its data to reach the disk
// before the new file takes the old one's place.
void BM_PlainWriteAndSync(benchmark::State& state)
{
    PrepareFullClub(Players);
    for (auto _ : state)
        plainWrite(true);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FileBytes));
}

void BM_PlainRead(benchmark::State& state)
{
    PrepareFullClub(Players);
    plainWrite(false);
    std::vector<unsigned char> buffer(FileBytes);
    for (auto _ : state) {
        FILE* f = std::fopen("Plain.bin", "rb");
        size_t got = 0;
        for (size_t done = 0; done < buffer.size(); done += StdioChunk)
            got += std::fread(buffer.data() + done, 1, std::min(StdioChunk, buffer.size() - done), f);
        std::fclose(f);
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FileBytes));
}

} // namespace

BENCHMARK(BM_LoadClub)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveClub)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteAndSync)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
