#pragma once
// The play scene's manager, on "obstacleManager": builds the column of segments below
// the ball, four at a time, from templates of rising difficulty; shows the score and
// the combo; and runs the loss (coins, best score, one revive per scene load).
//
// score, combo and credit are the run values shared by every Dunk scene.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "framework/standalone/LiveComponent.h"
#include "games/dunk/obstacle.h"

namespace games::dunk {

class gameManagerdunk final : public framework::standalone::LiveComponent<gameManagerdunk> {
public:
    // This run's score (0 after replay and home); the combo level (1 after a rim
    // touch, kept by replay); the coins (read from the store when play starts).
    static inline int score = 0;
    static inline int combo = 1;
    static inline int credit = 0;

    // Set in the scene.
    std::vector<obstacle> obstacles;
    engine::Ref<engine::SceneObject> flame1, flame2, loseMenu, revivedb, light;
    engine::Prefab explosionBall;
    engine::Ref<engine::Text> scr, cmb, scrm, coin, bscr;
    engine::Ref<engine::AudioSource> sound;
    // The height below which the ball makes the next segment.
    float currentPosition = -15;

    // The four live segments, top to bottom, and the one leaving.
    engine::Ref<engine::SceneObject> first, second, third, last, tmp;
    // The live ball, found by the name "ball".
    engine::Ref<engine::SceneObject> ball;
    // Indexes into obstacles, by difficulty.
    std::vector<size_t> level1, level2, level3, level4;
    bool revived = false;
    // Segments made so far.
    int iteration = 0;

    // A segment's height.
    static constexpr float kSegmentHeight = 10;
    // The part of the score turned into coins.
    static constexpr float kCoinRate = 0.4f;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    // Called by a loss trigger: the flames go out, the burst, then the lose panel 2 s
    // later. A run ends once: later calls before a revive do nothing.
    void loseMenus();
    // Buttons: play again, back to the title, and the one revive of this scene load.
    void relpay();
    void home();
    void revive();
    // Called by the hoops.
    void showScore(int s);
    void showCombo(int s);

    // True from a loss until the revive.
    bool lost() const { return lost_; }

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRLose();
    // Makes the next segment below the last one.
    void generate();
    // The candidates for the next segment at this stage of the run.
    std::vector<size_t> Candidates() const;
    engine::SceneObject* Build(size_t index, float height);

    bool lost_ = false;
    // The score already turned into coins this run, so a revived run is not paid twice.
    int creditedScore_ = 0;
};

}  // namespace games::dunk
