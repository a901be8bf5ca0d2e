// The resource cache: one object per type and name, released by a clear and by the
// runtime's shutdown, fresh ones after.
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {
struct Art {
    std::string what;
};
struct Sound {
    int made = 0;
};
}  // namespace

TEST(Resources, OneObjectPerTypeAndNameUntilAClear) {
    Resources::Clear();
    int made = 0;
    // Counts its runs, so made tells a cached object from a newly built one.
    auto make = [&] {
        ++made;
        return std::make_shared<Art>(Art{"box"});
    };
    std::shared_ptr<Art> first = Resources::Get<Art>("game.box", make);
    EXPECT_EQ(Resources::Get<Art>("game.box", make), first);
    // A const request must find the entry that the plain Art request made, so the type part of the
    // key has const stripped.
    EXPECT_EQ(Resources::Get<const Art>("game.box", make), first) << "const and not share one entry";
    EXPECT_EQ(made, 1);
    EXPECT_NE(Resources::Get<Art>("game.ball", make), first);
    auto sound = Resources::Get<Sound>("game.box", [] { return std::make_shared<Sound>(); });
    ASSERT_NE(sound, nullptr) << "a name is per type";
    // The three entries are Art "game.box", Art "game.ball" and Sound "game.box"; the const lookup
    // added none.
    EXPECT_EQ(Resources::Count(), 3u);

    // "game.ball" is already cached, so make does not run here. The returned shared pointer dies
    // with this statement, which leaves the cache as the sole owner.
    std::weak_ptr<Art> released = Resources::Get<Art>("game.ball", make);
    Resources::Clear();
    EXPECT_EQ(Resources::Count(), 0u);
    EXPECT_TRUE(released.expired()) << "held by nothing else: freed by the clear";
    EXPECT_EQ(first->what, "box") << "held elsewhere: lives on";
    std::shared_ptr<Art> fresh = Resources::Get<Art>("game.box", make);
    EXPECT_NE(fresh, first);
    // The runs were box, ball, and box again after the clear.
    EXPECT_EQ(made, 3);
}

TEST(Resources, ANullResultIsNotKept) {
    Resources::Clear();
    int tries = 0;
    auto fail = [&] {
        ++tries;
        return std::shared_ptr<Art>();
    };
    EXPECT_EQ(Resources::Get<Art>("missing", fail), nullptr);
    EXPECT_FALSE(Resources::Contains<Art>("missing"));
    Resources::Get<Art>("missing", fail);
    // The factory ran on both calls, so a failed load is tried again and not remembered as null.
    EXPECT_EQ(tries, 2);
}

TEST(Resources, TheRuntimesShutdownReleasesThem) {
    std::weak_ptr<Art> made;
    {
        // The inner scope destroys the runtime before the checks below, so they see the state
        // after its shutdown.
        Runtime rt;
        made = Resources::Get<Art>("scene.art", [] { return std::make_shared<Art>(); });
        EXPECT_FALSE(made.expired());
    }
    EXPECT_TRUE(made.expired());
    EXPECT_FALSE(Resources::Contains<Art>("scene.art"));
}
