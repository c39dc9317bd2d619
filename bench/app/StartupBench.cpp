// How long Tablora takes from the start of its process to its login dialog on screen, and how
// much memory it needs at most, next to a bare Qt program that shows a dialog of the same size.
// Both run in one benchmark, alternately, in fresh working directories; the counters give each
// one's figures and their ratios (the goal: within 1.3 times the bare program).

#include <benchmark/benchmark.h>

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
    figures.ok = std::sscanf(output.c_str(), "shown %d %d", &figures.width, &figures.height) == 2;
    return figures;
}

// state.range(0): 0 compares with an empty dialog, 1 with a dialog showing a line of text.
void BM_StartupToLoginVsMinimalDialog(benchmark::State& state)
{
    const bool withText = state.range(0) != 0;
    double tabloraTime = 0, minimalTime = 0;
    double tabloraRss = 0, minimalRss = 0;
    int runs = 0;
    for (auto _ : state) {
        const TempDir tabloraDir(true), minimalDir;
        const RunFigures tablora = Run({TABLORA_EXE}, tabloraDir.path);
        if (!tablora.ok) {
            state.SkipWithError("Tablora did not show its login dialog");
            return;
        }
        std::vector<std::string> minimalArgs = {MINIMAL_DIALOG_EXE, std::to_string(tablora.width),
                                                std::to_string(tablora.height)};
        if (withText)
            minimalArgs.emplace_back("text");
        const RunFigures minimal = Run(minimalArgs, minimalDir.path);
        if (!minimal.ok) {
            state.SkipWithError("the bare dialog program did not show its dialog");
            return;
        }
        state.SetIterationTime(tablora.secondsToShown);
        tabloraTime += tablora.secondsToShown;
        minimalTime += minimal.secondsToShown;
        tabloraRss += double(tablora.maxRssKb);
        minimalRss += double(minimal.maxRssKb);
        ++runs;
    }
    if (runs == 0)
        return;
    state.counters["tablora_ms"] = 1000 * tabloraTime / runs;
    state.counters["minimal_ms"] = 1000 * minimalTime / runs;
    state.counters["time_ratio"] = tabloraTime / minimalTime;
    state.counters["tablora_maxrss_kb"] = tabloraRss / runs;
    state.counters["minimal_maxrss_kb"] = minimalRss / runs;
    state.counters["rss_ratio"] = tabloraRss / minimalRss;
}

} // namespace

BENCHMARK(BM_StartupToLoginVsMinimalDialog)->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
