// The framework skeleton over the seven game configurations: one typed test per
// behaviour, each run for every game, against a table of what each game must do.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/Clock.h"
#include "framework/PersistentObjects.h"
#include "tests/framework/TestGames.h"

namespace framework::testing {
namespace {

using engine::SceneObject;

// What each game must show, written out here rather than read from the configuration.
struct Expected {
    // Rows are found by this address, so it must point at the configuration object itself; a copy
    // with equal contents would not match.
    const GameConfig* config;
    const char* highScoreKey;
    const char* coinKey;
    const char* rewardKey;
    const char* characterKey;
    const char* scoreObject;
    // Game seconds from GameOver() to the menu buttons. Tests look shortly before and shortly
    // after this moment, so a changed delay fails on one side or the other.
    float panelDelay;
    // Whether an ended game raises GameCount. The count test turns it into 1 or 0 and multiplies
    // by it, so games that do not count must stay at 0 throughout.
    bool counts;
    bool startsAfterRestart;
    // What going back to the launcher destroys, and what it leaves alive.
    std::vector<const char*> destroyedOnMenu;
    // These must still be found by name after the launcher has loaded, which guards against a
    // clean-up that destroys more than the game's own list.
    std::vector<const char*> keptOnMenu;
};
// Shared by the four rows whose games use the classic object names and clean up the same seven
// objects.
const std::vector<const char*> kClassicDestroyed = {"ScoreManager",     "CoinManager",           "SoundManager",
                                                    "AppInfo",          "CharacterManager",      "DailyRewardController",
                                                    "PremiumFeaturesManager"};
// The strings repeat the configuration on purpose. Stored values are found again by these exact
// keys, so a renamed key would lose a player's coins or best score, and a table derived from the
// configuration could not notice it.
const Expected kExpected[] = {
    {&kBranches, "HIGHSCOREBRAN", "HYPERKIT_COINS_BRAN", "HYPERKIT_NEXT_DAILY_REWARD_TIME",
     "HYPERKIT_CURRENT_CHARACTER_BRAN", "ScoreManager", 0.5f, true, false, kClassicDestroyed, {"ScreenshotSharer"}},
    {&kCrossy, "HIGHSCORECROSY", "HYPERKIT_COINSCROSY", "HYPERKIT_NEXT_DAILY_REWARD_TIMECROSY",
     "HYPERKIT_CURRENT_CHARACTER", "ScoreManager", 0.5f, false, false,
     {"ScoreManager", "CoinManager", "SoundManager", "AppInfo", "CharacterManager", "DailyRewardController",
      "AdDisplayer", "ScreenshotSharer"},
     {}},
    {&kFlapUp, "HIGHSCORE", "HYPERKIT_COINS", "HYPERKIT_NEXT_DAILY_REWARD_TIMEFLAP",
     "HYPERKIT_CURRENT_CHARACTER_CROSY", "ScoreManager", 3.0f, true, false, kClassicDestroyed, {}},
    {&kSkyJump, "HIGHSCORESKY", "HYPERKIT_COINS_SKY", "HYPERKIT_NEXT_DAILY_REWARD_TIMESKY",
     "HYPERKIT_CURRENT_CHARACTER_SKY", "ScoreManager", 1.5f, true, false, kClassicDestroyed, {}},
    {&kTemple, "HIGHSCORERUN", "COINSRUN", "HYPERKIT_NEXT_DAILY_REWARD_TIMERUN", "HYPERKIT_CURRENT_CHARACTER_RUN",
     "ScoreManager", 1.5f, true, false, kClassicDestroyed, {}},
    {&kWavyTrip, "HIGHSCOREWavy", "HYPERKIT_COINSWavy", "HYPERKIT_NEXT_DAILY_REWARD_TIME",
     "HYPERKIT_CURRENT_CHARACTER", "ScoreManager", 1.0f, false, false,
     {"ScoreManager", "CoinManager", "SoundManager", "AppInfo", "CharacterManagerWavy"},
     {"DailyRewardController"}},
    {&kComet, "HIGHSCOREShip", "HYPERKIT_COINSShip", "HYPERKIT_NEXT_DAILY_REWARD_TIME", "HYPERKIT_CURRENT_CHARACTER",
     "ScoreManagerShip", 1.0f, true, true,
     {"ScoreManagerShip", "CoinManagerShip", "SoundManagerShip", "AppInfo", "CharacterManagerShip",
      "DailyRewardControllerShip", "PremiumFeaturesManagerShip"},
     {}},
};
// Throws instead of returning a default, so a game added to the type list without a row here fails
// at once rather than being tested against another game's values.
const Expected& ExpectedFor(const GameConfig& c) {
    for (auto& e : kExpected)
        if (e.config == &c) return e;
    throw std::logic_error("no expectations for this game");
}

// A game scene of the framework's objects, a launcher stand-in, and a runtime.
template <class G>
class Framework : public ::testing::Test {
protected:
    static constexpr const GameConfig& C = G::config;
    // Bound while the fixture is constructed, so a missing row stops the test before SetUp() runs.
    const Expected& expect = ExpectedFor(C);
    engine::Runtime rt;

    // GameCount and isRestart are static and outlive the runtime, so they are reset by hand;
    // otherwise a count or a pending restart from the previous test would leak in. The clock is
    // replaced by a lambda that reads now at each call, which lets a test move time by changing
    // that member.
    void SetUp() override {
        engine::Prefs::DeleteAll();
        G::GameManager::GameCount = 0;
        G::GameManager::isRestart = false;
        Clock::SetNowForTesting([this] { return now; });
        rt.Scenes().Add("Menu", 0, [] { engine::CreateObject("Launcher"); });
        // Tests and games may ask for the launcher in lower case; the active scene still reports
        // the registered name "Menu".
        rt.Scenes().AddAlias("menu", "Menu");
        // The builder runs again at each load of the scene. A reload therefore creates second
        // copies of the persistent objects, which the bank test relies on.
        rt.Scenes().Add(std::string(C.gameScene), 1, [] { BuildGame(); });
    }
    // The installed lambda holds this, so it has to be removed before the fixture is destroyed, or
    // a later clock read would use a dead object.
    void TearDown() override { Clock::SetNowForTesting({}); }

