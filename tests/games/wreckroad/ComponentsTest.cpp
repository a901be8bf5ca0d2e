// Wreck Road's smaller components, in the real scenes: the sound switch, the effects'
// helpers, the menu's level loader and the screens' real-time intro.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "games/wreckroad/Scene.h"
#include "games/wreckroad/Templates.h"
#include "games/wreckroad/WRGAnimateUI.h"
#include "games/wreckroad/WRGForceToCenter.h"
#include "games/wreckroad/WRGGameController.h"
#include "games/wreckroad/WRGGlobalMusic.h"
#include "games/wreckroad/WRGLoadLevel.h"
#include "games/wreckroad/WRGToggleSound.h"
#include "games/wreckroad/WRGTouchable.h"
#include "shell/Scene.h"

namespace games::wreckroad {
namespace {

namespace SceneManager = engine::SceneManager;
using engine::SceneObject;

// The launcher's scenes are needed too, since the menu button and the back key lead to "Menu".
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Looked up by tag at each call, because a restart or a scene change may put another player in
// place. The result is not checked, so a scene with a "Sound" object must be loaded.
engine::AudioSource& SoundPlayer() { return *SceneObject::FindWithTag("Sound")->GetComponent<engine::AudioSource>(); }

TEST(WreckRoadSound, TheSwitchIsStoredUnderSoundVolumeAndKeptAcrossScenesAndRestarts) {
    engine::testing::Harness app(RegisterForTest);
    ASSERT_TRUE(app.Load(kMenuSceneName));
    app.RunFrames(2);
    // The fallback of -1 is no valid volume, so a missing key cannot pass for a stored 1 or 0.
    EXPECT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 1) << "on by default, stored at once";
    EXPECT_EQ(SoundPlayer().volume, 1);
    ASSERT_TRUE(app.Click("SoundButton"));
    EXPECT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 0);
    EXPECT_EQ(SoundPlayer().volume, 0);
    auto* face = SceneObject::Find("SoundButton")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(face->color.a, 0.5f) << "off shows at half opacity";
    // The drive's switch (on its pause screen) starts from the stored state.
    app.RestartApp();
    // The game scene is opened without the menu, so the silence can come from the stored value
    // alone.
    ASSERT_TRUE(app.Load(kGameSceneName));
    app.RunFrames(2);
    EXPECT_EQ(SoundPlayer().volume, 0);
    ASSERT_TRUE(app.Click("PauseButton"));
    ASSERT_TRUE(app.Click("SoundButton"));
    EXPECT_EQ(SoundPlayer().volume, 1);
    EXPECT_FLOAT_EQ(SceneObject::Find("SoundButton")->GetComponent<engine::Image>()->color.a, 1);
    EXPECT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 1);
}

TEST(WreckRoadSound, WithNothingStoredTheSwitchTakesTheSoundPlayersVolume) {
    engine::testing::Harness app(RegisterForTest);
    ASSERT_TRUE(app.Load(kMenuSceneName));
    app.RunFrames(1);
    // Loading the menu has already stored a volume, so the key is deleted to get back to the state
    // of a first run.
    engine::Prefs::DeleteKey("SoundVolume");
    SoundPlayer().volume = 0;
    // The player's volume is set before this line because the switch takes its state while being
    // added: it is read straight after, with no frame in between.
    auto* toggle = engine::CreateObject("Switch")->AddComponent<Types::WRGToggleSound>();
    EXPECT_EQ(toggle->currentState, 0);
    EXPECT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 0);
}

TEST(WreckRoadSound, TheMenuMusicPlaysUntilTheMenuIsLeftAndASecondCopyGivesWay) {
    struct Case {
        const char* input;
        const char* scene;
    } cases[] = {{"PlayButton", kGameSceneName}, {"MenuButton", "Menu"}, {"back", "Menu"}};
    for (const Case& c : cases) {
        engine::testing::Harness app(RegisterForTest);
        ASSERT_TRUE(app.Load(kMenuSceneName));
        app.RunFrames(2);
        // The reference turns false when the object is destroyed, which is how the test sees the
        // music end without touching a dead object.
        engine::Ref<SceneObject> music = SceneObject::Find("MusicSource");
        ASSERT_TRUE(music);
        EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
        EXPECT_TRUE(music->keptAcrossLoads());
        if (std::string(c.input) == "back") app.Back();
        else ASSERT_TRUE(app.Click(c.input));
        // The music is gone one frame after the input, ahead of the 0.4 s allowed for the scene to
        // change.
        app.RunFrames(1);
        EXPECT_FALSE(music) << c.input << ": stopped as the menu is left";
        app.RunSeconds(0.4);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene) << c.input;
    }
    // Loaded again while one plays: the new copy goes, the playing one stays.
    engine::testing::Harness app(RegisterForTest);
    ASSERT_TRUE(app.Load(kMenuSceneName));
    app.RunFrames(2);
    engine::Ref<SceneObject> first = SceneObject::Find("MusicSource");
    // Loading directly skips the menu's buttons, which would stop the music, so the first source
    // lives on and meets the copy in the newly loaded scene.
    SceneManager::LoadScene(kMenuSceneName);
    app.RunFrames(2);
    EXPECT_TRUE(first);
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Sound").size(), 1u);
}

