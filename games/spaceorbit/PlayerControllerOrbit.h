#pragma once
// The ship: still until the first tap, then round the orbit, reversing at every
// further tap, a little faster each level. It picks up the coins it touches.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace games::spaceorbit {

class PlayerControllerOrbit final : public engine::Component {
public:
    // Orbit radius (units) and base angular speed (half turns per second).
    static inline float orbitRadius = 2.75f;
    static inline float rotationSpeed = 0.3f;
    // +1 clockwise, -1 the other way.
    static inline int dir = 1;
    static inline bool canMove = false, canTap = true;
    // Seconds flown, counted down while flying back.
    static inline float rotationBaseTime = 0;

    // Set in the scene: the ship's skins and the pick-up sound.
    std::vector<engine::MaterialRef> availablePlayerImage;
    // The part the skin colours.
    engine::Ref<engine::MeshRenderer> hull;
    int playerImageId = 0;
    engine::AudioClipPtr eatCoin;

    // The angular speed factor on this level: rotationSpeed + level / 20.
    static float SpeedFactor();
    // Shows or hides every part of the ship.
    void SetVisible(bool visible);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    const engine::MethodTable* Methods() const override;

private:
    void EnableTap() { canTap = true; }
};

}  // namespace games::spaceorbit