    // Static and without captures, since the scene list calls it whenever the game scene loads.
    // The persistent objects are built ahead of the manager and the UI that use them. UI fields
    // not set here stay empty, and tests that need them fill them in after Open().
    static void BuildGame() {
        BuildPersistentObjects<G>({});
        // A game's own persistent object (Dorude's ad displayer), kept as a game would.
        for (const PersistentObject& o : C.persistentObjects)
            if (o.role == Persistent::OwnObject && !o.name.empty())
                engine::KeepAcrossLoads(engine::CreateObject(std::string(o.name)));
        engine::CreateObject("GameManager")->AddComponent<typename G::GameManager>();
        auto* ui = engine::CreateObject("UIManager")->AddComponent<typename G::UI>();
        ui->menuButtons = engine::CreateObject("MenuButtons");
        ui->tapToStart = engine::CreateObject("TapToStart");
        ui->dailyRewardBtn = engine::CreateObject("DailyRewardBtn");
        ui->dailyRewardBtn->template AddComponent<engine::Animator>()->SetController(RewardButtonAnimator());
        ui->score = engine::CreateObject("Score")->AddComponent<engine::Text>();
        ui->score->sceneObject().template AddComponent<engine::Animator>()->SetController(ScoreAnimator());
        ui->dailyRewardBtnText = engine::CreateObject("DailyRewardBtnText")->AddComponent<engine::Text>();
        ui->finalScore = engine::CreateObject("FinalScore")->AddComponent<engine::Text>();
        ui->finalBest = engine::CreateObject("FinalBest")->AddComponent<engine::Text>();
        ui->newBestScore = engine::CreateObject("NewBestScore");
        ui->leaderboardBtn = engine::CreateObject("LeaderboardBtn");
        ui->instructions = engine::CreateObject("Instructions");
        SceneObject* share = engine::CreateObject("ShareUI");
        ui->shareUI = share;
        ui->shareUIController = share->AddComponent<ShareUIController>();
    }

    // The score label's states, and the reward button's look following its triggers.
    static engine::ControllerPtr ScoreAnimator() {
        // No transition joins the two states, so NewScore is entered just when code plays it
        // directly, and IsInState() then shows that the UI did so.
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle", engine::AnimationClip::Create("Idle", 1)).AddState("NewScore",
                                                                        engine::AnimationClip::Create("NewScore", 1));
        return c;
    }
    static engine::ControllerPtr RewardButtonAnimator() {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Waiting", engine::AnimationClip::Create("Waiting", 1))
            .AddState("Ready", engine::AnimationClip::Create("Ready", 1));
        // Transitions from any state make the look depend on the last trigger alone: "activate"
        // leads to Ready and "deactivate" to Waiting, wherever the animator stands.
        c->AddAnyStateTransition("Ready").When("activate");
        c->AddAnyStateTransition("Waiting").When("deactivate");
        return c;
    }

