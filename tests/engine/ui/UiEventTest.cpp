/*
 * Checks how a button's click event finds a component's method by name, and what happens when it
 * cannot. AddMethod looks the name up in the component's method table and either stores a handler
 * or logs an error and stores nothing. A later tap or UiClickByName runs the stored handler as
 * long as its component exists, and the counter in the test component shows whether the call
 * arrived.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/ScriptHooks.h"

namespace engine::testing {

// A component with handlers reachable by name, as a game's UI manager has.
class Restarter final : public Component {
public:
    int restarts = 0;
    int level = 0;
    void Restart() { ++restarts; }
    // Listed in the table although it takes an argument, so that a test can ask for a method a
    // click cannot call.
    void SetLevel(int l) { level = l; }
    const MethodTable* Methods() const override {
        // Static, so one table serves all instances and the returned pointer stays valid.
        static const MethodTable table{{
            {"Restart", &Restarter::Restart},
            {"SetLevel", &Restarter::SetLevel},
        }};
        return &table;
    }
};

using UiEventMethods = UiTest;

TEST_F(UiEventMethods, ClickCallsTheMethodNamedInTheTable) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("RestartButton", &canvas->transform(), {0.5f, 0.5f}, {300, 100});
    auto* manager = CreateObject("UIManager")->AddComponent<Restarter>();

    EXPECT_TRUE(button->onClick.AddMethod("Restart", manager));
    EXPECT_EQ(button->onClick.Names(), std::vector<std::string>{"Restart"});
    // The button is centred on the screen, so this point lies inside it.
    Tap({540, 960});
    EXPECT_EQ(manager->restarts, 1);
    EXPECT_TRUE(UiClickByName("Restart")) << "scripts find the button by its handler name";
    EXPECT_EQ(manager->restarts, 2);
}

TEST_F(UiEventMethods, ClickDoesNothingOnceTheComponentIsGone) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("RestartButton", &canvas->transform(), {0.5f, 0.5f}, {300, 100});
    SceneObject* managerObject = CreateObject("UIManager");
    button->onClick.AddMethod("Restart", managerObject->AddComponent<Restarter>());
    // A second manager in the same slot table must not be reached through a stale handle.
    DestroyNow(managerObject);
    // Created after the first manager is destroyed, so it may take over the freed slot. Its count
    // of 0 shows that the old handler did not reach it.
    auto* other = CreateObject("Other")->AddComponent<Restarter>();

    EXPECT_FALSE(button->onClick.Has("Restart"));
    Tap({540, 960});
    EXPECT_EQ(other->restarts, 0);
    // The dead handler no longer counts.
    EXPECT_EQ(button->onClick.Count(), 0u);
}

TEST_F(UiEventMethods, UnusableHandlerIsOneErrorWhenAddedAndAddsNothing) {
    auto* manager = CreateObject("UIManager")->AddComponent<Restarter>();
    auto* plain = CreateObject("Plain")->AddComponent<Image>();  // no method table at all
    struct Case {
        const char* handler;
        Component* target;
        const char* error;
    } cases[] = {
        {"Restrat", manager, "button handler Restrat: object UIManager has no method of that name"},
        {"Restart", plain, "button handler Restart: object Plain has no method of that name"},
        {"SetLevel", manager, "button handler SetLevel: the method on object UIManager takes an argument; a click has none"},
        {"Restart", nullptr, "button handler Restart: no component to call it on"},
    };
    for (const Case& c : cases) {
        // The log and the event both start empty for each case, so the single entry and the count
        // of 0 belong to this AddMethod alone.
        Log::Clear();
        UiEvent<> onClick;
        EXPECT_FALSE(onClick.AddMethod(c.handler, c.target)) << c.error;
        EXPECT_EQ(onClick.Count(), 0u) << c.error;
        auto entries = Log::Entries();
        // Stops the test on a wrong count, before entries[0] is read.
        ASSERT_EQ(entries.size(), 1u) << c.error;
        EXPECT_EQ(entries[0].level, LogLevel::Error);
        EXPECT_EQ(entries[0].text, c.error);
        // Invoking an event without handlers does nothing, so even the misspelt and argument cases
        // leave the manager untouched.
        onClick.Invoke();
        EXPECT_EQ(manager->restarts, 0);
    }
}

}  // namespace engine::testing
