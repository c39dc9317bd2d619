// How long Tablora takes from the start of its process to its login dialog on screen, and how
// much memory it needs at most, next to a bare Qt program that shows a dialog of the same size.
// Both run in one benchmark, alternately, in fresh working directories, in the same environment
// (the platform plugin of the caller: xcb under a display, else offscreen); the counters give
// each one's median figures and their ratios (the goal: within 1.3 times the bare program).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct RunFigures {
    double secondsToShown = 0; // process start to "shown" on its output
    double cpuSeconds = 0;     // user and system time of the whole run (less sensitive to a busy
                               // machine than the time to "shown", but it includes the exit)
    long maxRssKb = 0;
    int width = 0, height = 0;
    bool ok = false;
};

// A fresh working directory for one run, optionally with an empty club file (an existing club:
// the usual start; without one the club load waits 1.5 s for its retry, as on the very first
// start). A cancelled login writes nothing, so the folder is removed afterwards.
struct TempDir {
    std::string path;
    explicit TempDir(bool withClub = false)
    {
        char name[] = "/tmp/tablora-bench-XXXXXX";
        const char* made = mkdtemp(name);
        path = made ? made : "";
        if (withClub && !path.empty())
            if (FILE* f = std::fopen(clubFile().c_str(), "wb"))
                std::fclose(f);
    }
    ~TempDir()
    {
        if (path.empty())
            return;
        unlink(clubFile().c_str());
        rmdir(path.c_str());
    }
    std::string clubFile() const { return path + "/ClubList.BIN"; }
};

RunFigures Run(const std::vector<std::string>& args, const std::string& workDir)
{
    RunFigures figures;
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        envText.emplace_back(*e);
    envText.emplace_back("TABLORA_QUIT_AT_LOGIN=1");
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        envText.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> env;
    for (std::string& s : envText)
        env.push_back(s.data());
    env.push_back(nullptr);
    std::vector<std::string> argText = args;
    std::vector<char*> argv;
    for (std::string& s : argText)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return figures;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return figures;
    }
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while (output.find('\n') == std::string::npos &&
           (got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(got));
    const auto shown = std::chrono::steady_clock::now();
    while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    figures.secondsToShown = std::chrono::duration<double>(shown - start).count();
    figures.maxRssKb = usage.ru_maxrss;
    figures.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    figures.ok = std::sscanf(output.c_str(), "shown %d %d", &figures.width, &figures.height) == 2;
    return figures;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// state.range(0): 0 compares with an empty dialog, 1 with a dialog showing a line of text.
// One untimed run of each first (the dialog's size, and both programs' files in the page cache);
// then the two take turns at going first, and the counters give the medians.
void BM_StartupToLoginVsMinimalDialog(benchmark::State& state)
{
    const bool withText = state.range(0) != 0;
    const auto runTablora = [] {
        const TempDir dir(true);
        return Run({TABLORA_EXE}, dir.path);
    };
    const RunFigures first = runTablora();
    if (!first.ok) {
        state.SkipWithError("Tablora did not show its login dialog");
        return;
    }
    std::vector<std::string> minimalArgs = {MINIMAL_DIALOG_EXE, std::to_string(first.width),
                                            std::to_string(first.height)};
    if (withText)
        minimalArgs.emplace_back("text");
    const auto runMinimal = [&minimalArgs] {
        const TempDir dir;
        return Run(minimalArgs, dir.path);
    };
    if (!runMinimal().ok) {
        state.SkipWithError("the bare dialog program did not show its dialog");
        return;
    }

    std::vector<double> tabloraTimes, minimalTimes, tabloraRss, minimalRss, tabloraCpu, minimalCpu;
    bool tabloraFirst = true;
    for (auto _ : state) {
        RunFigures tablora, minimal;
        if (tabloraFirst) {
            tablora = runTablora();
            minimal = runMinimal();
        } else {
            minimal = runMinimal();
            tablora = runTablora();
        }
        tabloraFirst = !tabloraFirst;
        if (!tablora.ok || !minimal.ok) {
            state.SkipWithError("a program did not show its dialog");
            return;
        }
        if (tablora.width != first.width || tablora.height != first.height ||
            minimal.width != first.width || minimal.height != first.height) {
            state.SkipWithError("the two dialogs are not of the same size");
            return;
        }
        state.SetIterationTime(tablora.secondsToShown);
        tabloraTimes.push_back(tablora.secondsToShown);
        minimalTimes.push_back(minimal.secondsToShown);
        tabloraRss.push_back(double(tablora.maxRssKb));
        minimalRss.push_back(double(minimal.maxRssKb));
        tabloraCpu.push_back(tablora.cpuSeconds);
        minimalCpu.push_back(minimal.cpuSeconds);
    }
    if (tabloraTimes.empty())
        return;
    const double tMs = 1000 * Median(tabloraTimes), mMs = 1000 * Median(minimalTimes);
    const double tKb = Median(tabloraRss), mKb = Median(minimalRss);
    state.counters["tablora_ms"] = tMs;
    state.counters["minimal_ms"] = mMs;
    state.counters["time_ratio"] = tMs / mMs;
    state.counters["tablora_maxrss_kb"] = tKb;
    state.counters["minimal_maxrss_kb"] = mKb;
    state.counters["rss_ratio"] = tKb / mKb;
    const double tCpu = 1000 * Median(tabloraCpu), mCpu = 1000 * Median(minimalCpu);
    state.counters["tablora_cpu_ms"] = tCpu;
    state.counters["minimal_cpu_ms"] = mCpu;
    state.counters["cpu_ratio"] = mCpu > 0 ? tCpu / mCpu : 0;
}

} // namespace

BENCHMARK(BM_StartupToLoginVsMinimalDialog)->Arg(0)->Arg(1)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
