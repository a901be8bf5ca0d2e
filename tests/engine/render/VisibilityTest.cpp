// Became-visible and became-invisible notices, headless.
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {
// Records the notices its object gets.
struct Watcher final : Component {
    // Running totals that are never reset, so each expectation counts everything since the scene
    // was made.
    int visible = 0, invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

// Members are initialised from top to bottom: h is set up before the camera and the cube are
// created, and the cube exists before components are added to it. Keep this order. On destruction
// h goes last.
struct VisibilityScene {
    rendertest::Headless h;
    Camera* camera = rendertest::MakeCamera({0, 0, -10}, true);
    SceneObject* cube = CreateObject("Cube");
    MeshRenderer* renderer = cube->AddComponent<MeshRenderer>(Meshes::Box());
    Watcher* watcher = cube->AddComponent<Watcher>();
    void Place(Vec3 p) { cube->transform().SetPosition(p); }
};
}  // namespace

TEST(Visibility, EnteringAndLeavingTheViewSendOneNoticeEach) {
    VisibilityScene s;
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->visible, 1);
    EXPECT_TRUE(s.renderer->isVisible());
    s.h.rt.RunFrames(3);
    EXPECT_EQ(s.watcher->visible, 1) << "no repeat while it stays in view";

    s.Place({0, 20, 0});  // above the view (half height 5)
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->invisible, 1);
    EXPECT_FALSE(s.renderer->isVisible());

    // The centre at 5.4 is still above the view's edge at 5, so this passes only if the object's
    // extent is tested and not just its position.
    s.Place({0, 5.4f, 0});  // half of it pokes in at the top edge
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->visible, 2);

    s.Place({0, 0, -20});  // behind the camera
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->invisible, 2);
    // The cube moves from one unseen place to another, which is no change, so both counts stay at
    // 2.
    s.Place({0, 0, 2000});  // beyond the far plane
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->invisible, 2);
    EXPECT_EQ(s.watcher->visible, 2);
}

TEST(Visibility, NoNoticeOnDeactivationDisablingOrTeardown) {
    int invisibleAtTeardown = 0;
    {
        VisibilityScene s;
        s.h.rt.StepFrame();
        ASSERT_EQ(s.watcher->visible, 1);
        s.cube->SetActive(false);
        s.h.rt.RunFrames(2);
        EXPECT_EQ(s.watcher->invisible, 0) << "deactivation";
        // No invisible notice came before this, yet coming back counts as a new entry: visible
        // goes from 1 to 2.
        s.cube->SetActive(true);
        s.h.rt.StepFrame();
        EXPECT_EQ(s.watcher->visible, 2) << "back in view after reactivation";

        s.renderer->SetEnabled(false);
        s.h.rt.StepFrame();
        EXPECT_EQ(s.watcher->invisible, 0) << "renderer disabled";
        s.renderer->SetEnabled(true);
        // This frame puts the cube back in view, so that losing the camera next is a real change
        // from seen to unseen.
        s.h.rt.StepFrame();

        s.camera->SetEnabled(false);  // the view goes: the cube is no longer seen
        s.h.rt.StepFrame();
        EXPECT_EQ(s.watcher->invisible, 1) << "the only camera went away";
        s.camera->SetEnabled(true);
        s.h.rt.StepFrame();
        // Copied while the cube still exists, because its watcher goes with it and cannot be read
        // afterwards.
        invisibleAtTeardown = s.watcher->invisible;
        Destroy(s.cube);
        s.h.rt.StepFrame();
    }
    EXPECT_EQ(invisibleAtTeardown, 1);
}

TEST(Visibility, CullingMaskAndSecondCamera) {
    VisibilityScene s;
    s.cube->layer = 5;
    // All layer bits but 5 stay set, so the cube stands in front of the camera and is still not
    // drawn.
    s.camera->cullingMask = ~(1u << 5);
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->visible, 0) << "its layer is masked out";
    EXPECT_EQ(s.h.render->stats().meshDraws, 0);

    // This camera's mask lets in layer 5 only, but at x = 100 it faces away from where the cube
    // is. A matching mask is not enough; moving it to x = 0 meets both conditions.
    Camera* second = rendertest::MakeCamera({100, 0, -10}, true, {0, 0, 0}, "Second");
    second->cullingMask = 1u << 5;
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->visible, 0) << "the second camera looks elsewhere";
    second->transform().SetPosition({0, 0, -10});
    s.h.rt.StepFrame();
    EXPECT_EQ(s.watcher->visible, 1) << "one camera seeing it is enough";
    // The first camera still masks the cube out, so only the second one contributes to this count.
    EXPECT_EQ(s.h.render->stats().visibleRenderers, 1);
}
