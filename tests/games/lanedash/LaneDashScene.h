#pragma once
// The real "Dere Rezizidur" scene, headless, with helpers that set up a moment of play.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "games/lanedash/LDGGameController.h"
#include "games/lanedash/LDGLane.h"
#include "games/lanedash/LDGPlayer.h"
#include "games/lanedash/LDGShop.h"
#include "games/lanedash/LDGToggleSound.h"
#include "engine/audio/AudioSource.h"
#include "games/lanedash/Scene.h"
#include "shell/Scene.h"

namespace games::lanedash::scenetest {

using engine::Vec2;
using engine::Vec3;

inline void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Pixels of the move buttons' middles (the canvas matches the 1080 x 1920 headless screen).
constexpr Vec2 kForwardPixel{540 + 170, 565};
constexpr Vec2 kLeftPixel{540 - 170, 565};
constexpr Vec2 kRightPixel{540 + 170, 325};
constexpr Vec2 kBackwardPixel{540 - 170, 325};
// A spot of the play area clear of every button.
constexpr Vec2 kField{540, 1100};

// The real scene with helpers to set up a moment of play.
class LaneDashScene {
public:
    engine::testing::Harness harness{RegisterForTest};

    explicit LaneDashScene(bool fromLauncher = false) {
        if (fromLauncher) {
            // The launcher first, so the ad service is there as in the app.
            EXPECT_TRUE(harness.Load("Menu"));
            harness.RunFrames(2);
        }
        Open();
    }
    void Open() {
        EXPECT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
    }

    LDGGameController& controller() { return *engine::FindObjectOfType<LDGGameController>(); }
    LDGPlayer* player() { return engine::FindObjectOfType<LDGPlayer>(); }
    LDGShop& shop() { return *engine::FindObjectOfType<LDGShop>(); }
    Vec3 PlayerAt() { return player()->transform().position(); }
    Vec3 RigAt() { return controller().cameraObject->transform().position(); }

    void StartPlaying() {
        ASSERT_TRUE(harness.Click("StartButton"));
        ASSERT_FALSE(controller().isPaused);
    }
    // Every generated lane gone (the meadow stays), and the death line held still,
    // so a test sets out exactly what it needs.
    void ClearLanes() {
        for (const auto& lane : controller().liveLanes())
            if (lane) engine::DestroyNow(lane.Get());
        controller().deathLineSpeed = 0;
    }
    // A lane of the scene's kind (0 grass, 1 road, 2 river) at x, with its traffic
    // replaced by one object at z going +z at `speed` (none when z is NaN).
    LDGLane* AddLane(int kind, float x, float z, float speed) {
        engine::SceneObject* o = engine::Instantiate(controller().lanes.at(size_t(kind)).laneObject, {x, 0, 0});
        harness.RunFrames(1);
        auto* lane = o->GetComponent<LDGLane>();
        if (!lane) return nullptr;
        for (size_t i = std::isnan(z) ? 0 : 1; i < lane->movingObjectsList.size(); ++i)
            engine::DestroyNow(lane->movingObjectsList[i].Get());
        lane->movingObjectsList.resize(std::isnan(z) ? 0 : 1);
        lane->moveDirection = 1;
        lane->moveSpeed.x = speed;
        if (!lane->movingObjectsList.empty()) {
            engine::Transform& t = lane->movingObjectsList[0]->transform();
            t.SetPosition({x, 0, z});
            t.LookAt({x, 0, 100});
        }
        return lane;
    }
    int Interstitials() { return engine::Services().ads().interstitialsCreated(); }
    bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// Plays, scores `score` and dies; the game-over screen is up on return.
inline void LoseWithScore(LaneDashScene& game, int score) {
    game.StartPlaying();
    game.ClearLanes();
    game.controller().score = score;
    game.player()->Die(LDGPlayer::kRunOver);
    game.harness.RunSeconds(1);
    ASSERT_TRUE(game.controller().isGameOver);
}

}  // namespace games::lanedash::scenetest
