// Cold start to the first launcher frame and exit, timed as whole processes: the app
// headless against a program that only loads the libraries the app used to link, and
// the app in a window against a bare SDL2 + OpenGL window cleared and swapped once
// (both offscreen when there is no display). Runs alternate (app, floor, app, floor,
// ...) so a drift in the machine's speed hits both sides; "ratio" is the median of the
// pairs' ratios, app_ms and floor_ms the medians of each side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Command = std::vector<std::string>;

// Wall seconds from starting the command to reaping it, its output thrown away;
// negative when it could not start or did not exit with 0.
double TimeRun(const Command& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A data folder of its own, so the app finds its prefs store where the last run left it.
struct DataFolder {
    std::string path;
    DataFolder() {
        char pattern[] = "/tmp/funfair-start-bench-XXXXXX";
        if (::mkdtemp(pattern)) path = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

void TimePairs(benchmark::State& state, const Command& app, const Command& floor) {
    // One run of each first, not counted: the files are in the page cache and the prefs
    // store exists, as for a player who has opened the app before.
    for (const Command* command : {&app, &floor})
        if (TimeRun(*command) < 0) {
            std::string line;
            for (const std::string& arg : *command) line += (line.empty() ? "" : " ") + arg;
            state.SkipWithError(("this fails: " + line).c_str());
            return;
        }
    std::vector<double> apps, floors, ratios;
    for (auto _ : state) {
        const double a = TimeRun(app);
        const double f = TimeRun(floor);
        if (a < 0 || f < 0) {
            state.SkipWithError("a run failed");
            break;
        }
        state.SetIterationTime(a);
        apps.push_back(a);
        floors.push_back(f);
        ratios.push_back(a / f);
    }
    state.counters["app_ms"] = Median(apps) * 1000;
    state.counters["floor_ms"] = Median(floors) * 1000;
    state.counters["ratio"] = Median(ratios);
}

void BM_HeadlessStartVsEmptyProgram(benchmark::State& state) {
    DataFolder data;
    TimePairs(state, {FUNFAIR_APP, "--headless", "--frames", "1", "--data-dir", data.path}, {FUNFAIR_EMPTY_PROGRAM});
}
BENCHMARK(BM_HeadlessStartVsEmptyProgram)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// On the display when there is one, else both on SDL's offscreen driver (EGL).
void BM_WindowedStartVsBareWindow(benchmark::State& state) {
    DataFolder data;
    Command app{FUNFAIR_APP, "--scene", "Menu", "--frames", "1", "--data-dir", data.path};
    Command bare{FUNFAIR_BARE_WINDOW};
    const bool offscreen = !HasDisplay();
    if (offscreen) {
        app.push_back("--offscreen");
        bare.push_back("--offscreen");
    }
    state.SetLabel(offscreen ? "offscreen" : "display");
    TimePairs(state, app, bare);
}
BENCHMARK(BM_WindowedStartVsBareWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
