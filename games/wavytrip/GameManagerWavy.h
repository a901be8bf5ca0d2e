#pragma once
// Duve Rezo's game manager: builds the corridor under its own transform from random
// segment templates in one colour drawn per game, puts rings and gold on their
// placement points, removes segments far behind the camera, forgets the combo when a
// ring is flown past, and runs the framework's game-state skeleton.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/GameManager.h"
#include "games/wavytrip/Framework.h"

namespace games::wavytrip {

class UIManagerWavy;

class GameManagerWavy final : public framework::GameManager<WavyTrip> {
public:
    // Set in the scene.
    engine::Ref<UIManagerWavy> uIManager;
    // The dart object, and the segment already in the scene at start.
    engine::Ref<engine::SceneObject> player, firstPath;
    std::vector<engine::Prefab> pathObjects;
    engine::Prefab scoreCircle, gold, scoreParticle, playerDie, hitGold;
    // A ring's shrink and the centre flash's growth; their lengths set timings.
    engine::ClipPtr scoreCircleScaleSmaller, scoreParticleScale;
    // Segments built at start, most segments alive under the manager, and the chance
    // that a placement point gets a ring or gold (half each).
    int initialPath = 3;
    int totalPathOnScene = 6;
    float scoreCircleFrequency = 0.5f;
    std::vector<engine::Color> pathColors;

    // Clean passes in a row.
    int combo = 0;
    // Every segment placed, in order (removed ones read null), and the oldest not yet removed.
    std::vector<engine::Ref<engine::SceneObject>> listPath;
    size_t pathIndex = 0;
    engine::Vec3 generatePathPosition{0};
    float xSize = 0;
    int colorIndex = 0;
    engine::Color color = engine::Colors::White;

    void OnEnable() override;
    void OnDisable() override;

    // pathColors[colorIndex]; white when there are no colours.
    engine::Color CurrentColor() const;
    // Places the next segment at generatePathPosition, coloured, with its rings and gold.
    void GeneratePath();
    // Gives every "MainMaterial" of the segment's renderers the colour.
    static void SetColor(engine::SceneObject& segment, engine::Color color);
    // A segment template drawn uniformly.
    const engine::Prefab* GetRandomPath() const;
    // Removes the oldest segment once it is more than 20 units left of the camera.
    void CheckAndDestroyPath();
    // Forgets the combo when a ring still at full size is more than 1 unit behind the dart.
    void CheckAndResetCombo();

protected:
    void OnPrepare() override;

private:
    void PlayerController_PlayerDied();
    engine::Routine CRUpkeep();
    engine::EventToken diedToken_ = 0;
    std::vector<engine::SceneObject*> rings_;  // CheckAndResetCombo's list, kept between calls
};

}  // namespace games::wavytrip
