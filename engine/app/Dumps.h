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
// "frames: N  cpu ms per frame: mean M  p99 P  max X".
void PrintStats(const std::vector<float>& frameCpuSeconds, std::FILE* out);

}  // namespace engine
