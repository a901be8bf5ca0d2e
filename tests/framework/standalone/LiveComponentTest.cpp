// Components whose static operations act on their class's live instance.
#include "framework/standalone/LiveComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace framework::standalone {
namespace {

// A manager with a field, a derived value and a setter reached through its statics.
class Counter final : public LiveComponent<Counter> {
public:
    int count = 0;
    // The statics work only once this has run. AddComponent runs it at once: the test reads
    // Count() right after creating the component, before any frame.
    void Awake() override { instance = this; }

    // The default of -1 differs from the 3 and 8 the test stores, so an absent instance can't be
    // mistaken for a real count.
    static int Count() { return OnLive(&Counter::count, -1); }
    // No default is passed, so without an instance the int result is value-initialised to 0.
    static int Doubled() { return OnLive([](Counter& c) { return c.count * 2; }); }
    static void SetCount(int value) { SetOnLive(&Counter::count, value); }
};

// A second class on the same base, to show each class keeps its own instance.
class Other final : public LiveComponent<Other> {
public:
    void Awake() override { instance = this; }
};

TEST(LiveComponent, StaticsActOnTheLiveInstanceOrDoTheirDefault) {
    struct Case {
        const char* moment;
        // Whether an instance should still be there once the case's steps are done.
        bool live;
    } cases[] = {{"never created", false}, {"live", true}, {"destroyed at once", false}, {"destroyed at frame end", false}};
    for (const Case& c : cases) {
        engine::Runtime rt;
        std::string moment = c.moment;
        engine::Ref<Counter> counter;
        if (moment != "never created") {
            counter = engine::CreateObject("Counter")->AddComponent<Counter>();
            counter->count = 3;
        }
        // DestroyNow takes effect within the call, while Destroy below leaves the object alive
        // until the frame ends, so only that case has to run a frame.
        if (moment == "destroyed at once") engine::DestroyNow(&counter->sceneObject());
        if (moment == "destroyed at frame end") {
            engine::Destroy(&counter->sceneObject());
            EXPECT_EQ(Counter::Count(), 3) << "live until the end of the frame";
            rt.RunFrames(1);
        }

        EXPECT_EQ(bool(Counter::instance), c.live) << moment;
        EXPECT_EQ(Counter::Count(), c.live ? 3 : -1) << moment << ": the stated default";
        EXPECT_EQ(Counter::Doubled(), c.live ? 6 : 0) << moment << ": a value-initialised default";
        // With a live instance the 3 becomes 8. Without one the value has nowhere to go, so the
        // next read still gives -1.
        Counter::SetCount(8);
        EXPECT_EQ(Counter::Count(), c.live ? 8 : -1) << moment << ": a set without an instance is dropped";
    }
}

TEST(LiveComponent, EachClassKeepsItsOwnInstance) {
    engine::Runtime rt;
    auto* counter = engine::CreateObject("Counter")->AddComponent<Counter>();
    EXPECT_EQ(Counter::instance.Get(), counter);
    // Creating a Counter must leave this null: the base is a template on the class, so each class
    // has a static of its own.
    EXPECT_FALSE(Other::instance) << "no Other was created";
    auto* other = engine::CreateObject("Other")->AddComponent<Other>();
    EXPECT_EQ(Other::instance.Get(), other);
    EXPECT_EQ(Counter::instance.Get(), counter);
}

}  // namespace
}  // namespace framework::standalone