    // The frame after the load gives the new objects their first update, so tests see a started
    // game. A failed ASSERT_TRUE leaves this helper but not the calling test.
    void Open() {
        ASSERT_TRUE(rt.LoadSceneNow(std::string(C.gameScene)));
        rt.StepFrame();
    }
    // Looks the instance up at each call, so it follows a reload to the new manager. A reference
    // kept from an earlier call dies with the old scene, which is why tests call this again after
    // a restart.
    typename G::GameManager& manager() { return *G::GameManager::Instance.Get(); }
    typename G::UI& ui() { return *engine::FindObjectOfType<typename G::UI>(); }
    // Asks for visibility in the hierarchy, so an active object under a hidden parent counts as
    // hidden, and an unset or destroyed reference gives false instead of being followed.
    static bool Shown(const engine::Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

    // A fixed start, 50 years of 365 days past the clock's epoch. It moves only when a test adds
    // to it, so reward times and countdown texts come out the same on each run.
    Clock::TimePoint now = Clock::TimePoint(std::chrono::hours(24 * 365 * 50));
};

using Games = ::testing::Types<TestGame<kBranches>, TestGame<kCrossy>, TestGame<kFlapUp>, TestGame<kSkyJump>,
                               TestGame<kTemple>, TestGame<kWavyTrip>, TestGame<kComet>>;
// Runs each typed test below once for every configuration in Games, with TypeParam naming the
// bundle of classes for that game.
TYPED_TEST_SUITE(Framework, Games);

TYPED_TEST(Framework, ConfigurationKeepsTheStoredKeysAndNames) {
    const GameConfig& c = this->C;
    EXPECT_EQ(c.highScoreKey, this->expect.highScoreKey);
    EXPECT_EQ(c.coinKey, this->expect.coinKey);
    EXPECT_EQ(c.nextRewardTimeKey, this->expect.rewardKey);
    EXPECT_EQ(c.currentCharacterKey, this->expect.characterKey);
    EXPECT_EQ(ObjectName(c, Persistent::ScoreBank), this->expect.scoreObject);
    EXPECT_FLOAT_EQ(c.gameOverPanelDelay, this->expect.panelDelay);
}

TYPED_TEST(Framework, StateChangeRaisesOnceWithNewThenOld) {
    this->Open();
    auto& m = this->manager();
    std::vector<std::pair<GameState, GameState>> seen;
    GameState readInside = GameState::Prepare;
    // The listener also reads the state back from the manager, which proves that the new state is
    // stored before listeners are called, not after.
    auto token = TypeParam::GameManager::GameStateChanged.Add([&](GameState now, GameState old) {
        seen.push_back({now, old});
        readInside = m.gameState();
    });
    m.SetGameState(GameState::Prepare);
    EXPECT_TRUE(seen.empty()) << "the same state raises nothing";
    m.SetGameState(GameState::Playing);
    m.SetGameState(GameState::Playing);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, GameState::Playing);
    EXPECT_EQ(seen[0].second, GameState::Prepare);
    EXPECT_EQ(readInside, GameState::Playing) << "listeners read the new state";
    // The event is static and the listener captures local variables by reference, so it must be
    // taken off before this test returns.
    TypeParam::GameManager::GameStateChanged.Remove(token);
}

TYPED_TEST(Framework, GameCountSurvivesRestartsAndLauncherVisitsAndCountsAGameOnce) {
    using M = typename TypeParam::GameManager;
    this->Open();
    EXPECT_EQ(M::GameCount, 0);
    this->manager().StartGame();
    this->rt.StepFrame();
    this->manager().GameOver();
    this->manager().GameOver();  // a second death report in the same game
    // Traced for a counting game, GameCount goes 0, 1 after the first end, still 1 after the
    // second report, and 2 after the next game. For the others it is 0 at each step.
    int once = this->expect.counts ? 1 : 0;
    EXPECT_EQ(M::GameCount, once);
    EXPECT_LE(this->manager().soundsPlayed, 1);
    EXPECT_EQ(this->manager().endings, 1) << "the after-the-end hook runs once a game";
    EXPECT_EQ(this->manager().countAtEnding, once) << "after the count";
    EXPECT_EQ(this->manager().stateAtEnding, GameState::GameOver) << "after the state change";

    this->manager().RestartGame(0.2f);
    // 0.4 s covers the 0.2 s restart delay, the reload and the first frames of the new scene.
    this->rt.RunSeconds(0.4);
    EXPECT_EQ(M::GameCount, once) << "a restart keeps the count";
    // No StartGame() comes before this call: an end reported in the freshly reloaded scene still
    // adds to the count.
    this->manager().GameOver();
    EXPECT_EQ(M::GameCount, 2 * once);

    engine::SceneManager::LoadScene("menu");
    this->rt.StepFrame();
    // The manager belongs to the game scene and goes with it, so the count can survive only
    // because it is static.
    EXPECT_FALSE(M::Instance);
    this->Open();
    EXPECT_EQ(M::GameCount, 2 * once) << "a launcher visit keeps the count";
}

TYPED_TEST(Framework, RestartReloadsAfterPointTwoGameSecondsAndNeverWhileTimeStands) {
    this->Open();
    // The reference turns false when its manager is destroyed, so it serves as the detector for
    // the reload.
    engine::Ref<typename TypeParam::GameManager> first = &this->manager();
    engine::Time::SetTimeScale(0);
    // Requested while the time scale is 0, so the 2 s run below pass without adding any game time
    // to the delay.
    first->RestartGame(0.2f);
    this->rt.RunSeconds(2);
    EXPECT_TRUE(first) << "frozen time never reloads";
    engine::Time::SetTimeScale(1);
    // 0.15 s falls short of the 0.2 s delay and the next 0.1 s make 0.25 s, so the reload is
    // pinned between the two checks.
    this->rt.RunSeconds(0.15);
    EXPECT_TRUE(first) << "not before 0.2 s";
    this->rt.RunSeconds(0.1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(TypeParam::GameManager::Instance);
    this->rt.StepFrame();
    GameState expected = this->expect.startsAfterRestart ? GameState::Playing : GameState::Prepare;
    EXPECT_EQ(this->manager().gameState(), expected) << "a restart starts by itself only in Comet";
}

TYPED_TEST(Framework, EnteringFromTheLauncherWaitsInPrepare) {
    this->Open();
    // No restart is pending here, so even the game that starts by itself after one has to wait for
    // the player. Several frames are run to catch a late start.
    this->rt.RunFrames(3);
    EXPECT_EQ(this->manager().gameState(), GameState::Prepare);
    EXPECT_TRUE(this->Shown(this->ui().tapToStart));
}

TYPED_TEST(Framework, GameOverPanelFollowsAfterTheGamesDelay) {
    this->Open();
    this->ui().StartGame();
    this->rt.StepFrame();
    ASSERT_EQ(this->manager().gameState(), GameState::Playing);
    this->manager().GameOver();
    // Looks 0.1 s before and 0.1 s after the expected moment. With a delay of 3 s the buttons must
    // be hidden at 2.9 s and shown at 3.1 s.
    this->rt.RunSeconds(this->expect.panelDelay - 0.1);
    EXPECT_FALSE(this->Shown(this->ui().menuButtons));
    this->rt.RunSeconds(0.2);
    EXPECT_TRUE(this->Shown(this->ui().menuButtons));
}

TYPED_TEST(Framework, ScoreUpdatesPlayNewScoreAndTheRewardButtonFollowsTheTimer) {
    this->Open();
    auto& ui = this->ui();
    auto* scoreAnim = ui.score->sceneObject().template GetComponent<engine::Animator>();
    this->manager().StartGame();
    this->rt.StepFrame();
    TypeParam::ScoreBank::Instance->AddScore(1);
    this->rt.StepFrame();
    // Games without this animation must leave the label out of NewScore, so both outcomes are
    // checked.
    EXPECT_EQ(scoreAnim->IsInState("NewScore"), this->C.scoreUpdateAnimates);

    // On a game-over panel the gift is offered where the game has one: due at first.
    this->manager().GameOver();
    this->rt.RunSeconds(this->expect.panelDelay + 0.1f);
    // A game that offers no gift on this panel never shows the button, and nothing is left to test
    // for it.
    if (!this->Shown(ui.dailyRewardBtn)) return;
    auto* button = ui.dailyRewardBtn->template GetComponent<engine::Animator>();
    this->rt.StepFrame();
    EXPECT_TRUE(button->IsInState("Ready"));
    // Taking the gift starts the wait and hiding the panel brings the UI back. The frames that
    // follow let the UI see the timer and set the trigger, and then let the animator act on it.
    ui.GrabDailyReward();
    ui.HideRewardUI();
    this->rt.RunFrames(2);
    EXPECT_TRUE(button->IsInState("Waiting")) << "taken: the button waits for the next one";
}

TYPED_TEST(Framework, BanksStoreUnderTheGamesKeysAndPersistAcrossReloads) {
    using S = typename TypeParam::ScoreBank;
    using Coins = typename TypeParam::CoinBank;
    // Stored ahead of Open(), because the bank picks up the best score when its scene is built.
    engine::Prefs::SetInt(this->expect.highScoreKey, 2);
    this->Open();
    engine::Ref<S> bank = S::Instance;
    EXPECT_EQ(bank->HighScore, 2);
    EXPECT_EQ(Coins::Instance->Coins, 0);
    // A new best must be strictly higher: 2 against a stored 2 changes nothing, and the next point
    // makes 3.
    bank->AddScore(2);
    EXPECT_FALSE(bank->HasNewHighScore) << "equal to the best is not a new best";
    bank->AddScore(1);
    EXPECT_TRUE(bank->HasNewHighScore);
    EXPECT_EQ(engine::Prefs::GetInt(this->expect.highScoreKey), 3) << "written at once";
    Coins::Instance->AddCoins(7);
    EXPECT_EQ(engine::Prefs::GetInt(this->expect.coinKey), 7);

    // This load is a request, unlike the immediate one in Open(), so frames must run before the
    // reloaded scene can be examined.
    engine::SceneManager::LoadScene(std::string(this->C.gameScene));
    this->rt.RunFrames(2);
    EXPECT_TRUE(bank) << "the first bank survives the reload";
    EXPECT_EQ(S::Instance.Get(), bank.Get());
    // The scene builder has made a second bank by now. Finding one shows the copy is gone, and the
    // check above shows that Instance still names the first.
    EXPECT_EQ(engine::FindObjectsOfType<S>().size(), 1u) << "the reloaded copy destroyed itself";
    EXPECT_EQ(Coins::Instance->Coins, 7);
}

TYPED_TEST(Framework, GameOverLabelsFollowTheScoreAndTheBest) {
    // A best of 4 lets one test cover both sides: 3 points stay under it, and 3 + 2 = 5 beat it.
    engine::Prefs::SetInt(this->expect.highScoreKey, 4);
    this->Open();
    auto& ui = this->ui();
    EXPECT_EQ(ui.finalScore->text(), "0");
    EXPECT_EQ(ui.finalBest->text(), "BEST 4") << "the stored best at once";

    auto* bank = TypeParam::ScoreBank::Instance.Get();
    bank->AddScore(3);
    // The labels are refreshed by the UI's own update, so a frame has to pass between a change of
    // score and a look at the text.
    this->rt.StepFrame();
    EXPECT_EQ(ui.finalScore->text(), "3");
    EXPECT_EQ(ui.finalBest->text(), "BEST 4") << "a score under the best leaves it";
    bank->AddScore(2);
    this->rt.StepFrame();
    EXPECT_EQ(ui.finalScore->text(), "5");
    EXPECT_EQ(ui.finalBest->text(), "BEST 5") << "a beaten best reads as the score";
}

TYPED_TEST(Framework, MuteAndMusicSwitchesAreStoredAndShared) {
    using Sound = typename TypeParam::SoundManager;
    this->Open();
    auto& s = *Sound::Instance.Get();
    EXPECT_FALSE(s.IsMuted());
    EXPECT_FALSE(s.IsMusicOff());
    s.ToggleMute();
    // The two switches are stored in opposite senses: 1 under the mute key means silent, while 0
    // under the music key means music off. Swapping them would invert a player's saved choice.
    EXPECT_EQ(engine::Prefs::GetInt("MutePreference"), 1);
    EXPECT_TRUE(s.audioSource->mute);
    s.ToggleMusic();
    EXPECT_EQ(engine::Prefs::GetInt("MusicPreference"), 0);
    // The other classic games read the same switches.
    EXPECT_TRUE(TSound<kBranches>().IsMuted());
    // The managers in these two checks are made on the spot and never toggled, so their answers
    // have to come from the shared store.
    EXPECT_TRUE(TSound<kWavyTrip>().IsMusicOff());
}

TYPED_TEST(Framework, DailyRewardIsPaidWhenItsTimeIsStored) {
    using Coins = typename TypeParam::CoinBank;
    this->Open();
    auto& timer = *TypeParam::DailyReward::Instance.Get();
    EXPECT_TRUE(timer.CanRewardNow()) << "an empty store offers the gift at once";
    // The gift is a multiple of 5 from 20 to 50, both ends included. Its size is not fixed, so the
    // test checks the range and compares the stored coins with the returned amount.
    int reward = timer.TakeReward(Coins::Instance.Get());
    EXPECT_EQ(reward % 5, 0);
    EXPECT_GE(reward, 20);
    EXPECT_LE(reward, 50);
    EXPECT_EQ(engine::Prefs::GetInt(this->expect.coinKey), reward) << "paid with the stored time";
    std::string stored = engine::Prefs::GetString(this->expect.rewardKey);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], '-') << "a local date-time code";
    EXPECT_FALSE(timer.CanRewardNow());
    // A second try during the wait pays nothing and reports it as 0.
    EXPECT_EQ(timer.TakeReward(Coins::Instance.Get()), 0);
    // Stops one second short of six hours, then adds that second: the gift is due at exactly
    // 6:00:00, not just after it.
    this->now += std::chrono::hours(6) - std::chrono::seconds(1);
    EXPECT_FALSE(timer.CanRewardNow());
    this->now += std::chrono::seconds(1);
    EXPECT_TRUE(timer.CanRewardNow());
}

