/*
 * Pins down when lifecycle callbacks run as objects are created, cloned, activated, disabled and
 * destroyed, and what handles and searches see afterwards. Most tests build a few objects, clear
 * or read the shared journal, step the fixture's runtime and compare the order of the lines. Two
 * rules recur: Awake and OnEnable run as soon as an object is active, while Start waits for a
 * frame; Destroy takes effect later, DestroyNow at once.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

using namespace engine;
using coretest::IndexOf;
using coretest::Journal;
using coretest::Recorder;

namespace {

// Reads the other object's field in Awake: only works if every object exists first.
class Peeker : public Component {
public:
    Ref<Recorder> seen;
    void Awake() override {
        // Finds nothing if B has not been created yet, which leaves the handle null for the test
        // to notice.
        SceneObject* b = SceneObject::Find("B");
        seen = b ? b->GetComponent<Recorder>() : nullptr;
        Journal().push_back(name() + ".Awake");
    }
    void Start() override { Journal().push_back(name() + ".Start"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    Runtime rt;
};

TEST_F(LifecycleTest, LoadingSceneWakesEveryObjectBeforeAnyStart) {
    rt.Scenes().Add("two", 0, [] {
        // A is created first on purpose: had it woken straight away, its search for B would have
        // failed.
        CreateObject("A")->AddComponent<Peeker>();
        CreateObject("B")->AddComponent<Recorder>();
    });
    ASSERT_TRUE(rt.LoadSceneNow("two"));
    // Peeker does not journal OnEnable, so there is no such line for A.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "B.Awake", "B.OnEnable"}));
    EXPECT_TRUE(SceneObject::Find("A")->GetComponent<Peeker>()->seen) << "A woke before B existed";
    rt.StepFrame();
    // Also fails if A never started, since IndexOf would then give -1.
    EXPECT_LT(IndexOf(Journal(), "B.OnEnable"), IndexOf(Journal(), "A.Start"));
    EXPECT_NE(IndexOf(Journal(), "B.Start"), -1);
}

TEST_F(LifecycleTest, CloneIsNamedAndFilledBeforeItWakes) {
    // The defaults differ from what the prefab sets: seeing 7 in Awake, rather than 1 or -1,
    // proves that the builder ran between construction and waking.
    struct Speed : Component {
        float speed = 1;
        float seenInAwake = -1;
        std::string nameInAwake;
        void Awake() override {
            seenInAwake = speed;
            nameInAwake = name();
        }
    };
    Prefab bird("Bird", [](SceneObject& root) { root.AddComponent<Speed>()->speed = 7; });
    SceneObject* clone = Instantiate(bird, Vec3(1, 2, 3));
    auto* s = clone->GetComponent<Speed>();
    EXPECT_EQ(s->seenInAwake, 7);
    EXPECT_EQ(s->nameInAwake, "Bird(Clone)");
    EXPECT_EQ(clone->transform().position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, CloneIsWokenAndEnabledAtCreation) {
    Prefab p("P", [](SceneObject& root) { root.AddComponent<Recorder>(); });
    Instantiate(p, Vec3(0));
    // No frame has been run, so both callbacks come from Instantiate itself, and Start is absent.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"P(Clone).Awake", "P(Clone).OnEnable"}));
}

TEST_F(LifecycleTest, InactiveCloneWakesAtFirstActivation) {
    Prefab p("P", [](SceneObject& root) {
        root.AddComponent<Recorder>();
        // The builder switches the root off before the clone would wake, so Awake is held back
        // too, not only OnEnable.
        root.SetActive(false);
    });
    SceneObject* o = Instantiate(p, Vec3(0));
    rt.RunFrames(2);
    EXPECT_TRUE(Journal().empty());
    o->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"P(Clone).Awake", "P(Clone).OnEnable"}));
    rt.StepFrame();
    // Activation gave Awake and OnEnable immediately; Start still waits for the following frame.
    EXPECT_EQ(Journal().back(), "P(Clone).Start");
}

TEST_F(LifecycleTest, DeactivationRunsDisableForChildrenAndStopsUpdates) {
    SceneObject* parent = CreateObject("Parent");
    SceneObject* child = CreateObject("Child", &parent->transform());
    auto* r = child->AddComponent<Recorder>();
    // This frame starts the component and updates it, hence one update.
    rt.StepFrame();
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(false);
    EXPECT_EQ(Journal().back(), "Child.OnDisable");
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent, which is why reactivating the parent is
    // enough to enable it again.
    EXPECT_TRUE(child->activeSelf());
    rt.StepFrame();
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(true);
    EXPECT_EQ(Journal().back(), "Child.OnEnable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaits) {
    auto* r = CreateObject("X")->AddComponent<Recorder>();
    // Disabled before any frame has run, so its Start is still owed.
    r->SetEnabled(false);
    rt.RunFrames(3);
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(IndexOf(Journal(), "X.Start"), -1);
    r->SetEnabled(true);
    rt.StepFrame();
    // Start and the first Update both fall in the frame after enabling; the three frames spent
    // disabled are not made up.
    EXPECT_EQ(r->updates, 1);
    EXPECT_NE(IndexOf(Journal(), "X.Start"), -1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    struct Killer : Component {
        Ref<SceneObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            // Once the victim is gone the handle reads null, so a later frame would not destroy it
            // again.
            if (!victim) return;
            Destroy(victim.Get());
            // Read straight after Destroy, within the same Update, so it shows that the object
            // outlives the call.
            sawAliveAfterDestroy = bool(victim);
        }
    };
    SceneObject* v = CreateObject("V");
    v->AddComponent<Recorder>();
    auto* k = CreateObject("K")->AddComponent<Killer>();
    k->victim = v;
    rt.StepFrame();
    EXPECT_TRUE(k->sawAliveAfterDestroy);
    EXPECT_FALSE(k->victim);
    EXPECT_NE(IndexOf(Journal(), "V.OnDestroy"), -1);
}

TEST_F(LifecycleTest, DestroyNowIsImmediateChildrenFirst) {
    SceneObject* root = CreateObject("Root");
    root->AddComponent<Recorder>();
    SceneObject* child = CreateObject("Kid", &root->transform());
    child->AddComponent<Recorder>();
    // Handles, because the raw pointers dangle once DestroyNow returns.
    Ref<SceneObject> rootRef(root), childRef(child);
    Journal().clear();
    DestroyNow(root);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    // The kid finishes both callbacks before the root begins its own; the two stages are not run
    // over the whole tree in turn.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Kid.OnDisable", "Kid.OnDestroy", "Root.OnDisable", "Root.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyNowTakesTheChildrenHeldAtItsStartDepthFirst) {
    // The first child, going, hands its younger sibling to another root: the sibling
    // still goes, as one of the children the root had when its destruction began.
    class Rehome : public Recorder {
    public:
        SceneObject* sibling = nullptr;
        SceneObject* home = nullptr;
        void OnDestroy() override {
            Recorder::OnDestroy();
            // Runs in the middle of the root's destruction and takes B out of the root's list of
            // children while B is still waiting to go.
            sibling->transform().SetParent(&home->transform(), false);
        }
    };
    SceneObject* root = CreateObject("Root");
    SceneObject* a = CreateObject("A", &root->transform());
    SceneObject* b = CreateObject("B", &root->transform());
    SceneObject* grandchild = CreateObject("A1", &a->transform());
    SceneObject* home = CreateObject("Home");
    auto* rehome = a->AddComponent<Rehome>();
    rehome->sibling = b;
    rehome->home = home;
    b->AddComponent<Recorder>();
    grandchild->AddComponent<Recorder>();
    Ref<SceneObject> bRef(b), homeRef(home);
    Journal().clear();
    // A1 goes first as the deepest, then A, whose OnDestroy moves B to Home, and then B
    // regardless.
    DestroyNow(root);
    EXPECT_FALSE(bRef);
    EXPECT_TRUE(homeRef);
    // Home survives and keeps no link to the destroyed B.
    EXPECT_TRUE(home->transform().children().empty());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A1.OnDisable", "A1.OnDestroy", "A.OnDisable", "A.OnDestroy",
                                                   "B.OnDisable", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    SceneObject* o = CreateObject("O");
    Ref<SceneObject> ref(o);
    Destroy(o, 0.5f);
    // Leaves the clock short of the 0.5 s delay; the next run takes it past.
    rt.RunSeconds(0.45);
    EXPECT_TRUE(ref);
    rt.RunSeconds(0.1);
    EXPECT_FALSE(ref);
}

namespace statics {
// A handle in static storage, the way a game keeps a single shared instance; it outlives the
// component it names.
Ref<Recorder> instance;
}

TEST_F(LifecycleTest, HandlesReadNullAfterDestructionInListsAndStatics) {
    std::vector<Ref<Recorder>> list;
    for (int i = 0; i < 3; ++i) list.emplace_back(CreateObject("L" + std::to_string(i))->AddComponent<Recorder>());
    // A second handle to the same component as list[1], so both must turn null together.
    statics::instance = list[1];
    // Entry 1 loses its whole object, entry 2 only its component, and entry 0 is left alone as the
    // control.
    Destroy(&list[1]->sceneObject());
    DestroyNow(list[2].Get());  // the component alone
    // Carries out the deferred Destroy; entry 2 was already gone.
    rt.StepFrame();
    EXPECT_TRUE(list[0]);
    EXPECT_FALSE(list[1]);
    EXPECT_FALSE(list[2]);
    EXPECT_FALSE(statics::instance);
    // New objects reuse slots; old handles must not see them.
    for (int i = 0; i < 10; ++i) CreateObject("N")->AddComponent<Recorder>();
    EXPECT_FALSE(list[1]);
    EXPECT_FALSE(statics::instance);
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        Recorder* made = nullptr;
        void Update() override {
            // Creates just one object, in the first frame, so the counts below concern a single
            // recorder.
            if (!made) made = CreateObject("Late")->AddComponent<Recorder>();
        }
    };
    auto* s = CreateObject("S")->AddComponent<Spawner>();
    rt.StepFrame();
    // Late was created during this frame's updates, so it gets neither Start nor Update until the
    // next one.
    EXPECT_EQ(s->made->updates, 0);
    EXPECT_EQ(IndexOf(Journal(), "Late.Start"), -1);
    rt.StepFrame();
    EXPECT_EQ(s->made->updates, 1);
}

TEST_F(LifecycleTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
    SceneObject* canvas = CreateObject("Canvas");
    SceneObject* base = CreateObject("Base", &canvas->transform());
    SceneObject* text = CreateObject("TextScore", &base->transform());
    text->tag = "Score";
    // A path may begin below the root: Base is a child of Canvas here, and the full path finds the
    // same object.
    EXPECT_EQ(SceneObject::Find("Base/TextScore"), text);
    EXPECT_EQ(SceneObject::Find("Canvas/Base/TextScore"), text);
    // Here the path is relative to the transform, so it leaves out the name Canvas.
    EXPECT_EQ(canvas->transform().Find("Base/TextScore"), &text->transform());
    EXPECT_EQ(SceneObject::FindWithTag("Score"), text);
    base->SetActive(false);
    // TextScore's own flag is still on; the inactive parent is what hides it from searches by name
    // and by tag.
    EXPECT_EQ(SceneObject::Find("TextScore"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Score"), nullptr);
    // Transform::Find sees inactive children.
    EXPECT_EQ(canvas->transform().Find("Base/TextScore"), &text->transform());
    EXPECT_EQ(SceneObject::Find("Nope"), nullptr);
}

TEST_F(LifecycleTest, FindObjectsWithTagIntoAListRefillsIt) {
    SceneObject* a = CreateObject("A");
    SceneObject* b = CreateObject("B");
    CreateObject("Other")->tag = "Coin";
    a->tag = b->tag = "Score";
    // Three stale entries against two real matches: appending, or overwriting without shrinking,
    // would show.
    std::vector<SceneObject*> found = {b, b, b};  // left from an earlier call
    SceneObject::FindObjectsWithTag("Score", found);
    // The matches come in order of creation, and the object tagged Coin is left out.
    EXPECT_EQ(found, (std::vector<SceneObject*>{a, b}));
    EXPECT_EQ(found, SceneObject::FindObjectsWithTag("Score"));
    b->SetActive(false);
    SceneObject::FindObjectsWithTag("Score", found);
    EXPECT_EQ(found, (std::vector<SceneObject*>{a}));
    SceneObject::FindObjectsWithTag("None", found);
    // With no match the list is emptied, so an earlier result cannot be taken for a current one.
    EXPECT_TRUE(found.empty());
}

}  // namespace
