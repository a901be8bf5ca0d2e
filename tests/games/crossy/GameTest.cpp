// Dorude's runner, camera and game flow: the start, the corner turns, every way of
// falling, scoring and coins under the game's keys, the panels, the character
// choice and what survives a restart of the app.
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "games/crossy/GoldControllercrosy.h"
#include "tests/games/crossy/Dorude.h"

namespace games::crossy::testing {
namespace {

using engine::Mathf::PingPong;
using engine::Vec3;
using framework::GameState;

// Watches the runner frame by frame for 20 seconds. A change of dir counts as a turn, and the
// corner responsible is found by comparing the isTheLastPlane flags from before and after that
// frame.
TEST(DorudeRunner, WaitsForTheStartThenTurnsOnceAtEveryCornerOntoTheNewLine) {
    Dorude game;
    game.NoMovingTiles();
    Vec3 start = game.runner();
    Vec3 cameraStart = engine::Camera::main()->transform().position();
    game.harness.RunSeconds(2);
    EXPECT_EQ(game.runner(), start) << "no running before the start";
    EXPECT_EQ(engine::Camera::main()->transform().position(), cameraStart);
    EXPECT_FALSE(game.player().isRunning);

    game.Start();
    auto& player = game.player();
    std::set<const PlaneControllercrosy*> turned;
    int turns = 0;
    float hop = 0;
    Vec3 dir = player.dir;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // The hop is the model's local height, so it shows the trot alone, apart from any movement
        // of the runner. The peak over the whole run is kept.
        if (auto* model = player.playerChild->transform().Find("Model"))
            hop = std::max(hop, model->localPosition().y);
        // Must be collected before the frame runs, because turning clears the flag and the corner
        // could not be told from a plain tile afterwards.
        std::vector<PlaneControllercrosy*> pending;
        for (auto* t : game.StaticTiles())
            if (t->isTheLastPlane) pending.push_back(t);
        game.harness.RunFrames(1);
        ASSERT_EQ(game.manager().gameState(), GameState::Playing) << "frame " << frame;
        if (player.dir == dir) continue;
        ++turns;
        dir = player.dir;
        // The corner that was just turned on, and the runner on its new run's line.
        const PlaneControllercrosy* corner = nullptr;
        for (auto* t : pending)
            if (!t->isTheLastPlane) corner = t;
        ASSERT_TRUE(corner) << "turn " << turns;
        // The insert fails if the same tile is met again, which would mean a corner had turned the
        // runner twice.
        EXPECT_TRUE(turned.insert(corner).second) << "a corner turns the runner once";
        Vec3 c = corner->transform().position(), r = game.runner();
        // A left run keeps z constant and a forward run keeps x constant, so the coordinate to
        // check depends on the new direction. Each line lies fixDistance away from the corner's
        // centre.
        if (dir == Vec3(-1, 0, 0)) {
            EXPECT_FLOAT_EQ(r.z, c.z + player.fixDistance) << "turn " << turns;
        } else {
            EXPECT_FLOAT_EQ(r.x, c.x - player.fixDistance) << "turn " << turns;
        }
    }
    EXPECT_GE(turns, 3);
    EXPECT_GT(hop, 0.1f) << "the chosen character trots as it runs";
    // Between corners the runner faces its run exactly.
    auto square = [&] {
        // Forward x is 0 on a forward run and 1 in size on a left run; anything in between means
        // the turn is still being eased.
        float x = std::fabs(player.transform().forward().x);
        return x < 1e-5f || x > 1 - 1e-5f;
    };
    // The loop may have ended in the middle of a turn, so the facing is compared only once the
    // runner is square again.
    ASSERT_TRUE(game.RunUntil(square, 2));
    Vec3 facing = player.transform().forward();
    EXPECT_NEAR(glm::length(facing - player.dir), 0, 1e-4f);
}

TEST(DorudeRunner, TheCameraSlidesAlongWithTheRunnerWithoutTurningOrDriftingAtCorners) {
    Dorude game;
    game.NoMovingTiles();
    game.Start();
    engine::Camera* camera = engine::Camera::main();
    engine::Quat facing = camera->transform().rotation();
    // The offset is measured with the runner already moving, so it includes the camera's usual
    // lag.
    game.harness.RunFrames(2);
    Vec3 offset = camera->transform().position() - game.runner();
    // Several corners, each putting the runner back onto its new line.
    game.harness.RunSeconds(20);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing);
    EXPECT_EQ(camera->transform().rotation(), facing);
    // At most the one frame's run the camera trails by.
    Vec3 drift = camera->transform().position() - game.runner() - offset;
    // 13 units a second at 60 frames a second is about 0.217 units a frame, plus a little for
    // rounding.
    EXPECT_LT(glm::length(drift), 13.0f / 60 + 1e-3f);
}