TYPED_TEST(Framework, TheRewardPanelCountsUpAndClosesAsItsGameSays) {
    // Splits the games in two. With a close button of its own the panel hides that button until
    // the count is over and can then be closed; otherwise the button stays active and the panel
    // ignores an early Close().
    constexpr bool ownClose = TypeParam::config.rewardPanelCloseButton;
    this->Open();
    // Builds a fresh panel for each half of the test, since the first one is left in the middle of
    // its count.
    auto makePanel = [] {
        SceneObject* card = engine::CreateObject("RewardUI");
        auto* panel = card->AddComponent<typename TypeParam::RewardPanel>();
        panel->closeButton = engine::CreateObject("CloseReward", &card->transform());
        return panel;
    };
    // Closing while the coins count: only a panel with its own close button goes.
    auto* early = makePanel();
    early->Reward(3);
    this->rt.StepFrame();
    // With ownClose true this expects false, the hidden button; with ownClose false the button is
    // still active, as it was created.
    EXPECT_EQ(early->closeButton->activeSelf(), !ownClose) << "hidden while counting";
    early->Close();
    EXPECT_EQ(early->sceneObject().activeSelf(), !ownClose);
    // Counted to the end: 2 s of shaking, the burst, three ticks and 0.2 s.
    auto* full = makePanel();
    full->Reward(3);
    // Measured in game time and stepped frame by frame. 2 s of shaking and the closing 0.2 s leave
    // 0.6 s for the burst and the ticks, and 2.8 s is still inside the 3 s rest of a classic
    // panel.
    const double start = engine::Time::GameTime();
    while (engine::Time::GameTime() - start < 2.8) this->rt.StepFrame();
    EXPECT_TRUE(full->closeButton->activeSelf());
    EXPECT_EQ(full->isRewarding, !ownClose) << "a classic panel rests 3 s more";
}

