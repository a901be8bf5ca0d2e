/*
 * Converts the program's arguments into AppOptions and picks the data folder. Most options are
 * written straight into the result while parsing; the optional limits and the seed pass through
 * local variables and are copied only if they were given. Help and parse errors print their text
 * here and set an exit code, which the caller must check before using the options.
 */
#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine {

// The first non-empty source wins, and a variable that is set but empty is skipped. With only
// HOME=/home/user set, the result is /home/user/.local/share/funfair. The folder is not created
// here.
std::string ResolveDataDir(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    if (const char* env = std::getenv("FUNFAIR_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/funfair";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/funfair";
    return "./funfair-data";
}

namespace {
// Accepts numbers above zero; says so plainly otherwise.
const CLI::Validator kPositive(
    [](std::string& text) -> std::string {
        try {
            size_t used = 0;
            double v = std::stod(text, &used);
            // The whole text must be consumed: "5s" stops after one of two characters and is
            // refused. NaN fails the first comparison and infinity the second. Text that std::stod
            // cannot convert throws and ends in the same message.
            if (used == text.size() && v > 0 && v < 1e12) return {};
        } catch (const std::exception&) {
        }
        return "must be a number above zero, got \"" + text + "\"";
    },
    "POSITIVE");
}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine out;
    AppOptions& o = out.options;
    CLI::App cli{"Funfair: an arcade hub of casual games.", "funfair"};
    // Zero here does not mean "not given"; the option counts checked after parsing tell the two
    // apart.
    double seconds = 0, monkey = 0;
    int64_t frames = 0;
    uint64_t seed = 0;
    cli.add_option("--scene", o.scene, "start in this scene instead of the first one");
    auto* headlessOpt = cli.add_flag("--headless", o.headless, "no window, no audio device; virtual clock; null renderer");
    cli.add_flag("--offscreen", o.offscreen, "draw with OpenGL but show nothing: no display needed (screenshots, benchmarks)")
        ->excludes(headlessOpt);
    auto* secondsOpt = cli.add_option("--seconds", seconds, "stop after this much time")->check(kPositive);
    auto* framesOpt = cli.add_option("--frames", frames, "stop after this many frames")->check(kPositive);
    auto* seedOpt = cli.add_option("--seed", seed, "seed the engine's random numbers");
    cli.add_option("--data-dir", o.dataDir, "where prefs and logs live");
    cli.add_option("--script", o.script, "play an input script")->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot, "save a PNG of the last frame (needs a renderer)");
    auto* monkeyOpt = cli.add_option("--monkey", monkey, "N seconds of seeded random input in every scene reached")
                          ->check(kPositive);
    cli.add_flag("--stats", o.stats, "print per-frame CPU time, draw calls and allocations at exit");
    cli.add_flag("--dump-prefs", o.dumpPrefs, "print every stored key, its type and value, then exit");
    cli.add_flag("--dump-scene", o.dumpScene, "at exit print the active scene and its active objects");
    cli.add_flag("--list-scenes", o.listScenes, "print the scene catalogue: build index and name");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        out.exitCode = 0;
        return out;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "error: %s (see funfair --help)\n", e.what());
        out.exitCode = 2;
        return out;
    }
    if (secondsOpt->count()) o.seconds = seconds;
    if (framesOpt->count()) o.frames = frames;
    // A given seed of 0 is stored too; without the option the field stays unset and App::Init
    // draws a random seed.
    if (seedOpt->count()) o.seed = seed;
    if (monkeyOpt->count()) o.monkeySeconds = monkey;
    return out;
}

}  // namespace engine
