// The UI keeps each object's UI components between frames; a change to an object's
// components must still reach drawing and hit testing at once.
#include "UiTestSupport.h"
#include "engine/ui/RectMask.h"

#include <vector>

namespace engine::testing {

using UiNodesCache = UiTest;

TEST_F(UiNodesCache, ComponentsAddedOrDestroyedAfterAFrameCountAtOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Panel", &canvas->transform(), {0.5f, 0.5f}, {200, 200});
    SceneObject& panel = image->sceneObject();
    rt.StepFrame();
    ASSERT_EQ(ui->BuildQuads().size(), 1u);

    auto* group = panel.AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    ASSERT_EQ(ui->BuildQuads().size(), 1u);
    EXPECT_FLOAT_EQ(ui->quads()[0].color.a, 0.5f) << "a group added later fades the panel";

    DestroyNow(image);
    EXPECT_TRUE(ui->BuildQuads().empty()) << "a destroyed graphic is no longer drawn";
    EXPECT_EQ(events().Raycast({540, 960}), nullptr) << "nor hit";
    rt.StepFrame();

    auto* text = panel.AddComponent<Text>();
    text->SetText("HI");
    EXPECT_FALSE(ui->BuildQuads().empty()) << "a graphic added in its place is drawn";
    EXPECT_EQ(events().Raycast({540, 960}), &panel);
}

TEST_F(UiNodesCache, AReusedObjectSlotIsNotMistakenForTheOldObject) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Old", &canvas->transform(), {0.5f, 0.5f}, {200, 200});
    rt.StepFrame();
    ASSERT_EQ(ui->BuildQuads().size(), 1u);
    DestroyNow(&image->sceneObject());
    rt.StepFrame();
    // A fresh object without a graphic, likely in a freed slot: it draws nothing.
    SceneObject* fresh = CreateObject("Fresh", &canvas->transform());
    fresh->AddComponent<RectMask>();
    EXPECT_TRUE(ui->BuildQuads().empty());
    EXPECT_EQ(events().Raycast({540, 960}), nullptr);
}

namespace {
class Plain final : public Component {};
}  // namespace

TEST_F(UiNodesCache, AnObjectWithMoreComponentsThanUsualIsFollowed) {
    // More components and graphics than a node holds in place: its lists move to the
    // heap, and changes past that point are still seen.
    Canvas* canvas = MakeCanvas("Canvas");
    Image* first = MakeImage("Crowded", &canvas->transform(), {0.5f, 0.5f}, {200, 200});
    SceneObject& crowded = first->sceneObject();
    std::vector<Plain*> plain;
    for (int i = 0; i < 9; ++i) plain.push_back(crowded.AddComponent<Plain>());
    std::vector<Image*> images{first};
    for (int i = 0; i < 3; ++i) images.push_back(crowded.AddComponent<Image>());
    rt.StepFrame();
    EXPECT_EQ(ui->BuildQuads().size(), 4u);

    DestroyNow(images.back());
    EXPECT_EQ(ui->BuildQuads().size(), 3u) << "the last graphic, destroyed";
    DestroyNow(plain.back());
    crowded.AddComponent<Image>();
    EXPECT_EQ(ui->BuildQuads().size(), 4u) << "a late component swapped for a graphic";
    rt.StepFrame();
    EXPECT_EQ(ui->BuildQuads().size(), 4u);
}

}  // namespace engine::testing