TYPED_TEST(Framework, CurrentCharacterIsClampedAndUnlockingCostsCoins) {
    using Chars = typename TypeParam::CharacterManager;
    this->Open();
    auto& manager = *Chars::Instance.Get();
    // The prices come out as 0, 10 and 20, with just the first character free. Number 2 is the one
    // bought below.
    for (int i = 0; i < 3; ++i)
        manager.characters.emplace_back("C" + std::to_string(i), [i](SceneObject& root) {
            auto* c = root.AddComponent<typename TypeParam::Character>();
            c->characterName = "hero" + std::to_string(i);
            c->price = 10 * i;
            c->isFree = i == 0;
        });
    // With three characters the valid numbers are 0 to 2, so a stored 9 reads as 2 and a stored -4
    // as 0. Without the clamp either would index outside the catalogue.
    engine::Prefs::SetInt(this->expect.characterKey, 9);  // written by a game with a longer catalogue
    EXPECT_EQ(manager.CurrentCharacterIndex(), 2);
    engine::Prefs::SetInt(this->expect.characterKey, -4);
    EXPECT_EQ(manager.CurrentCharacterIndex(), 0);

    using Ch = typename TypeParam::Character;
    // Unlocking is a method of the character component, so the catalogue entry has to be turned
    // into an object first.
    SceneObject* clone = engine::Instantiate(manager.characters[2]);
    Ch* c = clone->GetComponent<Ch>();
    EXPECT_FALSE(c->IsUnlocked());
    // One coin short of the price of 20. The refusal must leave both the balance and the lock as
    // they were, and the single coin added next completes the price.
    TypeParam::CoinBank::Instance->AddCoins(19);
    EXPECT_FALSE(c->Unlock());
    EXPECT_EQ(engine::Prefs::GetInt(this->expect.coinKey), 19) << "a refused unlock changes nothing";
    TypeParam::CoinBank::Instance->AddCoins(1);
    EXPECT_TRUE(c->Unlock()) << "exactly the price is enough";
    EXPECT_EQ(TypeParam::CoinBank::Instance->Coins, 0);
    // The unlock flag is stored under the character's name alone, "hero2" becoming "HERO2", so
    // changing a name would lock the character again for players who own it.
    EXPECT_EQ(engine::Prefs::GetInt("HERO2"), 1) << "the flag is the upper-cased name";
}

TYPED_TEST(Framework, BackToTheLauncherDestroysThePersistentObjectsAndALaterVisitStartsClean) {
    using S = typename TypeParam::ScoreBank;
    this->Open();
    S::Instance->AddScore(5);
    TypeParam::CoinBank::Instance->AddCoins(3);
    // Kept to tell a bank that was really destroyed from one that was merely replaced in Instance.
    engine::Ref<S> old = S::Instance;
    this->ui().menu();
    this->rt.StepFrame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_FALSE(old);
    // Checked by object name, so a persistent object the clean-up misses is reported by the name
    // it kept.
    for (const char* name : this->expect.destroyedOnMenu) EXPECT_EQ(SceneObject::Find(name), nullptr) << name;
    for (const char* name : this->expect.keptOnMenu) EXPECT_NE(SceneObject::Find(name), nullptr) << name;
    this->Open();
    ASSERT_TRUE(S::Instance);
    EXPECT_NE(S::Instance.Get(), old.Get());
    // The running score lives in the destroyed bank and starts again at 0, while the coins come
    // back from the store.
    EXPECT_EQ(S::Instance->Score, 0);
    EXPECT_EQ(TypeParam::CoinBank::Instance->Coins, 3) << "stored coins are kept";
}

// Taking the gift in one game starts the wait in the games that share its key.
TEST(DailyRewardKey, IsSharedByDidireriDuveRezoAndCometOnly) {
    // Sharing is by equal key text: whichever of these games pays the gift writes the next time
    // where the other two read it. The Sky Jump configuration stands for the games with a key of
    // their own.
    EXPECT_EQ(kBranches.nextRewardTimeKey, kWavyTrip.nextRewardTimeKey);
    EXPECT_EQ(kBranches.nextRewardTimeKey, kComet.nextRewardTimeKey);
    EXPECT_NE(kBranches.nextRewardTimeKey, kSkyJump.nextRewardTimeKey);
}

TEST(DateTimeCode, RoundTripsAndRejectsDamagedText) {
    // A whole number of seconds, so equality after the round trip does not hinge on how finely the
    // code stores fractions.
    Clock::TimePoint t = Clock::TimePoint(std::chrono::seconds(1700000000));
    int64_t code = Clock::ToBinary(t);
    EXPECT_LT(code, 0);
    EXPECT_EQ(Clock::FromBinary(code), t);
    engine::Prefs::SetString("T", "not a number");
    // The epoch differs from t, so the last check can pass only if the stored time was read and
    // not the fallback returned.
    Clock::TimePoint fallback{};
    EXPECT_EQ(Clock::GetTime("T", fallback), fallback);
    Clock::StoreTime("T", t);
    EXPECT_EQ(Clock::GetTime("T", fallback), t);
}

