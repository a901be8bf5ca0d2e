/*
 * Checks scene loading against a small catalogue in which each scene builds one root object with a
 * Recorder. A request through SceneManager is only noted and takes effect at the end of the frame,
 * so the tests make it and then call StepFrame; rt.LoadSceneNow sets up a starting scene at once.
 * Finding "<scene>Root" tells which scene was built, and the shared journal tells in which order
 * its callbacks ran.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

// The journal and the log are shared by all tests and outlive each one, so SetUp empties both.
// Echo is turned off there and must be turned on again in TearDown, or later tests would run
// without it.
class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        Log::SetEcho(false);
        Log::Clear();
        // The explicit std::pair in the first entry fixes the type of the others. The indices have
        // gaps on purpose of the test: an index is a key and not a position in the catalogue. Each
        // builder keeps its own copy of the name because it runs later, on a load.
        for (auto [name, index] : {std::pair{"Menu", 0}, {"flapy", 3}, {"ball", 11}, {"bordeline", 20}})
            rt.Scenes().Add(name, index, [n = std::string(name)] { CreateObject(n + "Root")->AddComponent<Recorder>(); });
        rt.Scenes().AddAlias("menu", "Menu");
    }
    void TearDown() override { Log::SetEcho(true); }
    Runtime rt;
};

// Each case starts in the scene left by the one before, and no two neighbours name the same scene.
// A request that did nothing would therefore fail its case.
TEST_F(SceneLoadTest, LoadsByNameAliasAndIndex) {
    struct Case { std::function<void()> load; const char* scene; int index; } cases[] = {
        {[] { SceneManager::LoadScene("flapy"); }, "flapy", 3},
        {[] { SceneManager::LoadScene("menu"); }, "Menu", 0},
        {[] { SceneManager::LoadScene(20); }, "bordeline", 20},
        {[] { SceneManager::LoadScene("Menu"); }, "Menu", 0},
    };
    for (auto& c : cases) {
        c.load();
        rt.StepFrame();
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
        EXPECT_EQ(SceneManager::ActiveSceneIndex(), c.index);
        EXPECT_NE(SceneObject::Find(std::string(c.scene) + "Root"), nullptr) << c.scene;
    }
}

// An unknown name and an unknown index are both tried, followed by a frame, since a load would
// only show at the frame's end.
TEST_F(SceneLoadTest, UnknownSceneIsALoggedErrorAndNothingChanges) {
    rt.LoadSceneNow("Menu");
    SceneManager::LoadScene("NoSuchScene");
    SceneManager::LoadScene(77);
    rt.StepFrame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(Log::Contains("scene \"NoSuchScene\" is not in the catalogue"));
    EXPECT_TRUE(Log::Contains("scene with build index 77 is not in the catalogue"));
}

TEST_F(SceneLoadTest, LoadRequestedInAFrameTakesEffectAtItsEndAndTheLastWins) {
    struct Loader : Component {
        void Update() override {
            SceneManager::LoadScene("flapy");
            SceneManager::LoadScene("ball");
            // The handler's later steps still run in the old scene.
            CreateObject("AfterRequest");
        }
    };
    rt.LoadSceneNow("Menu");
    // The handle becomes false when the load destroys the component; a plain pointer could not be
    // checked.
    Ref<Loader> loader = CreateObject("Loader")->AddComponent<Loader>();
    rt.StepFrame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ball");
    EXPECT_FALSE(loader) << "the old scene's objects are gone";
    EXPECT_EQ(SceneObject::Find("flapyRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("AfterRequest"), nullptr) << "made in the old scene, gone with it";
}

// Start runs the routine up to its first wait, and each later frame adds one tick.
TEST_F(SceneLoadTest, KeptObjectsSurviveLoadsWithRoutinesRunning) {
    struct Ticker : Component {
        int ticks = 0;
        void Start() override { StartRoutine(Tick()); }
        Routine Tick() {
            for (;;) {
                co_await NextFrame{};
                ++ticks;
            }
        }
    };
    rt.LoadSceneNow("Menu");
    SceneObject* ads = CreateObject("AdsController");
    auto* t = ads->AddComponent<Ticker>();
    KeepAcrossLoads(ads);
    Ref<Ticker> ref(t);
    rt.RunFrames(3);
    int before = t->ticks;
    SceneManager::LoadScene("flapy");
    rt.RunFrames(3);
    ASSERT_TRUE(ref);
    // The load happens at the end of the first of these three frames. A gain of one tick could
    // come from that frame alone, so more than one shows that the routine also runs in the new
    // scene.
    EXPECT_GT(ref->ticks, before + 1);
    EXPECT_EQ(SceneObject::Find("AdsController"), ads);
    EXPECT_EQ(SceneObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoadTest, AsyncLoadReportsDoneAfterTheFrame) {
    rt.LoadSceneNow("Menu");
    // Start makes the request inside the stepped frame, so the request and the load fall in the
    // same frame, and the loader goes away with the old scene.
    struct AsyncLoader : Component {
        std::shared_ptr<SceneLoad> op;
        void Start() override { op = SceneManager::LoadSceneAsync("ball"); }
    };
    auto* l = CreateObject("L")->AddComponent<AsyncLoader>();
    auto weak = Ref<AsyncLoader>(l);
    rt.StepFrame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ball");
    EXPECT_FALSE(weak);
}

TEST_F(SceneLoadTest, ReloadBuildsAFreshSceneAndStartsItNextFrame) {
    rt.LoadSceneNow("flapy");
    // Lets the first root start before the journal is cleared, so that its Start cannot be
    // mistaken for one of the reloaded scene.
    rt.StepFrame();
    Journal().clear();
    SceneManager::LoadScene(SceneManager::ActiveSceneIndex());
    EXPECT_TRUE(Journal().empty()) << "nothing happens before the frame ends";
    rt.StepFrame();
    // The old root is torn down completely before the new one wakes. The new root's Start is not
    // in the list yet: it comes with the following frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"flapyRoot.OnDisable", "flapyRoot.OnDestroy", "flapyRoot.Awake",
                                                   "flapyRoot.OnEnable"}));
    rt.StepFrame();
    EXPECT_EQ(Journal().back(), "flapyRoot.Start");
}

}  // namespace
