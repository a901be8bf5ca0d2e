#include "UiTestSupport.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::testing {

// A horizontal carousel: a 400-wide viewport at the screen centre, five 200-wide
// items side by side with 100 units of room at each end, so item i is centred when
// the content sits at -200 * i.
class UiScroll : public UiTest {
protected:
    UiScroll() {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("View", &canvas->transform(), {0.5f, 0.5f}, {400, 300});
        view->sceneObject().AddComponent<RectMask>();
        SceneObject* c = CreateObject("Content", &view->transform());
        content = &EnsureRectTransform(*c);
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
        content->sizeDelta = {1200, 0};
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 5; ++i) MakeImage("Item" + std::to_string(i), &c->transform(), {0, 0.5f}, {200, 200}, {100 + 200 * i, 0});
        scroll = view->sceneObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->onSnapped.Add("Record", [this](int i) { snapped.push_back(i); });
        rt.StepFrame();
    }
    // A drag across the view over `frames` frames, then the release.
    void DragFrames(float dx, int frames) {
        Vec2 from{540, 960};
        events().ProcessPointer(from, true, true, false);
        rt.StepFrame();
        for (int i = 1; i <= frames; ++i) {
            events().ProcessPointer(from + Vec2(dx * i / frames, 0), false, true, false);
            rt.StepFrame();
        }
        events().ProcessPointer(from + Vec2(dx, 0), false, false, true);
    }
    float x() { return content->anchoredPosition().x; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> snapped;
};

TEST_F(UiScroll, DragMovesTheContentAndInertiaSlowsIt) {
    scroll->movementType = MovementType::Unrestricted;
    DragFrames(-300, 10);
    EXPECT_NEAR(x(), -300, 1);
    float v = scroll->velocity.x;
    EXPECT_LT(v, -1000) << "released while moving";
    rt.StepFrame();
    float after = x();
    EXPECT_LT(after, -300) << "glides on after the release";
    rt.RunSeconds(0.5);
    EXPECT_GT(scroll->velocity.x, v * 0.5f) << "and slows down";
    rt.RunSeconds(6);
    EXPECT_EQ(scroll->velocity.x, 0);
}

TEST_F(UiScroll, EdgesSpringBackOrClamp) {
    struct Case { MovementType type; float maxDuring; } cases[] = {
        {MovementType::Elastic, 200}, {MovementType::Clamped, 0.01f}};
    for (auto [type, maxDuring] : cases) {
        content->SetAnchoredPosition({0, 0});
        scroll->movementType = type;
        scroll->velocity = {0, 0};
        Vec2 from{540, 960};
        events().ProcessPointer(from, true, true, false);
        rt.StepFrame();
        events().ProcessPointer(from + Vec2(300, 0), false, true, false);
        rt.StepFrame();
        EXPECT_GE(x(), 0) << int(type);
        EXPECT_LT(x(), maxDuring) << int(type) << ": pulled past the start, it moves less than the pointer";
        events().ProcessPointer(from + Vec2(300, 0), false, false, true);
        rt.RunSeconds(1);
        EXPECT_NEAR(x(), 0, 0.5f) << int(type);
    }
}

TEST_F(UiScroll, SnapsTheNearestItemToTheCentre) {
    scroll->snapToItems = true;
    scroll->inertia = false;
    struct Case { float dx; int frames; int index; } cases[] = {
        {-260, 30, 1},  // slow: the nearest item wins
        {-90, 30, 0},   // not past half an item: back to the first
        {-80, 2, 1},    // a flick moves on by one
        {2000, 30, 0},  // past the start: the first item
    };
    for (auto [dx, frames, index] : cases) {
        scroll->ScrollToIndex(0, true);
        snapped.clear();
        DragFrames(dx, frames);
        rt.RunSeconds(1.5);
        EXPECT_EQ(scroll->CurrentIndex(), index) << dx << " in " << frames;
        EXPECT_NEAR(x(), -200.0f * index, 0.01f) << dx << " in " << frames;
        EXPECT_EQ(snapped, std::vector<int>{index}) << dx << " in " << frames;
    }
}

TEST_F(UiScroll, ScrollToIndexClampsAndMasksClip) {
    scroll->ScrollToIndex(3, true);
    EXPECT_EQ(x(), -600);
    EXPECT_EQ(scroll->CurrentIndex(), 3);
    scroll->ScrollToIndex(99);
    rt.RunSeconds(1);
    EXPECT_EQ(scroll->CurrentIndex(), 4);
    // Items are clipped to the viewport, on screen and for the pointer.
    const auto& quads = ui->BuildQuads();
    EXPECT_EQ(quads.back().clip, Vec4(340, 810, 400, 300));
    SceneObject* hit = events().Raycast({540 + 90, 960});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "Item4");
    EXPECT_EQ(events().Raycast({300, 960}), nullptr) << "item 3 reaches out of the view there, clipped";
}

}  // namespace engine::testing
