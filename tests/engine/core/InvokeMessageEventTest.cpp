/*
 * Covers three ways of calling code indirectly: timed calls by method name, messages sent by name
 * through the object hierarchy, and events with subscribed listeners. Target publishes its methods
 * in a table, and the named calls find them there and leave traces in its fields. The event tests
 * concentrate on listeners that change the subscriptions or destroy objects while a raise is
 * running.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class Target : public Component {
public:
    // lastInt starts at a value no test sends, so a call that never arrived cannot pass for one
    // that did.
    int hits = 0, lastInt = -99;
    float lastFloat = 0;
    std::string lastText;
    SceneObject* lastObject = nullptr;
    void Hit() { ++hits; }
    void TakeInt(int v) { lastInt = v; }
    void TakeFloat(float v) { lastFloat = v; }
    void TakeText(const std::string& v) { lastText = v; }
    void TakeObject(SceneObject* o) { lastObject = o; }
    const MethodTable* Methods() const override {
        // Built on the first call and shared by every Target, so the pointer handed out stays
        // valid.
        static const MethodTable table{{
            {"Hit", &Target::Hit},
            {"TakeInt", &Target::TakeInt},
            {"TakeFloat", &Target::TakeFloat},
            {"TakeText", &Target::TakeText},
            {"TakeObject", &Target::TakeObject},
        }};
        return &table;
    }
};

// Silences the log echo and empties the log before each test, so tests that expect a refusal can
// look up or count the entries it leaves.
class Quiet : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
    Runtime rt;
};

using InvokeTest = Quiet;
using MessageTest = Quiet;
using EventTest = Quiet;

TEST_F(InvokeTest, DelayedCallFiresOnceAfterItsDelay) {
    auto* t = CreateObject("T")->AddComponent<Target>();
    t->Invoke("Hit", 0.5f);
    EXPECT_TRUE(t->IsInvoking("Hit"));
    // Stops short of the 0.5 s delay; the next 0.1 s carries the clock to about 0.55 s and past
    // it.
    rt.RunSeconds(0.45);
    EXPECT_EQ(t->hits, 0);
    rt.RunSeconds(0.1);
    EXPECT_EQ(t->hits, 1);
    rt.RunSeconds(1);
    EXPECT_EQ(t->hits, 1);
    EXPECT_FALSE(t->IsInvoking("Hit"));
}

TEST_F(InvokeTest, RepeatingCallRepeatsUntilCancelled) {
    auto* t = CreateObject("T")->AddComponent<Target>();
    t->InvokeRepeating("Hit", 0.1f, 0.25f);
    // The fifth call would be due at 1.10 s, just after this run ends.
    rt.RunSeconds(1.05);  // at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(t->hits, 4);
    t->CancelInvoke("Hit");
    rt.RunSeconds(1);
    EXPECT_EQ(t->hits, 4);
}

TEST_F(InvokeTest, DelayedCallIsCancelledWhenItsObjectDies) {
    auto* t = CreateObject("T")->AddComponent<Target>();
    t->Invoke("Hit", 0.2f);
    // The object goes at the end of the next frame, well before the call is due at 0.2 s.
    Destroy(&t->sceneObject());
    rt.RunSeconds(0.5);  // under ASan: a call into the dead object would be caught
    SUCCEED();
}

TEST_F(InvokeTest, UnknownMethodIsLoggedNotCalled) {
    auto* t = CreateObject("T")->AddComponent<Target>();
    t->Invoke("Nope", 0);
    rt.RunFrames(2);
    // The name is looked up at run time, so a misspelt one shows up only as this log entry.
    EXPECT_TRUE(Log::Contains("Invoke: T has no method \"Nope\""));
}

TEST_F(MessageTest, ArgumentsFollowTheConversionRules) {
    SceneObject* o = CreateObject("O");
    auto* t = o->AddComponent<Target>();
    o->SendMessage("TakeInt", 2.5f);  // halves to even
    EXPECT_EQ(t->lastInt, 2);
    o->SendMessage("TakeInt", 3.5f);
    EXPECT_EQ(t->lastInt, 4);
    o->SendMessage("TakeInt", 7);
    EXPECT_EQ(t->lastInt, 7);
    o->SendMessage("TakeFloat", 1.5f);
    EXPECT_EQ(t->lastFloat, 1.5f);
    o->SendMessage("TakeText", std::string("hi"));
    EXPECT_EQ(t->lastText, "hi");
    o->SendMessage("TakeObject", o);
    EXPECT_EQ(t->lastObject, o);
    Log::Clear();
    o->SendMessage("TakeFloat", 3);  // int to float is a mismatch
    // The refused call leaves the value from the earlier, matching one.
    EXPECT_EQ(t->lastFloat, 1.5f);
    o->SendMessage("TakeInt");  // missing argument
    EXPECT_EQ(t->lastInt, 7);
    // One entry for the mismatch and one for the missing argument.
    EXPECT_EQ(Log::Entries().size(), 2u);
}

TEST_F(MessageTest, MessageWithoutReceiverIsIgnored) {
    SceneObject* o = CreateObject("O");
    o->SendMessage("Damage");
    o->SendMessage("Damage", 1);
    // Unlike an unknown name given to Invoke, a message nobody takes leaves no log entry.
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(MessageTest, UpwardsAndBroadcastReachAncestorsAndDescendants) {
    SceneObject* root = CreateObject("Root");
    SceneObject* mid = CreateObject("Mid", &root->transform());
    SceneObject* leaf = CreateObject("Leaf", &mid->transform());
    auto* a = root->AddComponent<Target>();
    auto* b = mid->AddComponent<Target>();
    auto* c = leaf->AddComponent<Target>();
    // Starts with the leaf itself and climbs to the root, so each of the three is hit once.
    leaf->SendMessageUpwards("Hit");
    EXPECT_EQ(std::vector<int>({a->hits, b->hits, c->hits}), std::vector<int>({1, 1, 1}));
    // Covers mid and what lies below it; root keeps its single hit.
    mid->BroadcastMessage("Hit");
    EXPECT_EQ(std::vector<int>({a->hits, b->hits, c->hits}), std::vector<int>({1, 2, 2}));
}

TEST_F(EventTest, ListenerMayUnsubscribeOthersDuringARaise) {
    Event<int> e;
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // raised, after the real token has been stored.
    EventToken second = 0;
    e.Add([&](int v) {
        calls.push_back(1);
        e.Remove(second);
    });
    second = e.Add([&](int) { calls.push_back(2); });
    e.Add([&](int) { calls.push_back(3); });
    e.Raise(0);
    // The removal counts at once: the second listener is skipped in this same raise, and the third
    // still runs.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_EQ(e.Count(), 2u);
}

TEST_F(EventTest, ListenerAddedDuringARaiseRunsFromTheNextOne) {
    Event<> e;
    int late = 0;
    e.Add([&] { e.Add([&] { ++late; }); });
    e.Raise();
    EXPECT_EQ(late, 0);
    // Runs the listener added by the first raise, and adds another that must wait in turn, so late
    // is 1 and not 2.
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST_F(EventTest, ListenerMayDestroyObjectsWhoseListenersFollow) {
    // Static so that the local struct's member functions can name it; they could not use an
    // ordinary local variable.
    static Event<> died;
    struct Listener : Component {
        EventToken token = 0;
        int heard = 0;
        // Subscribes with itself as owner each time it is enabled, and the token lets OnDisable
        // take the same listener out.
        void OnEnable() override { token = died.Add(this, [this] { ++heard; }); }
        void OnDisable() override { died.RemoveAndClear(token); }
    };
    auto* killer = CreateObject("Killer")->AddComponent<Listener>();
    auto* victim = CreateObject("Victim")->AddComponent<Listener>();
    Ref<Listener> victimRef(victim);
    EventToken t = died.Add([&] {
        // After the first raise the handle reads null, so the second raise destroys nothing.
        if (victimRef) DestroyNow(&victimRef->sceneObject());
    });
    died.Raise();
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(killer->heard, 1);
    died.Raise();
    EXPECT_EQ(killer->heard, 2);
    // The event outlives the test, while this listener refers to a local handle, so it must not
    // stay subscribed.
    died.Remove(t);
    died.Clear();
}

TEST_F(EventTest, OwnedListenerIsSkippedOnceItsOwnerIsGone) {
    Event<> e;
    int heard = 0;
    auto* owner = CreateObject("Owner")->AddComponent<Target>();
    e.Add(owner, [&] { ++heard; });
    DestroyNow(&owner->sceneObject());
    e.Raise();
    EXPECT_EQ(heard, 0);
    // Nobody called Remove: the entry of the dead owner is gone once the event has been raised.
    EXPECT_EQ(e.Count(), 0u);
}

}  // namespace
