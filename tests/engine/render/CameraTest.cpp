// Camera maths, headless: projections, screen/viewport/world conversions, rays.
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {
// Checks the camera's conversions against pixels worked out by hand, then against each other: a
// world point sent to the screen or viewport must come back, and a ray must meet the point found
// under its pixel. Screen and viewport points carry the distance in front of the camera as z,
// which makes the way back possible. Tests that loop destroy each camera before making the next,
// so one is alive at a time.
void ExpectNear(Vec3 a, Vec3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}
}  // namespace

TEST(CameraMaths, KnownPointsLandOnKnownPixels) {
    rendertest::Headless h;
    ASSERT_EQ(Screen::width(), 1080);
    ASSERT_EQ(Screen::height(), 1920);
    Camera* ortho = rendertest::MakeCamera({0, 0, -10}, true);
    ortho->orthographicSize = 5;
    // Half the view's width follows from its half height and the screen's shape: 5 * 1080 / 1920 =
    // 2.8125, so x from -2.8125 to 2.8125 spans pixels 0 to 1080.
    float halfWidth = 5 * 1080.0f / 1920.0f;
    struct Case {
        Vec3 world, screen;
    } cases[] = {
        {{0, 0, 0}, {540, 960, 10}},
        {{0, 5, 0}, {540, 1920, 10}},
        {{-halfWidth, -5, 3}, {0, 0, 13}},
        {{halfWidth, 2.5f, -5}, {1080, 1440, 5}},
    };
    for (auto& c : cases) ExpectNear(ortho->WorldToScreenPoint(c.world), c.screen, 0.01f, "ortho");

    ortho->orthographic = false;
    ortho->fieldOfView = 90;  // at distance d the view is 2d high
    ExpectNear(ortho->WorldToScreenPoint({0, 10, 0}), {540, 1920, 10}, 0.01f, "perspective top");
    // At z = -5 the point is 5 from the camera, where the view reaches from y = -5 to 5, so it
    // falls on the bottom edge.
    ExpectNear(ortho->WorldToScreenPoint({0, -5, -5}), {540, 0, 5}, 0.01f, "perspective bottom");
    ExpectNear(ortho->WorldToViewportPoint({0, 0, 90}), {0.5f, 0.5f, 100}, 1e-4f, "perspective centre");
}

TEST(CameraMaths, ScreenAndWorldRoundTrip) {
    rendertest::Headless h;
    struct Case {
        bool orthographic;
        Vec3 position, euler;
        Vec4 rect;
    } cases[] = {
        {true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {3, 8, -6}, {35, -20, 5}, {0, 0, 1, 1}},
        {true, {1, 2, 3}, {10, 70, 0}, {0.25f, 0.5f, 0.5f, 0.5f}},
        {false, {-4, 1, 2}, {0, 180, 0}, {0.1f, 0, 0.8f, 0.6f}},
    };
    Vec3 points[] = {{0, 0, 0}, {1.5f, -2, 4}, {-3, 7, 12}};
    for (auto& c : cases) {
        Camera* cam = rendertest::MakeCamera(c.position, c.orthographic, c.euler);
        cam->rect = c.rect;
        for (Vec3 p : points) {
            // The points' own z values are 0, 4 and 12, so the depths are 5, 9 and 17; a
            // perspective divide needs them above zero.
            Vec3 world = cam->transform().TransformPoint(p + Vec3(0, 0, 5));  // in front of it
            Vec3 screen = cam->WorldToScreenPoint(world);
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f, "screen round trip");
            Vec3 viewport = cam->WorldToViewportPoint(world);
            ExpectNear(cam->ViewportToWorldPoint(viewport), world, 1e-3f, "viewport round trip");
            ExpectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-2f, "viewport to screen");
        }
        DestroyNow(&cam->sceneObject());
    }
}

TEST(CameraMaths, ViewportRectMapsToItsPartOfTheScreen) {
    rendertest::Headless h;
    Camera* cam = rendertest::MakeCamera({0, 0, -10}, true);
    cam->rect = {0.5f, 0.25f, 0.5f, 0.5f};
    EXPECT_EQ(cam->pixelRect(), Vec4(540, 480, 540, 960));
    EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
    // The rectangle starts at (540, 480) and is 540 x 960, so its centre is 540 + 270 = 810 across
    // and 480 + 480 = 960 up.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {810, 960, 10}, 0.01f, "centre of the rect");
}

TEST(CameraMaths, RaysStartOnTheNearPlaneAndPassThroughThePoint) {
    rendertest::Headless h;
    for (bool ortho : {true, false}) {
        Camera* cam = rendertest::MakeCamera({2, 3, -10}, ortho, {20, 30, 0});
        Vec2 pixels[] = {{540, 960}, {0, 0}, {1080, 1920}, {100, 1500}};
        for (Vec2 px : pixels) {
            Ray ray = cam->ScreenPointToRay(px);
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
            Vec3 far = cam->ScreenToWorldPoint({px, 50});
            // The point of the ray's line nearest to far. The dot product is a distance only
            // because the direction has length 1, as checked above.
            Vec3 onRay = ray.origin + ray.direction * glm::dot(far - ray.origin, ray.direction);
            ExpectNear(onRay, far, 1e-2f, ortho ? "ortho ray" : "perspective ray");
            EXPECT_NEAR(cam->WorldToViewportPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
        }
        Ray centre = cam->ViewportPointToRay(Vec2(0.5f, 0.5f));
        ExpectNear(centre.direction, cam->transform().forward(), 1e-5f, "centre ray looks forward");
        DestroyNow(&cam->sceneObject());
    }
}

TEST(CameraMaths, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    rendertest::Headless h;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = rendertest::MakeCamera({0, 0, 0}, true, {0, 0, 0}, "Other");
    // The helper's cameras count as main with no tag set here, so this one, made first, must lose
    // its tag or it would be found before A.
    other->sceneObject().tag = "Untagged";
    Camera* a = rendertest::MakeCamera({0, 0, 0}, true, {0, 0, 0}, "A");
    Camera* b = rendertest::MakeCamera({0, 0, 0}, true, {0, 0, 0}, "B");
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), a);
    other->depth = -1;
    auto all = Camera::allCameras();
    // B is left out because its object is inactive; the other camera comes first by its lower
    // depth.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], other);
}