// One way of losing the ground. Each makeGap also starts the game itself, because some changes
// must be made before the start and others during the run.
struct Fall {
    const char* name;
    // Makes the ground end ahead of the runner.
    void (*makeGap)(Dorude&);
};

void GapOnTheForwardRun(Dorude& game) {
    game.NoMovingTiles();
    game.Start();
    // StaticTiles() returns its own vector, so destroying tiles does not disturb the loop. Tiles
    // are 6 units long, so 12 is held exactly by a float and the equality is reliable.
    for (auto* t : game.StaticTiles())
        if (t->transform().position().z == 12) engine::DestroyNow(&t->sceneObject());
}
void GapOnTheLeftRun(Dorude& game) {
    game.NoMovingTiles();
    game.Start();
    ASSERT_TRUE(game.RunUntil([&] { return game.player().dir == Vec3(-1, 0, 0); }, 8));
    game.harness.RunSeconds(0.5);
    Vec3 r = game.runner();
    for (auto* t : game.StaticTiles()) {
        Vec3 p = t->transform().position();
        // The z test keeps to tiles on the run the runner is on. The window from 8 to 14 units
        // ahead is one tile long, so it opens a gap of a single tile, far enough off that the
        // runner is not standing on it.
        if (std::fabs(p.z - r.z) < 0.01f && p.x < r.x - 8 && p.x > r.x - 14) engine::DestroyNow(&t->sceneObject());
    }
}
void MovingTileLeftOffTheLine(Dorude& game) {
    // Set before GrowPath, because the choice between moving and static is made as tiles are laid.
    game.manager().movingPlaneFrequency = 2;
    game.GrowPath(4);
    game.Start();
    // False asks for a tile on a forward run, where the tile swings along X and so can be parked
    // to one side of the runner's line.
    PlaneControllercrosy* tile = game.FirstMovingTile(false);
    ASSERT_TRUE(tile);
    // Parked beyond the runner's line, where it barely swings.
    Vec3 p = tile->transform().position();
    tile->transform().SetPosition({4.5f, p.y, p.z});
    // A larger planeMovingSpeed makes the swing slower, so this value all but freezes the tile
    // where it was put.
    tile->planeMovingSpeed = 1e6f;
}

