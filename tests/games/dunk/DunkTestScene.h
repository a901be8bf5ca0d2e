#pragma once
// The real Dunk scenes, headless, with helpers to set up a moment of play.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "games/dunk/BallManager.h"
#include "games/dunk/Scene.h"
#include "games/dunk/gameManagerdunk.h"
#include "games/dunk/ringManager.h"
#include "games/dunk/shop.h"
#include "shell/Scene.h"

namespace games::dunk::testing {

inline void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

class DunkScenes {
public:
    engine::testing::Harness harness{RegisterForTest};

    // The run values are the app's: every test starts them as a fresh app does.
    DunkScenes() {
        gameManagerdunk::score = 0;
        gameManagerdunk::combo = 1;
        gameManagerdunk::credit = 0;
        ringManager::tch = 0;
    }

    void Open(const std::string& scene) {
        ASSERT_TRUE(harness.Load(scene));
        harness.RunFrames(2);
    }

    gameManagerdunk& game() { return *gameManagerdunk::instance.Get(); }
    engine::SceneObject& ball() { return *game().ball.Get(); }
    engine::Rigidbody2D& body() { return *ball().GetComponent<engine::Rigidbody2D>(); }
    BallManager& balls() { return *engine::FindObjectOfType<BallManager>(); }
    shop& store() { return *engine::FindObjectOfType<shop>(); }
    static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

    // Places the ball, still (kinematic) or falling from rest.
    void PutBall(engine::Vec2 at, bool falling) {
        body().SetIsKinematic(true);
        ball().transform().SetPosition({at, 0});
        body().SetIsKinematic(!falling);
        body().SetVelocity({0, 0});
    }
    // The ball passes nothing on its way (for moving it about the column).
    void Ghost() { ball().GetComponent<engine::Collider2D>()->SetEnabled(false); }
};

}  // namespace games::dunk::testing
