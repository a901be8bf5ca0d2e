#pragma once
// The missile launcher at the centre of the orbit: once the game has started it fires
// a missile after every reload wait (shorter on higher levels) and keeps turning.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace games::spaceorbit {

class LauncherController final : public engine::Component {
public:
    // Set in the scene.
    engine::Prefab missile;
    engine::AudioClipPtr shootSfx;
    // Seconds between missiles before the level shortens it.
    float missileCreationBaseDelay = 0.75f;

    bool canCreateMissile = false;
    // The wait of the current reload, seconds.
    float missileCreationDelay = 0;
    // Degrees about Z.
    float rotationZ = 0;

    // max(0.35, base - level / 12) seconds.
    float ReloadDelay() const;

    void Start() override;
    void Update() override;

private:
    engine::Routine CRReload();
};

}  // namespace games::spaceorbit
