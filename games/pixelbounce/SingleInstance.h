#pragma once
// The single-instance rule of this game's managers: the first copy is `instance`
// (and, for the managers that outlive a scene load, is kept across loads); a later
// copy destroys its own object at once. The handle is cleared when the app quits.
// A kept manager outlives reloads of the game's own scene only: whatever way the app
// leaves the game, the manager goes with it, so no other scene inherits its camera
// or its handles to the game's dead objects.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/standalone/LiveComponent.h"
#include "games/pixelbounce/Scene.h"

namespace games::pixelbounce {

template <class Self>
class SingleInstance : public framework::standalone::LiveComponent<Self> {
public:
    void OnApplicationQuit() override { Self::instance = {}; }

protected:
    // Claims `instance` for this copy; false (and this object gone) when another copy
    // is live. `keepAcrossLoads` keeps the claiming copy's object through scene loads.
    bool ClaimInstance(bool keepAcrossLoads) {
        Self* live = Self::instance.Get();
        if (live && live != this) {
            engine::DestroyNow(&this->sceneObject());
            return false;
        }
        Self::instance = static_cast<Self*>(this);
        if (keepAcrossLoads) {
            engine::KeepAcrossLoads(&this->sceneObject());
            engine::SceneManager::SceneLoaded.Add(this, [this](const std::string& scene) {
                if (scene != kSceneName) engine::Destroy(&this->sceneObject());
            });
        }
        return true;
    }
};

}  // namespace games::pixelbounce