TEST(DorudeRunner, EveryFallEndsTheGameOnceDropsTheBodyAndShowsTheGameOverPanelWithAnAd) {
    for (Fall fall : {Fall{"gap on a forward run", GapOnTheForwardRun}, Fall{"gap on a left run", GapOnTheLeftRun},
                      Fall{"moving tile left off the line", MovingTileLeftOffTheLine}}) {
        SCOPED_TRACE(fall.name);
        Dorude game;
        int ends = 0, dies = 0;
        // The events are static and outlive this Dorude, while the handlers capture locals by
        // reference. Both are therefore removed at the end of each pass.
        auto stateToken = GameManagercrosy::GameStateChanged.Add([&](GameState now, GameState) {
            if (now == GameState::GameOver) ++ends;
        });
        auto dieToken = PlayerControllercrosy::PlayerDie.Add([&] { ++dies; });
        fall.makeGap(game);
        // Drops anything logged during the set-up, so the AdsOk count belongs to this fall.
        engine::Log::Clear();
        auto& m = game.manager();
        ASSERT_TRUE(game.RunUntil([&] { return m.gameOver; }, 10));
        EXPECT_EQ(m.gameState(), GameState::GameOver);
        EXPECT_FALSE(game.player().isRunning);
        EXPECT_FALSE(game.player().playerChild->GetComponent<engine::Animator>()->enabled());
        // The two gap cases lay no moving tiles, so the list can be empty and there is then no
        // pending tile to check.
        if (!m.listMovingPlane.empty() && m.listMovingPlane[size_t(m.listIndex)]) {
            EXPECT_TRUE(m.listMovingPlane[size_t(m.listIndex)]->stopMoving) << "the pending tile stops";
        }
        auto* body = game.player().playerChild->GetComponent<engine::Rigidbody>();
        Vec3 fellAt = game.runner();
        // The two waits, 0.4 s and then 0.15 s, straddle the half-second delay: nothing may have
        // happened at 0.4 s and everything must have by 0.55 s.
        game.harness.RunSeconds(0.4);
        EXPECT_TRUE(body->isKinematic()) << "the body waits half a second";
        EXPECT_EQ(engine::Log::Count("AdsOk"), 0);
        game.harness.RunSeconds(0.15);
        EXPECT_FALSE(body->isKinematic());
        // The body is thrown down at 13 units a second and gravity only adds to that; the 0.5 is
        // slack.
        EXPECT_LE(body->velocity().y, -13 + 0.5f);
        EXPECT_GT(SoundManagercrosy::Instance->gameOver.simultaneousPlayCount, 0);
        EXPECT_TRUE(game.ui().menuButtons->activeInHierarchy()) << "the game-over panel after 0.5 s";
        EXPECT_TRUE(game.ui().blackPanel->activeInHierarchy());
        EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "ShowBanner shows the loaded interstitial";
        // Two more seconds with the body falling give a second end or death the chance to show up
        // in the counters.
        game.harness.RunSeconds(2);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(dies, 1);
        EXPECT_EQ(game.runner(), fellAt) << "the runner stays, its body drops";
        EXPECT_LT(body->transform().position().y, fellAt.y - 10);
        GameManagercrosy::GameStateChanged.Remove(stateToken);
        PlayerControllercrosy::PlayerDie.Remove(dieToken);
    }
}

TEST(DorudeScore, CountersAndCoinsPayUnderTheGamesKeysAndTheBestIsKept) {
    Dorude game;
    game.NoMovingTiles();
    game.manager().goldFrequency = 1;
    // A best of 3 is low enough for the run to beat, since six seconds bring about 13 points. The
    // stored best must then equal the score.
    engine::Prefs::SetInt("HIGHSCORECROSY", 3);
    ScoreManagercrosy::Instance->Reset();
    game.Start();
    game.harness.RunSeconds(6);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing);
    int score = ScoreManagercrosy::Instance->Score;
    // A point per tile passed: 13 units a second over 6-unit tiles.
    EXPECT_NEAR(score, 6 * 13 / 6, 2);
    EXPECT_EQ(engine::Prefs::GetInt("HIGHSCORECROSY"), score);
    int coins = engine::Prefs::GetInt("HYPERKIT_COINSCROSY");
    EXPECT_GE(coins, 3) << "every new tile carried a coin";
    EXPECT_EQ(CoinManagercrosy::Instance->Coins, coins);
    EXPECT_EQ(game.ui().score->text(), std::to_string(score));
    EXPECT_EQ(game.ui().coinText->text(), std::to_string(coins));
    // A taken coin rises out of the way and is gone within a second.
    for (auto* gold : engine::FindObjectsOfType<GoldControllercrosy>()) {
        if (!gold->stopBounce) continue;
        // The Ref turns null when the coin is destroyed, which a raw pointer would not show.
        engine::Ref<GoldControllercrosy> taken = gold;
        game.harness.RunSeconds(1.05);
        EXPECT_FALSE(taken);
        // Stops after one coin, because the frames run above may have destroyed others that the
        // list still points to.
        break;
    }
}

