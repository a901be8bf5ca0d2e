/*
 * Feeds pointer positions and press states to the UI event system and checks what is hit, which
 * handlers run and in what order. Most tests build a small canvas, act through Tap, Drag or
 * ProcessPointer, and then compare counters, logs or widget state. The three flags of
 * ProcessPointer are used as pressed now, held, and released now: a press passes true, true,
 * false, a move while held false, true, false, a release false, false, true, and a hover passes
 * none. The last test sends touches through the input system instead, to cover the path from
 * device to widget.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ScriptHooks.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {

// Records the events it receives, as "Name:event" lines.
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Borrowed from the test. It must be set before the first event arrives, since Note
    // dereferences it without a check.
    std::vector<std::string>* log = nullptr;
    // The object name in front lets several recorders share one log, which then also shows the
    // order of events between objects.
    void Note(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
};

using UiEvents = UiTest;

TEST_F(UiEvents, TopmostWidgetTakesThePointerThroughCanvasesAndGroups) {
    // Two canvases; "Top" sorts above "Bottom" although created first. Each has a
    // full-size target at the screen centre, and "Top" nests a group and a canvas.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    Image* low = MakeImage("Low", &bottom->transform(), {0.5f, 0.5f}, {400, 400});
    SceneObject* groupObject = CreateObject("Group", &top->transform());
    EnsureRectTransform(*groupObject).Stretch();
    auto* group = groupObject->AddComponent<CanvasGroup>();
    Image* high = MakeImage("High", &groupObject->transform(), {0.5f, 0.5f}, {200, 200});
    Canvas* nested = MakeCanvas("Nested", 0, &groupObject->transform());
    Image* inner = MakeImage("Inner", &nested->transform(), {0.5f, 0.5f}, {100, 100});
    // The targets are centred on one another with half widths of 50 (Inner), 100 (High) and 200
    // (Low). So 75 to the right misses Inner but hits High, 150 misses High but hits Low, and
    // (100, 100) lies outside all three.
    Vec2 centre{540, 960}, mid{540 + 75, 960}, ring{540 + 150, 960}, outside{100, 100};

    struct Case {
        const char* what;
        std::function<void()> setup;
        Vec2 at;
        const char* expect;  // object name, or "" for none
    } cases[] = {
        {"nested canvas on top", [] {}, centre, "Inner"},
        {"beside the nested canvas", [] {}, mid, "High"},
        {"outer ring of the top canvas", [] {}, ring, "Low"},
        {"nothing there", [] {}, outside, ""},
        {"nested canvas without pointer", [&] { nested->receivesPointer = false; }, centre, "High"},
        {"graphic not a raycast target", [&] { high->raycastTarget = false; }, mid, "Low"},
        {"group lets the pointer through", [&] { group->blocksRaycasts = false; }, centre, "Low"},
        {"group not interactable still blocks", [&] { group->interactable = false; }, centre, "Inner"},
        {"group ignoring parents blocks again",
         [&] {
             // Alone, this setting would drop the hit to Low, as in the earlier case. The second
             // group, on the nested canvas, ignores its parents, so Inner can be hit again.
             group->blocksRaycasts = false;
             auto* g = nested->sceneObject().AddComponent<CanvasGroup>();
             g->ignoreParentGroups = true;
         },
         centre, "Inner"},
        {"nested canvas sorted below everything", [&] {
             // Order -1 puts Inner beneath High, which then wins at the centre because its own
             // canvas, at 5, still sorts above Bottom at 0.
             nested->overrideSorting = true;
             nested->sortingOrder = -1;
         }, centre, "High"},
        {"nested canvas sorted above a raised canvas", [&] {
             // The orders become Top 5, Bottom 6, Nested 7. Without the override the nested canvas
             // would stay with Top, and Low would cover it.
             nested->overrideSorting = true;
             nested->sortingOrder = 7;
             bottom->sortingOrder = 6;
         }, centre, "Inner"},
        {"bottom canvas raised", [&] { bottom->sortingOrder = 10; }, centre, "Low"},
        {"top canvas hidden", [&] { top->sceneObject().SetActive(false); }, centre, "Low"},
    };
    // The cases change the same objects, so each starts by undoing what an earlier one may have
    // set. The nested sortingOrder may stay as it was, because the cases that turn the override on
    // also set the order. A new case that changes another field needs its reset here.
    for (auto& c : cases) {
        // Back to the plain arrangement.
        nested->receivesPointer = true;
        nested->overrideSorting = false;
        high->raycastTarget = true;
        group->blocksRaycasts = group->interactable = true;
        // Only one case adds this group. It is destroyed at once so that it no longer affects the
        // raycast of the next case.
        if (auto* g = nested->sceneObject().GetComponent<CanvasGroup>()) DestroyNow(g);
        bottom->sortingOrder = 0;
        top->sceneObject().SetActive(true);
        c.setup();
        SceneObject* hit = events().Raycast(c.at);
        EXPECT_EQ(hit ? hit->name : "", c.expect) << c.what;
        // The name comparison alone would also accept a hit on an object with an empty name, so
        // this checks that a hit exists exactly when one is expected.
        EXPECT_EQ(events().Raycast(c.at) != nullptr, *c.expect != 0) << c.what;
    }
    (void)low;
    (void)inner;
}

TEST_F(UiEvents, ButtonUnderNonInteractableGroupDoesNotClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    SceneObject* panel = CreateObject("Panel", &canvas->transform());
    EnsureRectTransform(*panel).Stretch();
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* button = MakeButton("Play", &panel->transform(), {0.5f, 0.5f}, {300, 100});
    int clicks = 0;
    button->onClick.Add("PlayGame", [&] { ++clicks; });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    group->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables its buttons";
    // The pointer still rests where the last tap ended, over the button in the disabled group.
    EXPECT_TRUE(events().IsPointerOverUI()) << "but still catches the pointer";
    group->interactable = true;
    button->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, ClickVersusDrag) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", &canvas->transform(), {0.5f, 0.5f}, {400, 400});
    int clicks = 0;
    button->onClick.Add("PlayGame", [&] { ++clicks; });
    // The button covers x 340 to 740 and y 760 to 1160. The drag to (600, 960) therefore ends on
    // the button, and only the distance of 60 can cancel its click, while a distance of 8 does
    // not.
    struct Case { Vec2 from, to; int clicks; } cases[] = {
        {{540, 960}, {540, 960}, 1},   // a tap
        {{540, 960}, {548, 960}, 1},   // a small wobble stays a click
        {{540, 960}, {600, 960}, 0},   // moved past the threshold: a drag
        {{540, 960}, {900, 1500}, 0},  // released elsewhere
        {{900, 1500}, {540, 960}, 0},  // pressed elsewhere, released on it
    };
    for (auto [from, to, expected] : cases) {
        clicks = 0;
        Drag(from, to, 4);
        EXPECT_EQ(clicks, expected) << from.x << "," << from.y << " -> " << to.x << "," << to.y;
        // The pressed state must clear even when the release happens away from the button.
        EXPECT_FALSE(button->isPressed());
    }
}

TEST_F(UiEvents, EventsReachTheNearestHandlerInOrder) {
    std::vector<std::string> log;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* card = MakeImage("Card", &canvas->transform(), {0.5f, 0.5f}, {400, 400});
    card->sceneObject().AddComponent<Recorder>()->log = &log;
    // A child without handlers: its events go to the card.
    MakeImage("Face", &card->transform(), {0.5f, 0.5f}, {100, 100});
    Image* other = MakeImage("Other", &canvas->transform(), {0, 0}, {100, 100});
    other->sceneObject().AddComponent<Recorder>()->log = &log;

    // A hover without a press comes first, so that the enter event is logged before the tap.
    events().ProcessPointer({540, 960}, false, false, false);
    Tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click"}));
    log.clear();
    // The pointer is already on the card and stays on it, so there is no new enter. Two steps of
    // 70 give two drag events, with begindrag ahead of the first; up comes before enddrag, and no
    // click follows.
    Drag({540, 960}, {540, 1100}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:begindrag", "Card:drag", "Card:drag", "Card:up",
                                             "Card:enddrag"}));
    log.clear();
    // One move produces both events, and the old object hears its exit before the new one hears
    // its enter.
    events().ProcessPointer({50, 50}, false, false, false);
    EXPECT_EQ(log, (std::vector<std::string>{"Card:exit", "Other:enter"}));
}

TEST_F(UiEvents, SelectionAndSubmit) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* a = MakeButton("A", &canvas->transform(), {0.25f, 0.5f}, {200, 200});
    Button* b = MakeButton("B", &canvas->transform(), {0.75f, 0.5f}, {200, 200});
    int aClicks = 0, bClicks = 0;
    a->onClick.Add("DoA", [&] { ++aClicks; });
    b->onClick.Add("DoB", [&] { ++bClicks; });
    Tap({270, 960});
    EXPECT_EQ(events().selected(), &a->sceneObject());
    EXPECT_TRUE(a->isSelected());
    Tap({810, 960});
    EXPECT_EQ(events().selected(), &b->sceneObject());
    EXPECT_FALSE(a->isSelected());
    // Submit clicks the selected button, so B reaches 2: one from the tap and one from here. Once
    // nothing is selected, the later Submit changes neither count.
    events().Submit();
    EXPECT_EQ(bClicks, 2);
    Tap({540, 100});
    EXPECT_EQ(events().selected(), nullptr) << "a press on nothing deselects";
    events().Submit();
    EXPECT_EQ(bClicks, 2);
    EXPECT_EQ(aClicks, 1);
}

TEST_F(UiEvents, HandlersByNameAndScriptClicks) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* play = MakeButton("PlayButton", &canvas->transform(), {0.5f, 0.5f}, {300, 100});
    Button* hidden = MakeButton("MenuButton", &canvas->transform(), {0.5f, 0.2f}, {300, 100});
    std::vector<std::string> calls;
    play->onClick.Add("PlayGame", [&] { calls.push_back("PlayGame"); });
    play->onClick.Add("ButtonClickSound", [&] { calls.push_back("ButtonClickSound"); });
    hidden->onClick.Add("menu", [&] { calls.push_back("menu"); });
    hidden->sceneObject().SetActive(false);

    EXPECT_TRUE(play->onClick.Has("PlayGame"));
    EXPECT_EQ(play->onClick.Names(), (std::vector<std::string>{"PlayGame", "ButtonClickSound"}));
    // A script click finds a button by its object name or by the name of one of its handlers.
    // Either way the whole button is clicked and both handlers run in the order they were added,
    // which gives four calls for two clicks.
    EXPECT_TRUE(UiClickByName("PlayButton"));
    EXPECT_TRUE(UiClickByName("PlayGame"));
    EXPECT_FALSE(UiClickByName("menu")) << "inactive buttons are not clicked";
    EXPECT_FALSE(UiClickByName("Nothing"));
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayGame", "ButtonClickSound", "PlayGame", "ButtonClickSound"}));

    auto list = ListClickableButtons();
    // The inactive MenuButton is left out of the list.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path, "Canvas/PlayButton");
    EXPECT_EQ(list[0].screenCenter, Vec2(540, 960));
    EXPECT_EQ(SceneObject::Find("Canvas/PlayButton"), &play->sceneObject());

    // A handler that removes itself and destroys the button runs once, safely.
    play->onClick.Add("Quit", [&] {
        play->onClick.Remove("Quit");
        DestroyNow(&play->sceneObject());
    });
    calls.clear();
    Tap({540, 960});
    // The two earlier handlers log one call each and Quit logs nothing. The second tap finds no
    // button, so the count stays at 2. After the first tap, play must not be used again.
    EXPECT_EQ(calls.size(), 2u);
    Tap({540, 960});
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UiEvents, ToggleFlipsAndShowsItsGraphic) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage("Box", &canvas->transform(), {0.5f, 0.5f}, {100, 100});
    Image* check = MakeImage("Check", &box->transform(), {0.5f, 0.5f}, {50, 50});
    auto* toggle = box->sceneObject().AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.Add("SetSound", [&](bool on) { seen.push_back(on); });
    Tap({540, 960});
    Tap({540, 960});
    // The toggle starts switched on, so the first tap reports false and the second true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    toggle->SetIsOn(false);
    EXPECT_EQ(check->visibility, 0);
    toggle->SetIsOnWithoutNotify(true);
    // Two taps and SetIsOn make three notifications. SetIsOnWithoutNotify adds none, yet still
    // shows the check graphic again.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(check->visibility, 1);
}

TEST_F(UiEvents, ColourTintFollowsPressAndInteractable) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("B", &canvas->transform(), {0.5f, 0.5f}, {200, 200});
    auto* image = button->GetComponent<Image>();
    rt.StepFrame();
    EXPECT_EQ(image->tint, button->colors.normalColor);
    // No frame is stepped between this press and the check, so the tint has to change within the
    // call itself. The disabled tint below is read after half a second of frames.
    events().ProcessPointer({540, 960}, true, true, false);
    EXPECT_EQ(image->tint, button->colors.pressedColor) << "a press shows at once";
    events().ProcessPointer({540, 960}, false, false, true);
    button->interactable = false;
    rt.RunSeconds(0.5);
    EXPECT_EQ(image->tint, button->colors.disabledColor);
}

TEST_F(UiEvents, RealInputDrivesTheUi) {
    rt.AddSystem(std::make_unique<InputSystem>());
    events().readInput = true;
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", &canvas->transform(), {0.5f, 0.5f}, {300, 300});
    int clicks = 0;
    bool overUiInUpdate = false;
    button->onClick.Add("PlayGame", [&] { ++clicks; });
    auto* input = rt.GetSystem<InputSystem>();
    // Down and up are both queued before a single frame, so a touch shorter than a frame must
    // still count as over the UI and give exactly one click.
    input->PushTouchDown(0, {540, 960});
    input->PushTouchUp(0);
    rt.StepFrame();
    overUiInUpdate = events().IsPointerOverUI() && events().IsPointerOverUI(0);
    rt.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(overUiInUpdate);
    // This touch misses the button, which covers x 390 to 690 and y 810 to 1110, and it is still
    // down when the check runs.
    input->PushTouchDown(0, {100, 100});
    rt.StepFrame();
    EXPECT_FALSE(events().IsPointerOverUI());
    EXPECT_FALSE(events().IsPointerOverUI(3)) << "a finger that is not down";
}

}  // namespace engine::testing
