#pragma once
// The real "quick" scene, headless, with helpers to reach a moment of play: start a
// game from the menu, read the tube, play as a player who always rolls onto the next
// platform, and lose.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/twist/CanvasManager.h"
#include "games/twist/GameManagertwis.h"
#include "games/twist/Player.h"
#include "games/twist/Scene.h"
#include "shell/Scene.h"

namespace games::twist::testing {

inline void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// A platform's tilt step, 0..7 round the tube.
inline int StepOf(float eulerZ) { return ((int(std::lround(eulerZ / 45)) % 8) + 8) % 8; }

class TwistScene {
public:
    engine::testing::Harness harness;

    explicit TwistScene(uint64_t seed = 1) : harness(RegisterForTest, seed) { Open(); }

    void Open() {
        EXPECT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
    }
    // The launcher first, so the ad service is there as in the app.
    void OpenFromLauncher() {
        ASSERT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        Open();
    }

    GameManagertwis& manager() { return *GameManagertwis::instance.Get(); }
    Player& player() { return *engine::FindObjectOfType<Player>(); }
    CanvasManager& screens() { return *engine::FindObjectOfType<CanvasManager>(); }
    engine::Transform& rig() { return player().transformParent->transform(); }
    float BallZ() { return player().transform().position().z; }
    // The face of the tube the ball is on.
    int BallStep() { return StepOf(rig().eulerAngles().z); }
    int Interstitials() { return engine::Services().ads().interstitialsCreated(); }
    bool Shown(const char* path) {
        engine::SceneObject* o = engine::SceneObject::Find(path);
        return o && o->activeInHierarchy();
    }

    std::vector<engine::SceneObject*> ActivePlatforms() {
        std::vector<engine::SceneObject*> out;
        for (auto& p : manager().listPlatform)
            if (p && p->activeSelf()) out.push_back(p.Get());
        return out;
    }
    // The active platform whose length holds z, or null.
    engine::SceneObject* PlatformAt(float z) {
        for (engine::SceneObject* p : ActivePlatforms())
            if (std::abs(p->transform().position().z - z) <= 1) return p;
        return nullptr;
    }

    // Waits for the menu, taps it and waits for its fade: the ball is then in play.
    void Start() {
        harness.RunSeconds(2.7);
        ASSERT_TRUE(screens().WaitsForStart());
        harness.Tap(540, 900);
        for (int i = 0; i < 60 && !player().isStarted; ++i) harness.RunFrames(1);
        ASSERT_TRUE(player().isStarted);
    }
    void TapSide(int sign) {
        harness.input().PushTouchDown(0, {sign < 0 ? 200.0f : 880.0f, 900});
        harness.input().PushTouchUp(0);
    }
    // Plays as a player who rolls onto each next platform in time, for `seconds` or
    // until `points` are scored.
    void PlayWell(double seconds, int points = 1 << 30) {
        int frames = int(seconds * 60);
        for (int i = 0; i < frames && screens().m_point < points && !player().isGameOver; ++i) {
            Player& ball = player();
            if (!ball.isJumping) {
                engine::SceneObject* on = PlatformAt(BallZ());
                engine::SceneObject* next = on ? PlatformAt(on->transform().position().z + 2) : nullptr;
                if (on && next && BallZ() > on->transform().position().z + 0.2f) {
                    int want = StepOf(next->transform().eulerAngles().z), face = BallStep();
                    if (want != face) TapSide(((want - face + 8) % 8) == 1 ? 1 : -1);
                }
            }
            harness.RunFrames(1);
        }
    }
    // Stops steering and waits for the final screen or the continue offer.
    void Lose() {
        for (int i = 0; i < 600 && !player().isGameOver; ++i) harness.RunFrames(1);
        ASSERT_TRUE(player().isGameOver);
        harness.RunSeconds(0.8);
    }
};

}  // namespace games::twist::testing
