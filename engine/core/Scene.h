#pragma once
// The scene catalogue and scene loading. Every scene is registered once with a
// name and a build index; loading replaces the current scene (single mode) at the
// end of the frame, so the requesting code's later steps still run, and the last
// request of a frame wins. An unknown name or index is a logged error, not a crash.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    // Creates the scene's objects in the (new, empty) current scene.
    std::function<void()> build;
};

class SceneCatalogue {
public:
    // Registers a scene. A second scene with the same name or index is a logged error.
    void Add(std::string name, int buildIndex, std::function<void()> build);
    // Another name that opens a registered scene ("menu" for "Menu").
    void AddAlias(std::string alias, std::string name);
    const SceneInfo* Find(std::string_view name) const;
    const SceneInfo* Find(int buildIndex) const;
    // Registered scenes in build-index order.
    std::vector<const SceneInfo*> All() const;
    int Count() const { return int(scenes_.size()); }

private:
    std::vector<std::unique_ptr<SceneInfo>> scenes_;
    std::vector<std::pair<std::string, std::string>> aliases_;
};

// The state of a scene load started with LoadSceneAsync.
struct SceneLoad {
    bool isDone = false;
    // 0 while waiting, 1 once loaded.
    float progress = 0;
};

namespace SceneManager {
// Requests a load at the end of this frame.
void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
// The same, with a handle to watch its progress.
std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
// The current scene: its registered name and build index ("" and -1 before any load).
const std::string& ActiveSceneName();
int ActiveSceneIndex();
int SceneCountInBuildSettings();
// Raised after a scene has been built and woken, with its name.
inline Event<const std::string&> SceneLoaded;
}  // namespace SceneManager

}  // namespace engine
