// Comet's bend on the real GL backend: the tunnel and what is in it are drawn bent away
// ahead of the craft while their colliders stay straight, and nothing moves near it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlBackend.h"
#include "games/comet/Bend.h"
#include "games/comet/RoadManager.h"
#include "games/comet/Templates.h"
#include "tests/engine/render/GlTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

// Mesa's software driver keeps a few allocations to the end of the process; they are
// not ours. (Read by LeakSanitizer in sanitizer builds; unused otherwise.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}
// The sanitizer runtime misreads the GL driver's thread-local blocks (google/sanitizers#1322).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace games::comet {
namespace {

class CometBend : public rendertest::OnOffscreenGl {
protected:
    void SetUp() override {
        OnOffscreenGl::SetUp();
        if (HasFatalFailure()) return;
        rt_->AddSystem(std::make_unique<Physics3DSystem>());
        RenderSettings::Reset();
        RenderSettings::ambientLight = Colors::White;
        camera_ = rendertest::MakeCamera({0, 0, -2}, false);
        camera_->backgroundColor = Colors::Black;
        camera_->farClipPlane = 200;
        road_ = CreateObject("RoadManager")->AddComponent<RoadManager>();
        road_->lenghtRoad = 0;
    }
    // The bend the road manager hands on: sideways only, from z = 0.
    void SetBend(float x) {
        road_->posX = x;
        road_->posY = 0;
    }
    std::shared_ptr<ScreenImage> Frame() {
        auto image = ScreenCapture::CaptureImage();
        rt_->StepFrame();
        EXPECT_TRUE(image->ready);
        return image;
    }
    Color At(const ScreenImage& img, Vec3 world) const {
        Vec3 s = camera_->WorldToScreenPoint(world);
        return img.Pixel(int(s.x), int(s.y));
    }
    static bool IsBackground(Color c) { return c.r + c.g + c.b < 0.05f; }
    static bool IsMine(Color c) { return c.r > 0.6f && c.r > c.g + 0.3f && c.r > c.b + 0.2f; }

    Camera* camera_ = nullptr;
    RoadManager* road_ = nullptr;
};

TEST_F(CometBend, TheFarEndOfTheTunnelIsDrawnOffTheStraightAxis) {
    Shapes shapes = Shapes::Make();
    TunnelMaterials m = TunnelMaterials::Make();
    road_->lenghtRoad = 14;
    // Bare parts: nothing stands in the opening.
    road_->partOfRoad = RoadPartTemplate(shapes, m, {4, 4}, {}, Prefab("Nothing", [](SceneObject&) {}));
    rt_->StepFrame();  // the road is laid out
    // The far opening of the last part, where the tunnel ends.
    const Vec3 farEnd{0, 0, 140};
    for (float bend : {0.0f, 1.5f}) {
        SCOPED_TRACE(::testing::Message() << "bend " << bend);
        SetBend(bend);
        auto img = Frame();
        Vec3 drawn = BentPosition(farEnd, {bend, 0, 0, 0}, 0);
        EXPECT_TRUE(IsBackground(At(*img, drawn))) << "the opening is seen where the bend puts it";
        EXPECT_EQ(IsBackground(At(*img, farEnd)), bend == 0) << "a bent tunnel hides the straight axis' end";
    }
    EXPECT_GT(BentPosition(farEnd, {1.5f, 0, 0, 0}, 0).x, 3) << "more than the opening's half width off the axis";
    for (auto* r : FindObjectsOfType<MeshRenderer>())
        EXPECT_LE(std::abs(r->bounds().center.x), 2.2f) << "bounds stay where the mesh is";
    EXPECT_FALSE(Log::Contains("failed to build"));
}

TEST_F(CometBend, AnObstacleIsDrawnWhereItsColliderIsHitNearTheCraftAndBentAwayFarAhead) {
    Shapes shapes = Shapes::Make();
    TunnelMaterials m = TunnelMaterials::Make();
    Prefab mine = ObstacleTemplates(shapes, m)[1];
    const Vec3 nearMine{-1, 0, 3}, farMine{1, 0, 40};
    Instantiate(mine, nearMine);
    Instantiate(mine, farMine);
    rt_->StepFrame();
    SetBend(6);
    auto img = Frame();
    for (Vec3 at : {nearMine, farMine}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({at.x, 0, 0}, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers,
                                     QueryTriggerInteraction::Ignore));
        EXPECT_NEAR(hit.point.z, at.z - 0.62f, 0.05f) << "the collider stays straight";
    }
    Vec3 nearDrawn = BentPosition(nearMine, {6, 0, 0, 0}, 0);
    EXPECT_LT(glm::length(nearDrawn - nearMine), 0.01f);
    EXPECT_TRUE(IsMine(At(*img, nearMine))) << "near the craft it is drawn on its collider";
    EXPECT_TRUE(IsMine(At(*img, BentPosition(farMine, {6, 0, 0, 0}, 0)))) << "far ahead it is drawn bent";
    EXPECT_TRUE(IsBackground(At(*img, farMine))) << "and not on its straight collider";
    EXPECT_FALSE(Log::Contains("failed to build"));
}

}  // namespace
}  // namespace games::comet
