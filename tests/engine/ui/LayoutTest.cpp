/*
 * Checks the screen rectangles that come out of anchors, pivots, margins, canvas scale and
 * transforms. A test places boxes, runs the layout through BuildQuads and then reads ScreenRect,
 * which holds x, y, width and height in pixels from the bottom-left corner. Reading before the
 * build would not show the new layout.
 */
#include "UiTestSupport.h"

namespace engine::testing {

using UiLayout = UiTest;

TEST_F(UiLayout, ScreenCanvasScalesTheReferenceResolution) {
    // The sizes share the 9:16 shape of the reference, so width and height give the same scale:
    // 540 / 1080 = 960 / 1920 = 0.5. The box then lands at (5, 10) and measures 50 x 100.
    struct Case { int w, h; float scale; } cases[] = {{1080, 1920, 1}, {540, 960, 0.5f}, {2160, 3840, 2}};
    for (auto [w, h, scale] : cases) {
        Screen::SetSize(w, h);
        Canvas* canvas = MakeCanvas("Canvas");
        Image* image = MakeImage("Box", &canvas->transform(), {0, 0}, {100, 200}, {10, 20});
        ui->BuildQuads();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), scale) << w << "x" << h;
        Vec4 r = image->rectTransform().ScreenRect();
        EXPECT_NEAR(r.x, 10 * scale, 1e-3) << w << "x" << h;
        EXPECT_NEAR(r.y, 20 * scale, 1e-3) << w << "x" << h;
        EXPECT_NEAR(r.z, 100 * scale, 1e-3) << w << "x" << h;
        EXPECT_NEAR(r.w, 200 * scale, 1e-3) << w << "x" << h;
        // Removed so that the next size starts without this canvas.
        DestroyNow(&canvas->sceneObject());
    }
}

TEST_F(UiLayout, AnchorsPivotAndStretch) {
    Canvas* canvas = MakeCanvas("Canvas");
    // Top-right corner, pivot there: the box hangs inside the corner.
    Image* corner = MakeImage("Corner", &canvas->transform(), {1, 1}, {200, 100}, {-10, -10});
    // Stretched with margins.
    SceneObject* panel = CreateObject("Panel", &canvas->transform());
    // The margins run left, bottom, right, top, leaving 1080 - 40 - 40 = 1000 by 1920 - 100 - 300
    // = 1520.
    EnsureRectTransform(*panel).Stretch(40, 100, 40, 300);
    Image* child = MakeImage("Child", &panel->transform(), {0.5f, 0}, {100, 100});
    ui->BuildQuads();
    EXPECT_EQ(corner->rectTransform().ScreenRect(), Vec4(1080 - 210, 1920 - 110, 200, 100));
    EXPECT_EQ(EnsureRectTransform(*panel).ScreenRect(), Vec4(40, 100, 1000, 1520));
    // The child hangs on the panel, not the screen: the panel's middle is 40 + 500 = 540 and its
    // bottom edge is 100.
    EXPECT_EQ(child->rectTransform().ScreenRect(), Vec4(540 - 50, 100, 100, 100));
}

TEST_F(UiLayout, TransformScaleRotationAndMovesFollowTheLayout) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage("Box", &canvas->transform(), {0.5f, 0.5f}, {100, 100});
    box->transform().SetLocalScale({2, 2, 1});
    ui->BuildQuads();
    // Scaling works about the central pivot, so the box grows by 50 on each side.
    EXPECT_EQ(box->rectTransform().ScreenRect(), Vec4(440, 860, 200, 200));
    box->transform().SetLocalEulerAngles({0, 0, 45});
    ui->BuildQuads();
    // ScreenRect is the upright box around the turned square, about 282.8 wide.
    EXPECT_NEAR(box->rectTransform().ScreenRect().z, 200 * std::sqrt(2.0f), 1e-2);
    // Moving the Transform (as a tween does) moves the anchored position.
    box->transform().SetLocalEulerAngles({0, 0, 0});
    box->transform().SetLocalScale({1, 1, 1});
    box->transform().SetLocalPosition({30, -40, 0});
    // Holds before the next build, because the move reaches the anchored position directly.
    EXPECT_EQ(box->rectTransform().anchoredPosition(), Vec2(30, -40));
    ui->BuildQuads();
    EXPECT_EQ(box->rectTransform().ScreenRect(), Vec4(540 + 30 - 50, 960 - 40 - 50, 100, 100));
    // The screen world position of a screen-canvas widget is in pixels.
    EXPECT_EQ(Vec2(box->transform().position()), Vec2(570, 920));
}

}  // namespace engine::testing
