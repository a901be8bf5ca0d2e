/*
 * Formats preferences, scene contents, the scene catalogue and frame statistics as plain text on a
 * stream the caller supplies and keeps open. The functions only read engine state; DumpScene needs
 * a current runtime.
 */
#include "engine/app/Dumps.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/Allocations.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

void DumpPrefs(std::FILE* out) {
    for (const PrefEntry& e : Prefs::All()) {
        switch (e.type) {
            case PrefType::Int: fmt::print(out, "{}\tint\t{}\n", e.key, e.intValue); break;
            case PrefType::Float: fmt::print(out, "{}\tfloat\t{}\n", e.key, e.floatValue); break;
            case PrefType::Text: fmt::print(out, "{}\ttext\t{}\n", e.key, e.textValue); break;
        }
    }
}

void DumpScene(std::FILE* out) {
    fmt::print(out, "scene: {}\n", SceneManager::ActiveSceneName());
    for (SceneObject* o : Runtime::Current().Objects()) {
        // Skips empty entries, objects no longer alive, and objects that are inactive themselves
        // or through a parent.
        if (!o || !o->IsAlive() || !o->activeInHierarchy()) continue;
        Vec3 p = o->transform().position();
        fmt::print(out, "{}\ttag={}\tpos=({:.3f}, {:.3f}, {:.3f})\n", o->Path(), o->tag, p.x, p.y, p.z);
    }
}

void ListScenes(const SceneCatalogue& catalogue, std::FILE* out) {
    for (const SceneInfo* s : catalogue.All()) fmt::print(out, "{}\t{}\n", s->buildIndex, s->name);
}

void PrintStats(const std::vector<float>& cpu, const FrameCounts& counts, std::FILE* out) {
    if (cpu.empty()) {
        fmt::print(out, "frames: 0\n");
        return;
    }
    // Sorts a copy, as the input is const; the percentile and the maximum are then read by
    // position.
    std::vector<float> sorted = cpu;
    std::sort(sorted.begin(), sorted.end());
    double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
    // With 250 frames the index is 247, so two frames are slower; with 10 it is 9, the slowest
    // frame itself. The clamp keeps the index inside the vector.
    float p99 = sorted[std::min(sorted.size() - 1, size_t(sorted.size() * 0.99))];
    fmt::print(out, "frames: {}  cpu ms per frame: mean {:.3f}  p99 {:.3f}  max {:.3f}\n", cpu.size(), mean * 1000,
               p99 * 1000, sorted.back() * 1000);
    // CPU times can exist without counts; leaving here avoids dividing by zero and dereferencing
    // the end of an empty vector.
    if (counts.drawCalls.empty()) return;
    // Also divides the allocation figures, because FrameCounts::Add appends to both vectors
    // together.
    double frames = double(counts.drawCalls.size());
    fmt::print(out, "draw calls per frame: mean {:.1f}  max {}\n",
               std::accumulate(counts.drawCalls.begin(), counts.drawCalls.end(), 0.0) / frames,
               *std::max_element(counts.drawCalls.begin(), counts.drawCalls.end()));
    if (!AllocationsCounted()) {
        fmt::print(out, "allocations per frame: not counted in this build\n");
        return;
    }
    // Counts frames that allocated nothing: 3 such frames out of 4 print as 75.0%.
    auto none = std::count(counts.allocations.begin(), counts.allocations.end(), 0L);
    fmt::print(out, "allocations per frame: mean {:.2f}  max {}  frames without: {:.1f}%\n",
               std::accumulate(counts.allocations.begin(), counts.allocations.end(), 0.0) / frames,
               *std::max_element(counts.allocations.begin(), counts.allocations.end()), 100.0 * double(none) / frames);
}

}  // namespace engine
