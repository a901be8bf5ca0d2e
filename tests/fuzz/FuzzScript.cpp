// Input scripts (--script files): any text parses to events in time order or to one
// error naming the line, and a good script plays through the input system.
#include <algorithm>
#include <cstdlib>

#include "engine/input/InputSystem.h"
#include "engine/input/Script.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInputBytes) return -1;
    fuzz::QuietLog();
    engine::InputScript script = engine::ParseInputScript(fuzz::AsText(data, size), "fuzz.txt");
    if (!script.ok()) {
        if (!script.error.starts_with("fuzz.txt:")) std::abort();  // must name the file and line
        return 0;
    }
    auto byTime = [](const engine::ScriptEvent& a, const engine::ScriptEvent& b) { return a.time < b.time; };
    if (!std::is_sorted(script.events.begin(), script.events.end(), byTime)) std::abort();

    // Play it frame by frame at each event's time and once past the end.
    std::vector<double> times;
    for (auto& e : script.events) times.push_back(e.time);
    engine::ScriptPlayer player(std::move(script));
    player.onClick = [](const std::string&) {};
    player.onScreenshot = [](const std::string&) {};
    times.push_back(player.EndTime());
    times.push_back(player.EndTime() + 1);
    engine::InputSystem input;
    for (double t : times) {
        player.Update(t, input);
        input.BeginFrame();
    }
    return 0;
}
