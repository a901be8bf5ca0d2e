// The preference store's costs: a write goes to disk (goal: median under 100 us),
// a read comes from memory (goal: under 100 ns).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

// A store in a fresh temporary folder, with as many other keys as a hub gathers.
class BenchStore {
public:
    BenchStore() {
        // mkdtemp writes the folder's real name over the X's, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/funfair-prefs-bench-XXXXXX";
        dir_ = ::mkdtemp(pattern) ? pattern : "";
        engine::Prefs::Open(dir_ + "/prefs.db");
        for (int i = 0; i < 500; ++i) engine::Prefs::SetInt("game" + std::to_string(i) + "_best", i);
    }
    // Prefs is reached through static calls, so its state outlives this object. The store is
    // closed before its folder is removed, and the keys are dropped so the next benchmark does not
    // inherit them.
    ~BenchStore() {
        engine::Prefs::Close();
        engine::Prefs::DeleteAll();
        std::filesystem::remove_all(dir_);
    }
    // An empty path is taken to mean that the store did not open.
    bool ok() const { return !engine::Prefs::FilePath().empty(); }

private:
    std::string dir_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    BenchStore store;
    // SkipWithError only marks the run as failed; the return is what leaves before the loop.
    if (!store.ok()) return state.SkipWithError("cannot open the store");
    int i = 0;
    for (auto _ : state) {
        // The value rises on each pass, so no write repeats the one before it.
        if (!engine::Prefs::SetInt("flappy_best", ++i)) state.SkipWithError("write refused");
    }
}
// The aggregates over five repetitions include the median, which the goal is set on.
BENCHMARK(BM_PrefsSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsSetString(benchmark::State& state) {
    BenchStore store;
    if (!store.ok()) return state.SkipWithError("cannot open the store");
    std::string value(64, 'v');
    int i = 0;
    for (auto _ : state) {
        // Steps the first letter and keeps the length at 64: i = 1 gives 'b', 25 gives 'z' and 26
        // wraps to 'a'.
        value[0] = char('a' + ++i % 26);
        if (!engine::Prefs::SetString("player_name", value)) state.SkipWithError("write refused");
    }
}
BENCHMARK(BM_PrefsSetString)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store;
    // The key is one of the 500 the store starts with, so this times a hit and not the -1
    // fallback.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt("game250_best", -1));
}
BENCHMARK(BM_PrefsGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsGetString(benchmark::State& state) {
    BenchStore store;
    // The store starts with only the game keys, so the name must be written before it can be read.
    engine::Prefs::SetString("player_name", "Ada");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetString("player_name"));
}
BENCHMARK(BM_PrefsGetString)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