TEST(SoundManager, EightRapidPlaysScaleTheVolumeAndDropTheEighth) {
    engine::Runtime rt;
    auto* o = engine::CreateObject("SoundManager");
    o->AddComponent<engine::AudioSource>();
    auto* s = o->AddComponent<TSound<kBranches>>();
    // A clip of 0.5 s makes each count drop after 0.7 x 0.5 = 0.35 s, so the 0.4 s run below is
    // just long enough to clear them.
    s->tick.clip = engine::AudioClip::Silence("tick", 0.5f);
    for (int i = 0; i < 8; ++i) s->PlaySound(s->tick);
    // Eight calls leave seven counted, as the eighth arrives with the limit reached and is not
    // played. All of them fall in one frame, so no count has had time to drop.
    EXPECT_EQ(s->tick.simultaneousPlayCount, 7);
    rt.RunSeconds(0.4);
    EXPECT_EQ(s->tick.simultaneousPlayCount, 0) << "counts drop after 0.7 x the clip length";
    auto* wavy = engine::CreateObject("Wavy")->AddComponent<TSound<kWavyTrip>>();
    wavy->tick.clip = s->tick.clip;
    wavy->PlaySound(wavy->tick);
    EXPECT_EQ(wavy->tick.simultaneousPlayCount, 0) << "Duve Rezo counts down at once";
}

}  // namespace
}  // namespace framework::testing

namespace framework::testing {
namespace {

// How each game's in-game UI differs, written out here rather than read from the
// configuration.
enum class ShareAt { Delayed, AtOnce, HandOver, Never };
// What Reset() shows the social buttons by: nothing (left as the scene has them), the
// premium-features switch (leaderboard and achievement), or the game manager's own flag
// (leaderboard and share).
enum class SocialBy { Nothing, Switch, Manager };
struct UiExpected {
    const GameConfig* config;
    // Delayed: closed when the game-over panel appears, open within another 0.65 s. AtOnce: open
    // together with it. HandOver: the controller receives the picture but the panel waits for the
    // share button. Never: neither picture nor panel.
    ShareAt share;
    bool newBest;            // the game-over panel shows the new-best marker
    bool rewardOnStart;      // the first start panel offers the daily reward
    // The game-over panel offers the gift. Where this is false the start panel does not offer it
    // either, so the reward button stays hidden in that game.
    bool rewardAtAll;
    SocialBy social;
    // Put in front of the remaining time, as in "REWARD IN 06:00:00". An empty prefix leaves the
    // bare time.
    const char* countdownPrefix;
    bool canvases;           // settings swap canvases, a black panel dims game over, labels need the main canvas
};
// One row per configuration, found by address like the rows of kExpected. Settings that look alike
// between games still have separate rows, so changing one game touches one line.
const UiExpected kUiExpected[] = {
    {&kBranches, ShareAt::Delayed, false, true, true, SocialBy::Nothing, "REWARD IN ", false},
    {&kCrossy, ShareAt::Never, false, false, true, SocialBy::Manager, "REWARD IN ", true},
    {&kFlapUp, ShareAt::AtOnce, true, true, true, SocialBy::Switch, "REWARD IN ", false},
    {&kSkyJump, ShareAt::AtOnce, true, true, true, SocialBy::Switch, "REWARD IN ", false},
    {&kTemple, ShareAt::AtOnce, true, true, true, SocialBy::Switch, "", false},
    {&kWavyTrip, ShareAt::HandOver, true, false, false, SocialBy::Nothing, "REWARD IN ", false},
    {&kComet, ShareAt::AtOnce, true, false, false, SocialBy::Switch, "REWARD IN ", false},
};
// A game without a row throws here, so it cannot run these tests with borrowed expectations.
const UiExpected& UiExpectedFor(const GameConfig& c) {
    for (auto& e : kUiExpected)
        if (e.config == &c) return e;
    throw std::logic_error("no UI expectations for this game");
}

template <class G>
class UiDifferences : public Framework<G> {
protected:
    const UiExpected& ui_expect = UiExpectedFor(G::config);

