// Endless Leap's finishing touches on the real "jump" scene, headless: the button
// clicks and pickup twinkles (ELPPlaySound), the out-of-step bobbing of clouds and
// pickups (ELPRandomizeAnimation) and the clouds' tints (ELPRandomSpriteColor).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "engine/anim/Animation.h"
#include "engine/app/Harness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "games/endlessleap/Art.h"
#include "games/endlessleap/ELPGameController.h"
#include "games/endlessleap/ELPItem.h"
#include "games/endlessleap/ELPPlaySound.h"
#include "games/endlessleap/ELPRandomSpriteColor.h"
#include "games/endlessleap/ELPRandomizeAnimation.h"
#include "games/endlessleap/Scene.h"
#include "shell/Scene.h"

namespace games::endlessleap {
namespace {

using namespace engine;

// Tests sound, bobbing and tint through what can be read without a screen or a speaker: the
// mixer's voice count, the state of the "Bob" animation and the sprite colours. The fixture loads
// the scene into a harness and runs two frames, so components have started before a test looks at
// them. Sound tests take the voice count just before a trigger and compare it just after, with
// waits in between so that earlier clips do not blur the result. Tests of random values check
// ranges, spread and distinctness, never an exact draw. Objects built by hand get their fields set
// before the next frame, when their components start.
void RegisterForTest(SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// The "jump" scene on its start screen (paused: nothing sounds but the music).
class LookAndSound : public ::testing::Test {
protected:
    engine::testing::Harness harness{RegisterForTest};
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // scene that did not load.
        ASSERT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
    }
    // Counts what the mixer is playing, the music included, so the tests compare differences and
    // not totals.
    int Voices() { return harness.runtime().GetSystem<AudioSystem>()->mixer().VoiceCount(); }
};

TEST_F(LookAndSound, EveryButtonThatStaysInTheSceneClicksOnce) {
    // The order matters: the statistics screen has to be opened before its close button can be
    // pressed, and PLAY has to come before PAUSE. SoundButton comes twice, which turns the sound
    // off and then on again.
    for (const char* button : {"StatisticsButton", "CloseStatistics", "NextCharacter", "PreviousCharacter",
                               "SoundButton", "SoundButton", "PlayButton", "PauseButton"}) {
        // Lets the previous click die away. If it ended between the two counts, it would cancel
        // the new voice and the difference would be 0.
        harness.RunSeconds(0.5);
        int before = Voices();
        ASSERT_TRUE(harness.Click(button)) << button;
        EXPECT_EQ(Voices(), before + 1) << button << " plays one click";
    }
}

TEST_F(LookAndSound, EveryButtonOnTheScreensHasAClick) {
    SceneObject* canvas = SceneObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // The true argument asks for inactive children too, so buttons on screens that are hidden at
    // the start are checked as well.
    std::vector<Button*> buttons = canvas->GetComponentsInChildren<Button>(true);
    ASSERT_FALSE(buttons.empty());
    for (Button* button : buttons) {
        auto* click = button->GetComponent<ELPPlaySound>();
        ASSERT_NE(click, nullptr) << button->sceneObject().name;
        EXPECT_FALSE(click->playOnStart) << "a button clicks when pressed, not when shown";
        EXPECT_EQ(click->sounds, Sounds::Get().clicks);
        EXPECT_EQ(click->soundSourceTag, "GameController");
    }
}

// A sound player added to the scene; it starts on the next frame.
ELPPlaySound* AddPlayer(std::vector<AudioClipPtr> sounds, bool playOnStart, std::string tag = "GameController") {
    auto* player = CreateObject("SoundPlayer")->AddComponent<ELPPlaySound>();
    // The fields can be filled in after AddComponent because no frame has run yet. A frame in
    // between would start the player with its defaults.
    player->sounds = std::move(sounds);
    player->playOnStart = playOnStart;
    player->soundSourceTag = std::move(tag);
    return player;
}

TEST_F(LookAndSound, APlayerSoundsOnStartOnlyWhenAskedAndOnlyWithSomethingToPlay) {
    const AudioClipPtr& clip = Sounds::Get().twinkles.front();
    struct Case {
        const char* what;
        std::vector<AudioClipPtr> sounds;
        bool playOnStart;
        std::string tag;
        int heard;
    };
    // One case of the six is heard. The last two differ in where the search for a source ends:
    // "Nobody" finds no object, while "Player" finds one that carries no audio source.
    const Case cases[] = {
        {"a clip on start", {clip}, true, "GameController", 1},
        {"told not to", {clip}, false, "GameController", 0},
        {"an empty list", {}, true, "GameController", 0},
        {"an empty clip", {nullptr}, true, "GameController", 0},
        {"no object with the tag", {clip}, true, "Nobody", 0},
        {"an object with the tag but no source", {clip}, true, "Player", 0},
    };
    for (const Case& c : cases) {
        int before = Voices();
        AddPlayer(c.sounds, c.playOnStart, c.tag);
        harness.RunFrames(1);
        EXPECT_EQ(Voices(), before + c.heard) << c.what;
        // A second of quiet lets the one audible case end before the next baseline is taken.
        harness.RunSeconds(1);
    }
}

TEST_F(LookAndSound, PlaySoundByNameAndAGivenClip) {
    // Made silent on start, so the two voices counted below come from the two calls: one by method
    // name, which picks from the list, and one with a clip handed in.
    ELPPlaySound* player = AddPlayer(Sounds::Get().clicks, false);
    harness.RunFrames(1);
    int before = Voices();
    player->sceneObject().SendMessage("PlaySound");
    player->PlaySound(Sounds::Get().perfect);
    harness.RunFrames(1);
    EXPECT_EQ(Voices(), before + 2);
}

TEST_F(LookAndSound, APickupsBurstTwinklesOnce) {
    ELPGameController& game = *ELPGameController::instance.Get();
    for (const Prefab& item : game.items) {
        SceneObject* o = Instantiate(item, Vec3(0));
        // The pickup gets its first frame before the baseline, so anything it does on starting is
        // not taken for the burst's sound.
        harness.RunFrames(1);
        auto* pickup = o->GetComponent<ELPItem>();
        ASSERT_NE(pickup, nullptr) << o->name;
        int before = Voices();
        // The effect is made directly from the pickup's own prefab, without a character to touch
        // the item.
        SceneObject* burst = Instantiate(pickup->hitEffect, Vec3(0));
        harness.RunFrames(1);
        EXPECT_EQ(Voices(), before + 1) << o->name;
        const std::vector<AudioClipPtr>& twinkles = Sounds::Get().twinkles;
        EXPECT_EQ(burst->GetComponent<ELPPlaySound>()->sounds, twinkles);
        Destroy(o);
        harness.RunSeconds(1);
    }
}

// ---- the clouds and the pickups bob out of step -----------------------------------

TEST_F(LookAndSound, CloudsBobAtTheirOwnPaceFromTheirOwnPoint) {
    std::vector<ELPRandomizeAnimation*> clouds;
    // Pickups carry the same component, so the clouds are picked out by name.
    for (ELPRandomizeAnimation* r : FindObjectsOfType<ELPRandomizeAnimation>())
        if (r->sceneObject().name == "Cloud") clouds.push_back(r);
    ASSERT_GE(clouds.size(), 3u);
    // A set drops equal values, so a set as large as the list of clouds proves that no two clouds
    // share a speed or a time.
    std::set<float> speeds, times;
    for (ELPRandomizeAnimation* r : clouds) {
        AnimationState* bob = r->animation->State("Bob");
        ASSERT_NE(bob, nullptr);
        EXPECT_TRUE(r->animation->IsPlaying("Bob"));
        EXPECT_GE(bob->speed, 0.5f);
        EXPECT_LT(bob->speed, 1.f);
        speeds.insert(bob->speed);
        times.insert(bob->time());
    }
    EXPECT_EQ(speeds.size(), clouds.size()) << "no two clouds share a pace";
    EXPECT_EQ(times.size(), clouds.size()) << "no two clouds bob in step";
}

TEST_F(LookAndSound, WithoutARandomStartTheClipStartsFromItsBeginning) {
    for (bool randomStart : {false, true}) {
        // Start values outside the possible range, so the first sample replaces both of them.
        float lowest = 1e9f, highest = -1;
        float speedLow = 1e9f, speedHigh = -1;
        // Forty draws make it very unlikely that the speeds span less than 0.2 of their 0.5 range,
        // or the random starts less than one second of the two-second clip.
        for (int i = 0; i < 40; ++i) {
            SceneObject* o = CreateObject("Bobber");
            CreateObject("Puff", &o->transform());
            auto* animation = o->AddComponent<Animation>();
            // The clip is made for a child called "Puff", which is why that object is created
            // above. The 2 is the clip length that the upper bound of 2 + 1/60 below builds on.
            animation->clip = BobClip("Puff", 1, 2);
            o->AddComponent<ELPRandomizeAnimation>()->randomStartTime = randomStart;
            harness.RunFrames(1);
            AnimationState* bob = animation->State("Bob");
            ASSERT_NE(bob, nullptr);
            // At most one frame has played since the start.
            float start = bob->time();
            lowest = std::min(lowest, start);
            highest = std::max(highest, start);
            speedLow = std::min(speedLow, bob->speed);
            speedHigh = std::max(speedHigh, bob->speed);
            Destroy(o);
        }
        EXPECT_GE(speedLow, 0.5f);
        EXPECT_LT(speedHigh, 1.f);
        EXPECT_GT(speedHigh - speedLow, 0.2f) << "the pace spreads over its range";
        if (randomStart) {
            EXPECT_GE(lowest, 0);
            EXPECT_LE(highest, 2 + 1 / 60.f);
            EXPECT_GT(highest - lowest, 1.f) << "starts spread over the clip";
        } else {
            EXPECT_GE(lowest, 0);
            // With no random start the clip can have moved by one frame at most, and at a speed
            // below 1 that is less than 1/60 s. The 0.001 allows for rounding.
            EXPECT_LE(highest, 1 / 60.f + 0.001f);
        }
    }
}

// Two ways of having nothing to bob: no Animation at all, and an Animation without a clip. Both
// have to get through their start and further frames with nothing playing.
TEST_F(LookAndSound, NothingToVaryIsLeftAlone) {
    SceneObject* bare = CreateObject("Bare");
    bare->AddComponent<ELPRandomizeAnimation>();
    SceneObject* clipless = CreateObject("Clipless");
    clipless->AddComponent<Animation>();
    clipless->AddComponent<ELPRandomizeAnimation>();
    harness.RunFrames(2);
    EXPECT_EQ(bare->GetComponent<ELPRandomizeAnimation>()->animation, nullptr);
    EXPECT_FALSE(clipless->GetComponent<Animation>()->IsPlaying());
}

TEST_F(LookAndSound, PickupsBobOnTheirArt) {
    ELPGameController& game = *ELPGameController::instance.Get();
    for (const Prefab& item : game.items) {
        SceneObject* o = Instantiate(item, Vec3(0));
        harness.RunFrames(1);
        auto* animation = o->GetComponent<Animation>();
        ASSERT_NE(animation, nullptr) << o->name;
        EXPECT_TRUE(animation->IsPlaying("Bob")) << o->name;
        EXPECT_NE(o->GetComponent<ELPRandomizeAnimation>(), nullptr) << o->name;
        Destroy(o);
    }
}

// ---- cloud tints -------------------------------------------------------------------

TEST_F(LookAndSound, CloudsAreEachOneTintOfTheList) {
    std::vector<ELPRandomSpriteColor*> tints = FindObjectsOfType<ELPRandomSpriteColor>();
    ASSERT_GE(tints.size(), 3u);
    for (ELPRandomSpriteColor* t : tints) {
        // The sizes are compared as well, because the search below would still succeed if a tint
        // were missing from the list.
        ASSERT_EQ(t->colorList.size(), std::size(colors.cloudTints));
        EXPECT_NE(std::find(t->colorList.begin(), t->colorList.end(), t->sprite->color), t->colorList.end())
            << t->sceneObject().name;
    }
}

TEST_F(LookAndSound, TintsArePickedFromTheWholeListAndAnEmptyListKeepsTheColour) {
    const Color list[] = {Colors::Red, Colors::Green, Colors::Blue};
    // A tuple of the three channels is used because std::set needs an ordering, which tuples have.
    std::set<std::tuple<float, float, float>> seen;
    // If the three colours are equally likely, thirty draws miss one of them about once in 60,000
    // runs.
    for (int i = 0; i < 30; ++i) {
        SceneObject* o = CreateObject("Tinted");
        auto* sprite = o->AddComponent<SpriteRenderer>(ProceduralSprites::Circle(16), Colors::White);
        o->AddComponent<ELPRandomSpriteColor>()->colorList.assign(std::begin(list), std::end(list));
        harness.RunFrames(1);
        seen.insert({sprite->color.r, sprite->color.g, sprite->color.b});
        Destroy(o);
    }
    EXPECT_EQ(seen.size(), 3u) << "every colour of the list comes up";

    SceneObject* plain = CreateObject("Plain");
    auto* sprite = plain->AddComponent<SpriteRenderer>(ProceduralSprites::Circle(16), Colors::White);
    plain->AddComponent<ELPRandomSpriteColor>();
    harness.RunFrames(1);
    EXPECT_EQ(sprite->color, Colors::White);
}

}  // namespace
}  // namespace games::endlessleap
