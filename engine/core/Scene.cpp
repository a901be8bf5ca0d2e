/*
 * Looks scenes up by name, alias or build index and turns load requests into work for the current
 * Runtime. A load call resolves its scene in that Runtime's catalogue first, and only a scene that
 * was found reaches RequestLoad. The active-scene queries read the Runtime's pointer and also work
 * when no Runtime exists.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void SceneCatalogue::Add(std::string name, int buildIndex, std::function<void()> build) {
    // Find also follows aliases, so a name that already opens a scene as an alias is refused too.
    if (Find(name) || Find(buildIndex)) {
        LogError("scene catalogue: \"{}\" (index {}) clashes with a registered scene; ignored", name, buildIndex);
        return;
    }
    // Each SceneInfo has its own allocation, so pointers handed out by Find and All survive growth
    // of the vector.
    scenes_.push_back(std::make_unique<SceneInfo>(SceneInfo{std::move(name), buildIndex, std::move(build)}));
}

void SceneCatalogue::AddAlias(std::string alias, std::string name) { aliases_.emplace_back(std::move(alias), std::move(name)); }

const SceneInfo* SceneCatalogue::Find(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name == name) return s.get();
    // Real names win over aliases. The target is resolved at lookup, so an alias may be added
    // before its scene or point to another alias.
    for (auto& [alias, target] : aliases_)
        if (alias == name) return Find(target);
    return nullptr;
}

const SceneInfo* SceneCatalogue::Find(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->buildIndex == buildIndex) return s.get();
    return nullptr;
}

std::vector<const SceneInfo*> SceneCatalogue::All() const {
    std::vector<const SceneInfo*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->buildIndex < b->buildIndex; });
    return out;
}

namespace SceneManager {
namespace {
std::shared_ptr<SceneLoad> Request(const SceneInfo* info, std::string_view what) {
    if (!info) {
        LogError("scene {} is not in the catalogue", what);
        return nullptr;
    }
    // The handle is shared, so LoadScene can drop its copy at once.
    auto op = std::make_shared<SceneLoad>();
    Runtime::Current().RequestLoad(info, op);
    return op;
}
}  // namespace

void LoadScene(std::string_view name) { LoadSceneAsync(name); }
void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name) {
    return Request(Runtime::Current().Scenes().Find(name), fmt::format("\"{}\"", name));
}
std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex) {
    return Request(Runtime::Current().Scenes().Find(buildIndex), "with build index " + std::to_string(buildIndex));
}

const std::string& ActiveSceneName() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const SceneInfo* s = Runtime::Exists() ? Runtime::Current().activeScene() : nullptr;
    return s ? s->name : none;
}
int ActiveSceneIndex() {
    const SceneInfo* s = Runtime::Exists() ? Runtime::Current().activeScene() : nullptr;
    return s ? s->buildIndex : -1;
}
int SceneCountInBuildSettings() { return Runtime::Current().Scenes().Count(); }
}  // namespace SceneManager

}  // namespace engine
