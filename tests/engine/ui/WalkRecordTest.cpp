#include <functional>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectMask.h"

namespace engine::testing {

// A screen canvas with a 600-unit panel (with a canvas group) at the centre holding a
// 200-unit target image; beside the panel an inactive cover over the target, an
// inactive holder, and an upper canvas whose lid sits away from the centre. Every hit
// test of a case asks at `probe`, 80 units right of the centre: inside the target.
struct HitScene {
    Canvas* canvas;
    Canvas* upper;
    RectTransform* panel;
    CanvasGroup* group;
    Image* target;
    SceneObject* cover;
    SceneObject* holder;
    Image* lid;
    static constexpr Vec2 probe{540 + 80, 960};
};

class UiWalkReuse : public UiTest {
protected:
    HitScene Build() {
        HitScene s;
        s.canvas = MakeCanvas("Canvas");
        Image* panel = MakeImage("Panel", &s.canvas->transform(), {0.5f, 0.5f}, {600, 600});
        panel->raycastTarget = false;
        s.panel = &panel->rectTransform();
        s.group = panel->sceneObject().AddComponent<CanvasGroup>();
        s.target = MakeImage("Target", &panel->transform(), {0.5f, 0.5f}, {200, 200});
        s.cover = &MakeImage("Cover", &s.canvas->transform(), {0.5f, 0.5f}, {200, 200})->sceneObject();
        s.cover->SetActive(false);
        s.holder = CreateObject("Holder", &s.canvas->transform());
        s.holder->SetActive(false);
        s.upper = MakeCanvas("Upper", 1);
        s.lid = MakeImage("Lid", &s.upper->transform(), {0.5f, 0.5f}, {200, 200}, {0, 500});
        return s;
    }
    std::string HitAt(Vec2 p) {
        SceneObject* hit = events().Raycast(p);
        return hit ? hit->name : "";
    }
};

// Each kind of change made after a hit test is seen by the next one: the walk it
// reuses would answer the old way.
TEST_F(UiWalkReuse, EveryKindOfChangeReachesTheNextHitTest) {
    struct Case {
        const char* what;
        std::function<void(HitScene&)> before;  // the state the first hit test sees
        std::function<void(HitScene&)> change;
        const char* expect;  // object hit at the probe afterwards, "" for none
    } cases[] = {
        {"nothing changed", {}, [](HitScene&) {}, "Target"},
        {"anchored position set", {}, [](HitScene& s) { s.target->rectTransform().SetAnchoredPosition({400, 0}); }, ""},
        {"transform moved directly", {},
         [](HitScene& s) { s.target->transform().SetLocalPosition(s.target->transform().localPosition() + Vec3(400, 0, 0)); },
         ""},
        {"size assigned", {}, [](HitScene& s) { s.target->rectTransform().sizeDelta = {50, 50}; }, ""},
        {"pivot assigned", {}, [](HitScene& s) { s.target->rectTransform().pivot = {1, 0.5f}; }, ""},
        {"parent's anchors assigned", {}, [](HitScene& s) { s.panel->anchorMin = s.panel->anchorMax = {0, 0}; }, ""},
        {"parent scaled", {}, [](HitScene& s) { s.panel->transform().SetLocalScale({0.2f, 0.2f, 1}); }, ""},
        {"target deactivated", {}, [](HitScene& s) { s.target->sceneObject().SetActive(false); }, ""},
        {"cover activated", {}, [](HitScene& s) { s.cover->SetActive(true); }, "Cover"},
        {"cover made the first sibling", [](HitScene& s) { s.cover->SetActive(true); },
         [](HitScene& s) { s.cover->transform().SetAsFirstSibling(); }, "Target"},
        {"target moved under an inactive object", {},
         [](HitScene& s) { s.target->transform().SetParent(&s.holder->transform(), false); }, ""},
        {"new image on top", {},
         [this](HitScene& s) { MakeImage("New", &s.canvas->transform(), {0.5f, 0.5f}, {300, 300}); }, "New"},
        {"image destroyed", {}, [](HitScene& s) { DestroyNow(s.target); }, ""},
        {"image disabled", {}, [](HitScene& s) { s.target->SetEnabled(false); }, ""},
        {"image no raycast target", {}, [](HitScene& s) { s.target->raycastTarget = false; }, ""},
        {"group stops blocking", {}, [](HitScene& s) { s.group->blocksRaycasts = false; }, ""},
        {"non-blocking group disabled", [](HitScene& s) { s.group->blocksRaycasts = false; },
         [](HitScene& s) { s.group->SetEnabled(false); }, "Target"},
        {"non-blocking group added", {},
         [](HitScene& s) { s.target->sceneObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, ""},
        {"canvas stops taking the pointer", {}, [](HitScene& s) { s.canvas->receivesPointer = false; }, ""},
        {"nested canvas stops taking the pointer", [](HitScene& s) { s.panel->sceneObject().AddComponent<Canvas>(); },
         [](HitScene& s) { s.panel->GetComponent<Canvas>()->receivesPointer = false; }, ""},
        {"upper canvas sorted below", [](HitScene& s) { s.lid->rectTransform().SetAnchoredPosition({0, 0}); },
         [](HitScene& s) { s.upper->sortingOrder = -1; }, "Target"},
        {"mask added around a small parent", [](HitScene& s) { s.panel->sizeDelta = {100, 100}; },
         [](HitScene& s) { s.panel->sceneObject().AddComponent<RectMask>(); }, ""},
        {"screen resized", {}, [](HitScene&) { Screen::SetSize(2160, 3840); }, ""},
    };
    for (const Case& c : cases) {
        HitScene s = Build();
        if (c.before) c.before(s);
        HitAt(HitScene::probe);
        std::string first = HitAt(HitScene::probe);  // answered by the first walk
        c.change(s);
        EXPECT_EQ(HitAt(HitScene::probe), c.expect) << c.what << " (before the change: " << first << ")";
        DestroyNow(&s.canvas->sceneObject());
        DestroyNow(&s.upper->sceneObject());
        Screen::SetSize(1080, 1920);
    }
}

// An object destroyed at the end of a frame is freed there: the next hit test must
// not read the walk that still lists it.
TEST_F(UiWalkReuse, ObjectDestroyedAtTheEndOfAFrameIsNotHitAfterIt) {
    HitScene s = Build();
    EXPECT_EQ(HitAt(HitScene::probe), "Target");
    Destroy(&s.target->sceneObject());
    rt.StepFrame();
    EXPECT_EQ(HitAt(HitScene::probe), "");
}

// The drawing reads the same walk: a change after a hit test shows in the quads.
TEST_F(UiWalkReuse, ChangesAfterAHitTestShowInTheQuads) {
    struct Case {
        const char* what;
        std::function<void(HitScene&)> change;
        std::function<bool(const std::vector<ScreenQuad>&)> shows;
    } cases[] = {
        {"size assigned", [](HitScene& s) { s.target->rectTransform().sizeDelta = {50, 50}; },
         [](const std::vector<ScreenQuad>& q) {
             for (const ScreenQuad& quad : q)
                 if (quad.corner[2].x - quad.corner[0].x == 50) return true;
             return false;
         }},
        {"group faded", [](HitScene& s) { s.group->SetAlpha(0.25f); },
         [](const std::vector<ScreenQuad>& q) {
             for (const ScreenQuad& quad : q)
                 if (quad.color.a == 0.25f) return true;
             return false;
         }},
        {"target deactivated", [](HitScene& s) { s.target->sceneObject().SetActive(false); },
         [](const std::vector<ScreenQuad>& q) { return q.size() == 2; }},
    };
    for (const Case& c : cases) {
        HitScene s = Build();
        ASSERT_EQ(ui->BuildQuads().size(), 3u) << "panel, target and lid";
        HitAt(HitScene::probe);
        c.change(s);
        EXPECT_TRUE(c.shows(ui->BuildQuads())) << c.what;
        DestroyNow(&s.canvas->sceneObject());
        DestroyNow(&s.upper->sceneObject());
    }
}

// Frames in which nothing changes reuse one walk; a widget moved each frame costs
// one walk a frame, however many hit tests the frame makes.
TEST_F(UiWalkReuse, StillFramesWalkNoMore) {
    HitScene s = Build();
    rt.RunFrames(2);
    uint64_t walks = ui->walkCount();
    for (int i = 0; i < 5; ++i) {
        HitAt(HitScene::probe);
        rt.StepFrame();
    }
    EXPECT_EQ(ui->walkCount(), walks) << "still frames";
    for (int i = 1; i <= 5; ++i) {
        s.target->rectTransform().SetAnchoredPosition({float(i), 0});
        HitAt(HitScene::probe);
        HitAt(HitScene::probe);
        rt.StepFrame();
    }
    EXPECT_EQ(ui->walkCount(), walks + 5) << "one move a frame";
}

// Moves a button into place, or shows it, in its Update: the same frame's tap lands.
class Reveal final : public Component {
public:
    std::function<void()> act;
    void Update() override {
        // A hit test first, as a game's input check makes one, so the UI has walked
        // the tree before the change.
        EventSystem::current()->IsPointerOverUI();
        if (act) act();
        act = nullptr;
    }
};

TEST_F(UiWalkReuse, TapOnAButtonChangedInTheSameFrameLands) {
    struct Case {
        const char* what;
        std::function<void(Button&)> hide;  // before the frame
        std::function<void(Button&)> reveal;  // in the frame's Update
        int clicks;
    } cases[] = {
        {"left hidden", [](Button& b) { b.sceneObject().SetActive(false); }, [](Button&) {}, 0},
        {"activated", [](Button& b) { b.sceneObject().SetActive(false); },
         [](Button& b) { b.sceneObject().SetActive(true); }, 1},
        {"moved into place", [](Button& b) { b.GetComponent<RectTransform>()->SetAnchoredPosition({0, 700}); },
         [](Button& b) { b.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0}); }, 1},
        {"grown over the point", [](Button& b) { b.GetComponent<RectTransform>()->sizeDelta = {10, 10}; },
         [](Button& b) { b.GetComponent<RectTransform>()->sizeDelta = {300, 300}; }, 1},
    };
    rt.AddSystem(std::make_unique<InputSystem>());
    events().readInput = true;
    auto* input = rt.GetSystem<InputSystem>();
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas("Canvas");
        Button* button = MakeButton("Play", &canvas->transform(), {0.5f, 0.5f}, {300, 300});
        int clicks = 0;
        button->onClick.Add("Count", [&] { ++clicks; });
        c.hide(*button);
        rt.RunFrames(2);
        auto* reveal = canvas->sceneObject().AddComponent<Reveal>();
        rt.StepFrame();  // Start runs; the next frame's Update acts
        reveal->act = [&] { c.reveal(*button); };
        input->PushTouchDown(0, {560, 960});
        input->PushTouchUp(0);
        rt.RunFrames(3);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        DestroyNow(&canvas->sceneObject());
    }
}

}  // namespace engine::testing
