/*
 * Checks that the structure version moves when the object hierarchy changes and stays put when it
 * does not. Each case applies a single change to a newly built tree and compares the version
 * before and after, so no case can hide behind the effect of another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreTestSupport.h"
#include "engine/core/StructureVersion.h"

using namespace engine;

namespace {

// A parent with two children, the second holding a component.
struct Tree {
    // Members are initialised in the order they are declared, so the parent must stay first and
    // second must stay above component.
    SceneObject* parent = CreateObject("Parent");
    SceneObject* first = CreateObject("First", &parent->transform());
    SceneObject* second = CreateObject("Second", &parent->transform());
    coretest::Recorder* component = second->AddComponent<coretest::Recorder>();
};

// Hierarchy caches trust the version: every change of structure must move it, and
// transform moves, which they read by value, need not.
TEST(StructureVersion, MovesOnEveryChangeOfStructure) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        // False for a transform move and for calls that set a state that already holds, since
        // those would make caches rebuild for nothing.
        bool moves;
    } cases[] = {
        {"object created", [](Tree& t) { CreateObject("New", &t.parent->transform()); }, true},
        {"object destroyed", [](Tree& t) { DestroyNow(t.first); }, true},
        {"component added", [](Tree& t) { t.first->AddComponent<coretest::Recorder>(); }, true},
        {"component destroyed", [](Tree& t) { DestroyNow(t.component); }, true},
        {"component disabled", [](Tree& t) { t.component->SetEnabled(false); }, true},
        {"object deactivated", [](Tree& t) { t.second->SetActive(false); }, true},
        {"parent deactivated", [](Tree& t) { t.parent->SetActive(false); }, true},
        {"re-parented", [](Tree& t) { t.second->transform().SetParent(&t.first->transform()); }, true},
        {"siblings reordered", [](Tree& t) { t.second->transform().SetAsFirstSibling(); }, true},
        {"children detached", [](Tree& t) { t.parent->transform().DetachChildren(); }, true},
        {"transform moved", [](Tree& t) { t.first->transform().SetLocalPosition({1, 2, 3}); }, false},
        {"enabled again while enabled", [](Tree& t) { t.component->SetEnabled(true); }, false},
        {"activated while active", [](Tree& t) { t.second->SetActive(true); }, false},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Tree tree;
        // Read only after the tree is built, because building it creates objects and so moves the
        // version itself.
        uint64_t before = StructureVersion();
        c.change(tree);
        // Asks only whether the value differs. One change may move the version by more than one,
        // as when several objects are affected.
        EXPECT_EQ(StructureVersion() != before, c.moves) << c.what;
    }
}

}  // namespace
