#pragma once
// What the funfair command line asks of a run. Defaults open the window on the first
// scene of the catalogue.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
    std::string scene;                 // empty: the catalogue's first scene
    bool headless = false;             // no window, no audio device, virtual clock
    bool offscreen = false;            // GL with no display server (SDL's offscreen driver, EGL)
    std::optional<double> seconds;     // stop after this much (virtual) time
    std::optional<int64_t> frames;     // stop after this many frames
    std::optional<uint64_t> seed;      // engine random seed
    std::string dataDir;               // prefs and logs; empty: the user's data folder
    std::string script;                // input script file
    std::string screenshot;            // PNG of the last frame
    std::optional<double> monkeySeconds;
    bool stats = false;
    bool dumpPrefs = false;
    bool dumpScene = false;
    bool listScenes = false;
};

// The data folder: --data-dir, else $FUNFAIR_DATA_DIR, else $XDG_DATA_HOME/funfair,
// else ~/.local/share/funfair.
std::string ResolveDataDir(const std::string& fromCommandLine);

}  // namespace engine
