// The UI keeps each object's UI components between frames; a change to an object's
// components must still reach drawing and hit testing at once.
#include "UiTestSupport.h"
#include "engine/ui/RectMask.h"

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

}  // namespace engine::testing
