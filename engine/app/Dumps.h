#pragma once
// The text dumps of the command line: --dump-prefs, --dump-scene, --list-scenes and
// --stats. Each writes plain lines to the given stream.
#include <cstdio>
#include <vector>

namespace engine {

class SceneCatalogue;

// "<key>\t<int|float|text>\t<value>" for every stored key, sorted by key.
void DumpPrefs(std::FILE* out);
// "scene: <name>", then "<path>\ttag=<tag>\tpos=(x, y, z)" for every active object.
void DumpScene(std::FILE* out);
// "<build index>\t<name>" for every registered scene.
void ListScenes(const SceneCatalogue& catalogue, std::FILE* out);
// What --stats keeps of each frame besides its CPU time.
struct FrameCounts {
    std::vector<int> drawCalls;
    std::vector<long> allocations;
    void Add(int draws, long allocs) {
        // Grown ahead in large steps, so recording seldom allocates itself.
        if (drawCalls.size() == drawCalls.capacity()) {
            drawCalls.reserve(drawCalls.size() * 2 + 4096);
            allocations.reserve(drawCalls.capacity());
        }
        drawCalls.push_back(draws);
        allocations.push_back(allocs);
    }
};

// "frames: N  cpu ms per frame: mean M  p99 P  max X", then
// "draw calls per frame: mean M  max X" and
// "allocations per frame: mean M  max X  frames without: P%".
void PrintStats(const std::vector<float>& frameCpuSeconds, const FrameCounts& counts, std::FILE* out);

}  // namespace engine
