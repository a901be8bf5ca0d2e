// Scene objects, components and their lists reuse the memory of destroyed ones: a
// respawn must still start as a fresh object, and old handles must not see it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpareLists.h"

using namespace engine;

namespace {

struct Counter : Component {
    int value = 5;  // the default a respawn must see again
    std::vector<int> history;
};

Prefab Spawnable(const std::string& name) {
    return Prefab(name, [](SceneObject& root) {
        root.AddComponent<Counter>();
        for (const char* child : {"Left", "Right"}) CreateObject(child, &root.transform())->AddComponent<Counter>();
    });
}

TEST(RecycledObjects, ARespawnStartsFreshAndOldHandlesStayNull) {
    Runtime rt;
    // Names short enough for the string itself and long enough for the heap, and a
    // short name after a long one and the reverse.
    const std::string names[] = {"Bird", "AVeryLongTemplateNameIndeed", "Bird", "Pipe", "AnotherQuiteLongTemplateName"};
    std::vector<Ref<SceneObject>> oldObjects;
    std::vector<Ref<Counter>> oldCounters;
    for (const std::string& name : names) {
        SceneObject* made = Instantiate(Spawnable(name), Vec3(0));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name, name + "(Clone)");
        EXPECT_EQ(made->components().size(), 1u) << name;
        ASSERT_EQ(made->transform().childCount(), 2) << name;
        EXPECT_EQ(made->transform().GetChild(0)->sceneObject().name, "Left");
        EXPECT_EQ(made->transform().GetChild(1)->sceneObject().components().size(), 1u);
        auto* counter = made->GetComponent<Counter>();
        EXPECT_EQ(counter->value, 5) << name;
        EXPECT_TRUE(counter->history.empty()) << name;
        for (const Ref<SceneObject>& old : oldObjects) EXPECT_FALSE(old) << "a destroyed object's handle sees " << name;
        for (const Ref<Counter>& old : oldCounters) EXPECT_FALSE(old) << "a destroyed component's handle sees " << name;

        counter->value = 9;
        counter->history.assign(100, 1);
        oldObjects.emplace_back(made);
        oldCounters.emplace_back(counter);
        Destroy(made);
        rt.StepFrame();  // destroyed and freed at the end of the frame
    }
}

TEST(SpareLists, KeepTheRoomOfGivenListsOnly) {
    using Lists = detail::SpareLists<std::vector<long>>;
    while (Lists::Take().capacity() > 0) {}  // lists other tests gave back
    struct Case {
        size_t room;
        bool kept;
    } cases[] = {{0, false}, {3, true}, {256, true}, {257, false}};
    for (auto [room, kept] : cases) {
        std::vector<long> list(room, 7);
        Lists::Give(list);
        EXPECT_TRUE(list.empty()) << room;
        std::vector<long> taken = Lists::Take();
        EXPECT_TRUE(taken.empty()) << room;
        EXPECT_EQ(taken.capacity() >= room && room > 0, kept) << room;
    }
}

}  // namespace
