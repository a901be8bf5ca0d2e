#pragma once
// Dorude, headless: the real scene reached through the launcher, with helpers to read
// its path and drive its runner.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/crossy/Framework.h"
#include "games/crossy/GameManagercrosy.h"
#include "games/crossy/PlaneControllercrosy.h"
#include "games/crossy/PlayerControllercrosy.h"
#include "games/crossy/Scene.h"
#include "games/crossy/UIManagercrosy.h"
#include "shell/Scene.h"

namespace games::crossy::testing {

inline void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

class Dorude {
public:
    engine::testing::Harness harness;

    explicit Dorude(uint64_t seed = 1) : harness(RegisterForTest, seed) {
        // Through the launcher, so the ad service exists as in the app; ads load at once.
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
        EXPECT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        OpenGame();
    }
    void OpenGame() {
        EXPECT_TRUE(harness.Load(std::string(framework::kCrossy.gameScene)));
        harness.RunFrames(2);
    }

    GameManagercrosy& manager() { return *GameManagercrosy::Instance.Get(); }
    PlayerControllercrosy& player() { return *manager().playerController.Get(); }
    UIManagercrosy& ui() { return *manager().uIManager.Get(); }
    engine::Vec3 runner() { return player().transform().position(); }

    void Start() {
        ASSERT_TRUE(harness.Click("TapToStart"));
        harness.RunFrames(2);
        ASSERT_EQ(manager().gameState(), framework::GameState::Playing);
    }
    // A tap on the open playfield.
    void Tap() { harness.Tap(540, 1100); }
    // From now on every run tile is static.
    void NoMovingTiles() { manager().movingPlaneFrequency = -1; }
    // Lays `tiles` more tiles, one a frame, without waiting for passed ones to go.
    void GrowPath(int tiles) {
        int cap = manager().totalPlaneOnScene;
        manager().totalPlaneOnScene = 1 << 20;
        harness.RunFrames(tiles);
        manager().totalPlaneOnScene = cap;
    }
    // The static tiles, in the order they were placed.
    std::vector<PlaneControllercrosy*> StaticTiles() {
        std::vector<PlaneControllercrosy*> tiles;
        for (engine::Transform* t : manager().transform().children())
            if (auto* p = t->sceneObject().GetComponent<PlaneControllercrosy>()) tiles.push_back(p);
        return tiles;
    }
    // The first live moving tile on a run of the given direction (left: toward -X).
    PlaneControllercrosy* FirstMovingTile(bool left) {
        for (auto& ref : manager().listMovingPlane)
            if (auto* p = ref.Get(); p && p->movingByXAxis != left) return p;
        return nullptr;
    }
    int IndexOf(const PlaneControllercrosy* tile) {
        auto& list = manager().listMovingPlane;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Get() == tile) return int(i);
        return -1;
    }
    // Runs frames until `done` holds or the time is up; true when it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (done()) return true;
            harness.RunFrames(1);
        }
        return done();
    }
};

}  // namespace games::crossy::testing