TEST(DorudeScore, ACoinBobsAUnitEverySecondAndRisesAwayOnceTaken) {
    Dorude game;
    // Placed 12 units along the opening run, so the same coin can be watched bobbing first and
    // then be taken by the runner.
    engine::SceneObject* coin = engine::Instantiate(game.manager().goldTemplate, Vec3(0, -0.5f, 12));
    engine::Ref<GoldControllercrosy> gold = coin->GetComponent<GoldControllercrosy>();
    game.harness.RunFrames(1);
    // Up a unit by half a second, down again by a second, and on.
    const float rest = -0.5f;
    float at = 0;
    for (float step : {0.25f, 0.25f, 0.5f, 0.25f}) {
        game.harness.RunSeconds(step);
        at += step;
        // PingPong folds twice the time into 0 to 1. The four checks, at 0.25, 0.5, 1 and 1.25 s,
        // expect 0.5, 1, 0 and 0.5 units above rest.
        EXPECT_NEAR(coin->transform().position().y, rest + PingPong(at * 2, 1), 0.05f) << at << " s";
    }
    // The runner takes it on its way.
    game.NoMovingTiles();
    game.Start();
    // At 13 units a second the coin is less than a second away, so two seconds are ample.
    ASSERT_TRUE(game.RunUntil([&] { return gold->stopBounce; }, 2));
    EXPECT_EQ(CoinManagercrosy::Instance->Coins, 1);
    float taken = coin->transform().position().y;
    game.harness.RunSeconds(0.5);
    // 7.5 units in half a second is a rise of 15 units a second.
    EXPECT_NEAR(coin->transform().position().y, taken + 7.5f, 0.3f);
    game.harness.RunSeconds(0.55);
    EXPECT_FALSE(gold) << "gone after its rise";
}

TEST(DorudeScore, BestScoreAndCoinsSurviveARestartOfTheApp) {
    Dorude game;
    game.Start();
    ScoreManagercrosy::Instance->AddScore(7);
    CoinManagercrosy::Instance->AddCoins(12);
    game.harness.RestartApp();
    // The restart leaves no game scene open, so the way in through the launcher is repeated as in
    // Dorude's constructor.
    EXPECT_TRUE(game.harness.Load("Menu"));
    game.harness.RunFrames(2);
    game.OpenGame();
    game.harness.RunFrames(1);
    EXPECT_EQ(ScoreManagercrosy::Instance->HighScore, 7);
    // Only the best carries over; the score of the game in progress starts again from 0.
    EXPECT_EQ(ScoreManagercrosy::Instance->Score, 0);
    EXPECT_EQ(CoinManagercrosy::Instance->Coins, 12);
    EXPECT_TRUE(game.ui().bestScore->sceneObject().activeInHierarchy()) << "on the start panel";
    EXPECT_EQ(game.ui().bestScore->text(), "7");
    EXPECT_EQ(game.ui().coinText->text(), "12");
}

TEST(DorudeFlow, RestartReloadsTheSceneAndMenuAndBackLeaveForTheLauncher) {
    {
        Dorude game;
        game.Start();
        game.manager().GameOver();
        // The panel with the buttons appears half a second after the end, so a click made any
        // sooner would find nothing to press.
        game.harness.RunSeconds(0.6);
        ASSERT_TRUE(game.harness.Click("RestartButton"));
        game.harness.RunSeconds(0.4);
        // Read through Instance again, because the reload has replaced the manager that ended the
        // game.
        EXPECT_EQ(GameManagercrosy::Instance->gameState(), GameState::Prepare) << "the restart reloaded the scene";
        EXPECT_FALSE(GameManagercrosy::Instance->gameOver);
    }
    // Home is reached from the game-over panel, while Back is pressed in the middle of a run; both
    // must end in the launcher.
    for (bool byButton : {true, false}) {
        Dorude game;
        game.Start();
        if (byButton) {
            game.manager().GameOver();
            game.harness.RunSeconds(0.6);
            ASSERT_TRUE(game.harness.Click("HomeButton"));
        } else {
            game.harness.Back();
        }
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << "by button " << byButton;
        // None of the game's own service objects may follow the player out into the launcher.
        for (const char* name : {"ScoreManager", "CoinManager", "SoundManager", "AppInfo", "CharacterManager",
                                 "DailyRewardController", "ScreenshotSharer"})
            EXPECT_EQ(engine::SceneObject::Find(name), nullptr) << name;
    }
}

