/*
 * Builds images, groups and kit widgets on a canvas and judges them by the screen quads they turn
 * into. A test changes fields on its widgets, calls BuildQuads, and reads corners, summed area,
 * colour or the draw-call count from the result. A change shows up in the quads after the next
 * BuildQuads, so the build comes between the two. Expected positions assume a screen of 1080 x
 * 1920 with y growing upward.
 */
#include "UiTestSupport.h"
#include "engine/ui/Kit.h"

namespace engine::testing {

namespace {
// Shoelace formula: the cross products of neighbouring corners add up to twice the area, and (i +
// 1) % 4 joins the last corner to the first. The corners must follow the outline in order, but
// fabs makes the direction irrelevant. A 200 x 100 rectangle sums to 40000 either way and gives
// 20000.
float QuadArea(const ScreenQuad& q) {
    float a = 0;
    for (int i = 0; i < 4; ++i) a += q.corner[i].x * q.corner[(i + 1) % 4].y - q.corner[(i + 1) % 4].x * q.corner[i].y;
    return std::fabs(a) / 2;
}
// Overlapping quads count twice, so pieces that cover each other come out too large. An empty list
// gives 0.
float TotalArea(const std::vector<ScreenQuad>& quads) {
    float a = 0;
    for (auto& q : quads) a += QuadArea(q);
    return a;
}
}  // namespace

using UiImage = UiTest;

TEST_F(UiImage, FilledShowsTheFillAmount) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Fill", &canvas->transform(), {0.5f, 0.5f}, {200, 100});
    image->type = ImageType::Filled;
    // The expected area is 20000 times the amount: 0.6 gives 12000 and 0.125 gives 2500. The
    // radial amounts are multiples of an eighth, since other angles in an oblong box do not cut
    // off a matching share of its area.
    struct Case { FillMethod method; int origin; float amount; } cases[] = {
        {FillMethod::Horizontal, 0, 0.25f}, {FillMethod::Horizontal, 1, 0.6f}, {FillMethod::Vertical, 0, 0.5f},
        {FillMethod::Radial360, 0, 0.25f}, {FillMethod::Radial360, 2, 0.125f}, {FillMethod::Radial360, 3, 0.75f},
        {FillMethod::Radial360, 1, 1}, {FillMethod::Radial360, 0, 0},
    };
    for (auto [method, origin, amount] : cases) {
        image->fillMethod = method;
        image->fillOrigin = origin;
        image->fillAmount = amount;
        // Radial sweeps of whole eighths cover that share of the area.
        EXPECT_NEAR(TotalArea(ui->BuildQuads()), 200 * 100 * amount, 1) << int(method) << " " << origin << " " << amount;
    }
    // Horizontal from the right keeps the right edge.
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = 1;
    image->fillAmount = 0.5f;
    const auto& q = ui->BuildQuads();
    ASSERT_EQ(q.size(), 1u);
    // The box spans x 440 to 640, so half of it kept from the right starts at 540.
    EXPECT_EQ(q[0].corner[0].x, 540);
    EXPECT_EQ(q[0].corner[1].x, 640);
    // Radial from the bottom, clockwise: a quarter covers the bottom-left quadrant.
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 0;
    image->fillAmount = 0.25f;
    for (auto& quad : ui->BuildQuads())
        for (Vec2 c : quad.corner) {
            // The box centre is (540, 960), so both limits together leave the bottom-left
            // quadrant. This checks the place; the first radial case above checked the area for
            // the same settings.
            EXPECT_LE(c.x, 540.01f);
            EXPECT_LE(c.y, 960.01f);
        }
}

TEST_F(UiImage, SlicedKeepsBordersAndNativeSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Panel", &canvas->transform(), {0, 0}, {500, 300});
    image->sprite = kit::RoundedRectSprite(20);  // 44 pixels square, borders of 21
    image->type = ImageType::Sliced;
    const auto& quads = ui->BuildQuads();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_NEAR(quads[0].corner[2].x - quads[0].corner[0].x, 21, 1e-3) << "corner keeps its size";
    // Quad 4 is the middle of the three by three grid. Its width is what the two 21 borders leave
    // of 500, which is 458.
    EXPECT_NEAR(quads[4].corner[2].x - quads[4].corner[0].x, 500 - 42, 1e-3) << "middle stretches";
    EXPECT_NEAR(TotalArea(quads), 500 * 300, 1);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().size(), Vec2(44, 44));
    // Too small for both borders: they shrink together.
    image->rectTransform().SetSize({20, 300});
    // Borders kept at 21 would give columns of 21, -22 and 21, which QuadArea would count as 64
    // wide instead of 20.
    EXPECT_NEAR(TotalArea(ui->BuildQuads()), 20 * 300, 1);
}

TEST_F(UiImage, GroupAlphaMultipliesAndIsClamped) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* outer = canvas->sceneObject().AddComponent<CanvasGroup>();
    Image* image = MakeImage("Box", &canvas->transform(), {0.5f, 0.5f}, {100, 100});
    auto* inner = image->sceneObject().AddComponent<CanvasGroup>();
    image->color = {1, 0, 0, 0.8f};
    outer->SetAlpha(0.5f);
    inner->SetColor({1, 1, 1, 0.5f});  // the Colorable path tweens use
    ASSERT_EQ(ui->BuildQuads().size(), 1u);
    // The group on the image's own object counts as well as the one on the canvas: 0.8 * 0.5 * 0.5
    // = 0.2.
    EXPECT_NEAR(ui->quads()[0].color.a, 0.8f * 0.5f * 0.5f, 1e-6);
    struct Case { float set, read; } cases[] = {{-1, 0}, {2, 1}, {0.3f, 0.3f}};
    for (auto [set, read] : cases) {
        outer->SetAlpha(set);
        EXPECT_EQ(outer->alpha(), read) << set;
    }
    outer->SetAlpha(0);
    EXPECT_TRUE(ui->BuildQuads().empty()) << "nothing is drawn at alpha 0";
}

TEST_F(UiImage, KitScreenBatchesIntoOneDrawCall) {
    kit::Kit widgets;
    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    widgets.Panel(canvas, {.name = "Panel", .size = {1000, 1800}});
    widgets.Title(canvas, {.text = "GAME OVER"});
    for (int i = 0; i < 20; ++i) {
        widgets.Button(canvas, {.name = "B" + std::to_string(i), .label = "PLAY", .size = {300, 100},
                                .position = {0, 100.0f * i - 900}});
        widgets.IconButton(canvas, {.name = "I" + std::to_string(i), .icon = Icon(i % 6), .size = 90,
                                    .position = {400, 100.0f * i - 900}});
    }
    widgets.ScoreCounter(canvas, {})->SetValue(42);
    ui->BuildQuads();
    // Guards the next check, since a nearly empty screen would also need just one draw call.
    EXPECT_GT(ui->quads().size(), 100u);
    EXPECT_EQ(ui->drawCalls(), 1) << "shapes, icons and glyphs share one atlas";
}

}  // namespace engine::testing