    // Plays a game to its game-over panel.
    void Die() {
        // Waits a mere 0.05 s past the panel delay, so that a test can still see a share panel
        // that opens later as closed.
        this->ui().StartGame();
        this->rt.StepFrame();
        this->manager().GameOver();
        this->rt.RunSeconds(this->expect.panelDelay + 0.05);
    }
};
TYPED_TEST_SUITE(UiDifferences, Games);

TYPED_TEST(UiDifferences, GameOverBringsUpTheSharePanelTheGamesWay) {
    this->Open();
    // An empty image is enough, since the test compares the pointer: the controller must hold this
    // very picture, not another one.
    auto picture = std::make_shared<engine::ScreenImage>();
    ScreenshotSharer::Instance->CapturedScreenshot = picture;
    this->Die();
    auto& ui = this->ui();
    ShareAt share = this->ui_expect.share;
    // Taken right after the panel appears, which separates AtOnce from Delayed. The next look,
    // 0.65 s later, separates Delayed from the two kinds that never open by themselves.
    EXPECT_EQ(this->Shown(ui.shareUI), share == ShareAt::AtOnce);
    this->rt.RunSeconds(0.65);
    EXPECT_EQ(this->Shown(ui.shareUI), share == ShareAt::AtOnce || share == ShareAt::Delayed);
    bool handedOver = share != ShareAt::Never;
    EXPECT_EQ(ui.shareUIController->ImgTex.get() == picture.get(), handedOver);

    // Starts the second half from a closed panel whatever the first half left, so the opening seen
    // below comes from ShowShareUI().
    ui.HideShareUI();
    ui.ShowShareUI();
    this->rt.RunSeconds(0.65);
    EXPECT_EQ(this->Shown(ui.shareUI), share != ShareAt::Never) << "the share button opens the panel";
    if (share == ShareAt::HandOver) {
        // A second press on the open panel closes it. The other games are not asked for this, so
        // the check stays behind the condition.
        ui.ShowShareUI();
        EXPECT_FALSE(this->Shown(ui.shareUI)) << "Duve Rezo's share button toggles";
    }
}

TYPED_TEST(UiDifferences, WithShareFeaturesOffThePanelNeverOpens) {
    this->Open();
    // The switch is changed after the UI has started, so Reset() is needed to make the buttons
    // follow it.
    PremiumFeaturesManager::Instance->enablePremiumFeatures = false;
    this->ui().Reset();
    EXPECT_FALSE(ScreenshotSharer::Instance->OnPlayerDied()) << "nothing is captured";
    EXPECT_FALSE(ScreenshotSharer::Instance->Capturing());
    this->Die();
    // Longer than the wait for a delayed share panel, so a late opening would be caught too.
    this->rt.RunSeconds(0.7);
    EXPECT_FALSE(this->Shown(this->ui().shareUI));
    if (this->ui_expect.social == SocialBy::Switch) {
        EXPECT_FALSE(this->Shown(this->ui().leaderboardBtn));
    }
}

TYPED_TEST(UiDifferences, SocialButtonsFollowTheGamesOwnSwitch) {
    this->Open();
    auto& ui = this->ui();
    // The common scene has no share button, so one is added here; without it the check on sharing
    // would have nothing to look at.
    ui.shareBtn = engine::CreateObject("ShareBtn");
    SocialBy social = this->ui_expect.social;
    // All four combinations are tried, because a game that reads the wrong flag still passes when
    // both are equal. With the switch off and the manager's flag on, the Switch games must hide
    // the leaderboard button and the Manager game must show it.
    for (bool switchOn : {false, true}) {
        for (bool managerOn : {false, true}) {
            PremiumFeaturesManager::Instance->enablePremiumFeatures = switchOn;
            this->manager().enablePremiumFeatures = managerOn;
            // Both buttons are turned on again before each Reset(), so a hidden one was hidden by
            // this round, and a game with no rule must leave them on.
            ui.leaderboardBtn->SetActive(true);
            ui.shareBtn->SetActive(true);
            ui.Reset();
            bool expected = social == SocialBy::Switch ? switchOn : social == SocialBy::Manager ? managerOn : true;
            SCOPED_TRACE(::testing::Message() << "switch " << switchOn << ", manager " << managerOn);
            EXPECT_EQ(this->Shown(ui.leaderboardBtn), expected);
            // The share button answers to the manager's flag alone; the premium-features switch
            // does not touch it in any of the games.
            EXPECT_EQ(this->Shown(ui.shareBtn), social == SocialBy::Manager ? managerOn : true);
        }
    }
}

TYPED_TEST(UiDifferences, NewBestMarkerOnlyWhereTheGameHasOne) {
    this->Open();
    // The store is empty at this point, so 3 points are a new best in each game, and a missing
    // marker is the game's choice and not the score's doing.
    TypeParam::ScoreBank::Instance->AddScore(3);
    this->Die();
    EXPECT_EQ(this->Shown(this->ui().newBestScore), this->ui_expect.newBest);
}

TYPED_TEST(UiDifferences, DailyRewardButtonOnStartAndGameOverPanels) {
    this->Open();
    EXPECT_EQ(this->Shown(this->ui().dailyRewardBtn), this->ui_expect.rewardOnStart) << "first start panel";
    this->Die();
    EXPECT_EQ(this->Shown(this->ui().dailyRewardBtn), this->ui_expect.rewardAtAll) << "game-over panel";
    if (!this->ui_expect.rewardAtAll) return;
    // Takes the gift straight from the timer, bypassing the button. The test clock stands still,
    // so the countdown reads exactly six hours a frame later.
    TypeParam::DailyReward::Instance->TakeReward(TypeParam::CoinBank::Instance.Get());
    this->rt.StepFrame();
    EXPECT_EQ(this->ui().dailyRewardBtnText->text(), std::string(this->ui_expect.countdownPrefix) + "06:00:00");
    this->manager().RestartGame(0.2f);
    // Covers the 0.2 s restart delay and leaves time for the new start panel to come up.
    this->rt.RunSeconds(0.5);
    EXPECT_FALSE(this->Shown(this->ui().dailyRewardBtn)) << "after the first ended game only game-over panels offer it";
}

TYPED_TEST(UiDifferences, CanvasLayoutSwapsCanvasesForSettingsAndHoldsTheLabelsMeanwhile) {
    this->Open();
    auto& ui = this->ui();
    bool canvases = this->ui_expect.canvases;
    ui.settingsUI = engine::CreateObject("SettingsUI");
    // The settings panel, its canvas and the black panel all begin hidden, so a visible one was
    // opened by the UI. The main canvas begins visible for the opposite reason.
    ui.settingsUI->SetActive(false);
    ui.mainCanvas = engine::CreateObject("MainCanvas");
    for (auto* r : {&ui.settingsCanvas, &ui.blackPanel}) {
        *r = engine::CreateObject("Canvas");
        (*r)->SetActive(false);
    }
    ui.coinText = engine::CreateObject("CoinText")->AddComponent<engine::Text>();
    // A text that no coin count can produce, so an untouched label is told apart from one
    // rewritten with a number.
    ui.coinText->SetText("-");

    ui.ShowSettingsUI();
    EXPECT_EQ(this->Shown(ui.settingsCanvas), canvases);
    EXPECT_EQ(this->Shown(ui.settingsUI), !canvases);
    EXPECT_EQ(this->Shown(ui.mainCanvas), !canvases);
    // Coins are added while the settings are open. With canvases the label keeps "-" until the
    // main canvas returns and then catches up to "5"; in the other games it changes on the next
    // frame.
    TypeParam::CoinBank::Instance->AddCoins(5);
    this->rt.StepFrame();
    EXPECT_EQ(ui.coinText->text(), canvases ? "-" : "5") << "labels wait for the main canvas";
    ui.HideSettingsUI();
    EXPECT_TRUE(this->Shown(ui.mainCanvas));
    EXPECT_FALSE(this->Shown(ui.settingsCanvas));
    this->rt.StepFrame();
    EXPECT_EQ(ui.coinText->text(), "5");

    this->Die();
    // The panel was hidden at the start and the settings have been closed, so seeing it now is due
    // to the game-over screen.
    EXPECT_EQ(this->Shown(ui.blackPanel), canvases) << "the game-over screen is dimmed";
}

// Divuvu Vizovo: the instructions on the very first start panel only.
TEST(TempleInstructions, ShowOnceAfterInstallation) {
    using G = TestGame<kTemple>;
    engine::Runtime rt;
    // An empty store is what makes this count as the first start; a flag left by an earlier run
    // would keep the instructions hidden.
    engine::Prefs::DeleteAll();
    auto* ui = engine::CreateObject("UI")->AddComponent<G::UI>();
    ui->instructions = engine::CreateObject("Instructions");
    rt.StepFrame();
    // Still hidden after one frame, because they come up with a short delay that the 0.6 s below
    // outlasts.
    EXPECT_FALSE(ui->instructions->activeSelf());
    rt.RunSeconds(0.6);
    EXPECT_TRUE(ui->instructions->activeSelf());
    // Written as soon as the instructions have been shown, not when they are dismissed, so the
    // later start panel already finds the flag.
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_INSTRUCTIONS_SHOWN"), 999);
    ui->ShowGameUI();
    EXPECT_FALSE(ui->instructions->activeSelf());
    ui->ShowStartUI();
    rt.RunSeconds(0.6);
    EXPECT_FALSE(ui->instructions->activeSelf()) << "not on a later start panel";
}

// Comet: play and restart buttons, and the character panel inside the game scene.
TEST(CometPanels, PlayRestartAndInSceneCharacterPanel) {
    using G = TestGame<kComet>;
    engine::Runtime rt;
    auto* ui = engine::CreateObject("UI")->AddComponent<G::UI>();
    // Each of these objects is active when created, so the hidden restart button checked below
    // proves that the first frame set the panels up.
    for (auto* r : {&ui->playBtn, &ui->restartBtn, &ui->menuButtons, &ui->mainCanvas, &ui->characterSelectionUI})
        *r = engine::CreateObject("Panel");
    rt.StepFrame();
    EXPECT_TRUE(ui->playBtn->activeSelf());
    EXPECT_TRUE(ui->menuButtons->activeSelf());
    EXPECT_FALSE(ui->restartBtn->activeSelf());
    ui->ShowCharacterSelectionScene();
    EXPECT_TRUE(ui->characterSelectionUI->activeSelf());
    // The main canvas and the character panel swap places: opening one hides the other, and
    // closing brings the canvas back, all without loading a scene.
    EXPECT_FALSE(ui->mainCanvas->activeSelf());
    ui->CloseCharacterSelectionScene();
    EXPECT_FALSE(ui->characterSelectionUI->activeSelf());
    EXPECT_TRUE(ui->mainCanvas->activeSelf());
    ui->ShowGameOverUI();
    // After an ended game the restart button takes the place of the play button, so the two are
    // never shown together in the checks here.
    EXPECT_FALSE(ui->playBtn->activeSelf());
    EXPECT_TRUE(ui->restartBtn->activeSelf());
}

// Comet with its own sound manager: the sound buttons show its effects switch.
struct CometWithShipSound {
    // The two classes are only declared in the aliases below because each derives from a template
    // over this struct. The struct has to come first, and the classes are defined right after it.
    static constexpr const GameConfig& config = kComet;
    using GameManager = class CometShipManager;
    using SoundManager = class CometShipSound;
};
class CometShipManager final : public GameManager<CometWithShipSound> {};
class CometShipSound final : public ShipSoundManager<CometWithShipSound> {
public:
    Sound button, tick, unlock, rewarded;
};
using CometShipUI = UIManager<CometWithShipSound>;

TEST(CometPanels, SoundButtonsFollowTheEffectsSwitch) {
    engine::Runtime rt;
    engine::Prefs::DeleteAll();
    // Created before the UI, so the UI finds the sound manager whose effects switch its buttons
    // have to show.
    engine::CreateObject("SoundManagerShip")->AddComponent<CometShipSound>();
    auto* ui = engine::CreateObject("UI")->AddComponent<CometShipUI>();
    for (auto* r : {&ui->settingsUI, &ui->soundOnBtn, &ui->soundOffBtn, &ui->musicOnBtn, &ui->musicOffBtn})
        *r = engine::CreateObject("Button");
    rt.StepFrame();
    ui->ShowSettingsUI();
    // Set behind the manager's back to silence the classic games. Comet's effects have a switch of
    // their own, so the buttons must not react.
    engine::Prefs::SetInt("MutePreference", 1);  // the other games' mute switch
    rt.StepFrame();
    EXPECT_TRUE(ui->soundOnBtn->activeSelf()) << "Comet's buttons ignore the classic mute switch";
    EXPECT_FALSE(ui->soundOffBtn->activeSelf());
    ui->ToggleSound();
    rt.StepFrame();
    // Effects start switched on with an empty store, so the first toggle writes 0 for off and the
    // second turns them on again. A frame follows each toggle so that the buttons can follow.
    EXPECT_EQ(engine::Prefs::GetInt("SoundPreference"), 0);
    EXPECT_FALSE(ui->soundOnBtn->activeSelf());
    EXPECT_TRUE(ui->soundOffBtn->activeSelf());
    EXPECT_TRUE(ui->musicOnBtn->activeSelf()) << "the music switch is apart";
    ui->ToggleSound();
    rt.StepFrame();
    EXPECT_TRUE(ui->soundOnBtn->activeSelf());
}

}  // namespace
}  // namespace framework::testing