TEST(DorudeFlow, SpaceStartsTheGameAndStopsTheNextMovingTileLikeATap) {
    Dorude game;
    game.manager().movingPlaneFrequency = 2;
    // Lays the path before the start, so that a moving tile already exists when the game begins.
    game.GrowPath(4);
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(3);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing);
    PlaneControllercrosy* tile = game.FirstMovingTile(false);
    ASSERT_TRUE(tile);
    // The second press is held back until the tile reports itself visible, so that it is the tile
    // the key acts on.
    ASSERT_TRUE(game.RunUntil([&] { return tile->isVisible; }, 3));
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(1);
    EXPECT_TRUE(tile->stopMoving);
}

TEST(DorudeUi, SettingsAndStoreTakeTheMainCanvasPlaceAndTheButtonsFollowThePremiumSwitch) {
    Dorude game;
    auto& ui = game.ui();
    struct Case {
        const char* open;
        const char* close;
        // A pointer to member, so the same loop can check either canvas on the live UI object.
        engine::Ref<engine::SceneObject> UIManagercrosy::*canvas;
    } cases[] = {{"StoreButton", "CloseStore", &UIManagercrosy::storeCanvas},
                 {"SettingsButton", "CloseSettings", &UIManagercrosy::settingsCanvas}};
    game.manager().GameOver();
    game.harness.RunSeconds(0.6);
    for (Case c : cases) {
        ASSERT_TRUE(game.harness.Click(c.open));
        game.harness.RunFrames(1);
        EXPECT_TRUE((ui.*c.canvas)->activeSelf()) << c.open;
        EXPECT_FALSE(ui.mainCanvas->activeSelf()) << c.open;
        ASSERT_TRUE(game.harness.Click(c.close));
        game.harness.RunFrames(1);
        EXPECT_FALSE((ui.*c.canvas)->activeSelf()) << c.close;
        EXPECT_TRUE(ui.mainCanvas->activeSelf()) << c.close;
    }
    for (bool premium : {true, false}) {
        game.manager().enablePremiumFeatures = premium;
        // The switch is only a field; Reset() is what applies it to the buttons. Going from true
        // to false shows that they are hidden again too.
        ui.Reset();
        EXPECT_EQ(ui.leaderboardBtn->activeSelf(), premium);
        EXPECT_EQ(ui.shareBtn->activeSelf(), premium);
    }
}

TEST(DorudeUi, TheDailyRewardIsOfferedAfterAGameAndItsPanelClosesOnceCounted) {
    Dorude game;
    auto& ui = game.ui();
    EXPECT_FALSE(ui.dailyRewardBtn->activeInHierarchy()) << "not on the start panel";
    game.Start();
    game.manager().GameOver();
    game.harness.RunSeconds(0.6);
    ASSERT_TRUE(ui.dailyRewardBtn->activeInHierarchy()) << "on the game-over panel";
    // The reward is random, so it is taken as the difference in the balance and then compared with
    // the text on the panel.
    int before = CoinManagercrosy::Instance->Coins;
    ASSERT_TRUE(game.harness.Click("DailyRewardBtn"));
    game.harness.RunFrames(2);
    int reward = CoinManagercrosy::Instance->Coins - before;
    EXPECT_TRUE(reward >= 20 && reward <= 50 && reward % 5 == 0) << reward;
    EXPECT_FALSE(engine::Prefs::GetString("HYPERKIT_NEXT_DAILY_REWARD_TIMECROSY").empty());
    auto* panel = ui.rewardPanel.Get();
    EXPECT_TRUE(panel->isRewarding);
    EXPECT_FALSE(panel->closeButton->activeSelf()) << "hidden while the coins count up";
    // The limit comes to 4.7 s, sized for the largest reward: 50 coins at 0.03 s each, the fixed
    // waits, and a second to spare.
    ASSERT_TRUE(game.RunUntil([&] { return !panel->isRewarding; }, 2 + 0.2 + 0.03 * 50 + 1));
    EXPECT_TRUE(panel->closeButton->activeSelf());
    EXPECT_EQ(panel->rewardText->text(), std::to_string(reward));
    ASSERT_TRUE(game.harness.Click("CloseReward"));
    game.harness.RunFrames(1);
    EXPECT_FALSE(ui.rewardUI->activeSelf());
}