TEST(WreckRoadEffects, PlacedObjectsFaceARandomWayAndTheWreckFliesApartThenGoes) {
    engine::testing::Harness app(RegisterForTest, 3);
    ASSERT_TRUE(app.Load(kGameSceneName));
    app.RunFrames(2);
    std::vector<float> yaws;
    for (const auto& spawn : MakePlaceables().obstacles) {
        SceneObject* o = engine::Instantiate(spawn.spawnObject, {0, 0, -30});
        app.RunFrames(1);
        yaws.push_back(o->transform().eulerAngles().y);
        EXPECT_NEAR(o->transform().eulerAngles().x, 0, 1e-3f);
    }
    // One pair is enough to show that the angles vary; the table must hold at least two obstacles.
    EXPECT_NE(yaws[0], yaws[1]);

    SceneObject* wreck = engine::Instantiate(WreckTemplate(), {0, 0, -30});
    std::vector<engine::Ref<SceneObject>> pieces;
    // The pieces are noted before any frame runs, with their starting heights below, so that each
    // can be compared with its own start once they fly apart.
    for (engine::Transform* t : wreck->transform().children()) pieces.push_back(&t->sceneObject());
    std::vector<float> heights;
    for (auto& p : pieces) heights.push_back(p->transform().position().y);
    app.RunSeconds(0.3);
    int risen = 0;
    // Counts the pieces more than 0.2 above their start. They are used without a check, so the 0.3
    // s must stay shorter than their lifetime.
    for (size_t i = 0; i < pieces.size(); ++i) risen += pieces[i]->transform().position().y > heights[i] + 0.2f;
    EXPECT_EQ(risen, int(pieces.size())) << "every piece thrown up";
    engine::Ref<SceneObject> wreckRef = wreck;
    app.RunSeconds(4);
    EXPECT_FALSE(wreckRef) << "removed after its time";
}

TEST(WreckRoadEffects, ForceToCenterPutsAnObjectOnTheCentreLine) {
    engine::testing::Harness app(RegisterForTest);
    ASSERT_TRUE(app.Load(kGameSceneName));
    SceneObject* o = engine::CreateObject("Centred");
    o->transform().SetPosition({1.5f, 2, 33});
    o->AddComponent<WRGForceToCenter>();
    app.RunFrames(1);
    // Both x and y go to zero, while z, the place along the road, is kept: (1.5, 2, 33) becomes
    // (0, 0, 33).
    EXPECT_EQ(o->transform().position(), engine::Vec3(0, 0, 33));
}

TEST(WreckRoadLoadLevel, ActionsRunTimeAgainAndActAfterTheirDelay) {
    engine::testing::Harness app(RegisterForTest);
    ASSERT_TRUE(app.Load(kMenuSceneName));
    app.RunFrames(2);
    std::vector<std::string> opened;
    // The opener records the address in place of opening it. It is set for the whole application
    // and refers to a local list, so it is taken out again at the end of the test.
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::Ref<SceneObject> musicRef = SceneObject::Find("MusicSource");
    ASSERT_TRUE(musicRef);
    auto* loader = engine::CreateObject("Loader")->AddComponent<WRGLoadLevel>();
    loader->loadDelay = 0.5f;
    loader->urlName = "https://example.com/more-games";
    loader->levelName = kGameSceneName;
    app.RunFrames(1);
    // Time is stopped as on a pause screen. The loader must set it going again, or its own delay
    // would not run out.
    engine::Time::SetTimeScale(0);
    loader->LoadURL();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // With a delay of 0.5 s, nothing may have happened after 0.4 s; the next 0.2 s bring the total
    // to 0.6 s, past the moment of opening.
    app.RunSeconds(0.4);
    EXPECT_TRUE(opened.empty());
    app.RunSeconds(0.2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/more-games"});
    loader->LoadLevel();
    app.RunFrames(1);
    EXPECT_FALSE(musicRef) << "the menu's music stops at once";
    // The level uses the same delay, so the menu is still the active scene here although its music
    // has stopped.
    EXPECT_EQ(SceneManager::ActiveSceneName(), kMenuSceneName);
    app.RunSeconds(0.6);
    EXPECT_EQ(SceneManager::ActiveSceneName(), kGameSceneName);
    engine::Application::SetUrlOpener(nullptr);
}

TEST(WreckRoadScreens, ThePausePanelPopsInWhileTimeStandsStillAndTakesTheFocus) {
    engine::testing::Harness app(RegisterForTest);
    ASSERT_TRUE(app.Load(kGameSceneName));
    app.RunSeconds(1.2);
    ASSERT_TRUE(app.Click("PauseButton"));
    ASSERT_EQ(engine::Time::TimeScale(), 0);
    auto* intro = SceneObject::Find("PauseCanvas/Title")->GetComponent<WRGAnimateUI>();
    ASSERT_TRUE(intro);
    // Game time stands at 0, so movement in these frames shows that the intro runs on real time.
    // Three frames leave it partway, with the title still below full size.
    app.RunFrames(3);
    EXPECT_TRUE(intro->isAnimating);
    EXPECT_LT(intro->transform().localScale().x, 1);
    app.RunSeconds(0.5);
    EXPECT_FALSE(intro->isAnimating);
    EXPECT_FLOAT_EQ(intro->transform().localScale().x, 1) << "held at the clip's end";
    // The selection has to land on the resume button while the game is still paused.
    EXPECT_EQ(engine::EventSystem::current()->selected(), SceneObject::Find("ResumeButton"));
}

}  // namespace
}  // namespace games::wreckroad