TEST(DorudeReward, FloatBoundsRoundToTheNearestCoinHalvesToEvenThenCutToFives) {
    struct Case {
        // Equal bounds take the chance out of the draw, leaving only the rounding. 22.5 goes to
        // the even 22 and is cut to 20; 47.5 goes to 48 and is cut to 45; 24.6 becomes 25, where
        // plain truncation would have given 20.
        float value;  // both bounds
        int reward;
    } cases[] = {{22.5f, 20}, {24.6f, 25}, {47.5f, 45}, {52.5f, 50}, {20, 20}};
    Dorude game;
    auto& timer = *DailyRewardControllercrosy::Instance.Get();
    for (Case c : cases) {
        timer.minRewardValue = timer.maxRewardValue = c.value;
        // Makes the reward due right now; taking one moves the next into the future, so this is
        // needed again for each case.
        timer.StoreNextRewardTime(framework::Clock::Now());
        EXPECT_EQ(timer.TakeReward(CoinManagercrosy::Instance.Get()), c.reward) << c.value;
    }
}

TEST(DorudeCharacters, TheCharacterChosenInTheSelectionRunsTheNextGame) {
    Dorude game;
    // Exactly the price of the second character, which is why the balance is 0 after the unlock.
    CoinManagercrosy::Instance->AddCoins(40);
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "CharacterSelectioncrosy");
    auto* row = engine::SceneObject::Find("CharacterScroller")->GetComponent<CharacterScrollercrosy>();
    ASSERT_EQ(row->listCharacter.size(), 5u);
    // A leftward swipe brings up the next character, number 1; the second that follows lets the
    // row settle before it is read.
    game.harness.Swipe({700, 960}, {390, 960}, 0.2);
    game.harness.RunSeconds(1);
    ASSERT_EQ(row->currentCharacter->characterSequenceNumber, 1);
    ASSERT_TRUE(game.harness.Click("UnlockButton"));
    game.harness.RunFrames(1);
    // The flag is keyed by the upper-cased name of the clone in the row.
    EXPECT_EQ(engine::Prefs::GetInt("BUNNY(CLONE)"), 1);
    EXPECT_EQ(CoinManagercrosy::Instance->Coins, 0);
    ASSERT_TRUE(game.harness.Click("SelectButon"));
    game.harness.RunFrames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Dorude");
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER"), 1);
    engine::Transform* model = game.player().playerChild->transform().Find("Model");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->Find("EarL")) << "the runner wears the chosen character";
    // A single child means the earlier model was removed and not merely covered by the new one.
    EXPECT_EQ(game.player().playerChild->transform().childCount(), 1) << "in place of the stand-in";
}

// Dorude has five characters, 0 to 4, so 12 becomes 4 and -3 becomes 0. The runner and the
// selection row must both apply the limit.
TEST(DorudeCharacters, AnIndexFromAGameWithALongerCatalogueIsClampedToDorudes) {
    struct Case {
        int stored;
        const char* feature;  // a part only the expected character has
    } cases[] = {{12, "HornL"}, {4, "HornL"}, {-3, "Beak"}, {0, "Beak"}};
    for (Case c : cases) {
        Dorude game;
        // Duve Rezo and Comet write the same key.
        engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER", c.stored);
        // The constructor has already opened the game with the old index, so the scene is loaded
        // again for the runner to be built from the stored one.
        game.OpenGame();
        engine::Transform* model = game.player().playerChild->transform().Find("Model");
        ASSERT_TRUE(model) << c.stored;
        EXPECT_TRUE(model->Find(c.feature)) << "stored " << c.stored;
        ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
        game.harness.RunFrames(3);
        auto* row = engine::SceneObject::Find("CharacterScroller")->GetComponent<CharacterScrollercrosy>();
        EXPECT_EQ(row->currentCharacter->characterSequenceNumber, std::clamp(c.stored, 0, 4));
    }
}

}  // namespace
}  // namespace games::crossy::testing
