// Mesh parts: a child at its local pose, drawn with its own coloured material or with a
// shared one.
#include "engine/render/MeshPart.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

// Builds parts under a root that stands away from the origin and reads back their pose, parent and
// material. One form of AddMeshPart is given a colour and makes a material from it; the other is
// given a material and uses that very one, so parts can share it.
TEST(MeshPart, AChildAtItsLocalPoseWithItsOwnOrASharedMaterial) {
    rendertest::Headless h;
    SceneObject* root = CreateObject("Root");
    root->transform().SetPosition({10, 0, 0});
    MeshRef box = Meshes::Box();
    const Color red{1, 0, 0, 1};

    SceneObject* own = AddMeshPart(&root->transform(), "Beak", box, red, {0, 1, 2}, Vec3(0.5f), {0, 90, 0},
                                   ShaderKind::Unlit);
    ASSERT_EQ(own->transform().parent(), &root->transform());
    EXPECT_EQ(own->transform().localPosition(), Vec3(0, 1, 2));
    EXPECT_EQ(own->transform().localScale(), Vec3(0.5f));
    EXPECT_NEAR(own->transform().localEulerAngles().y, 90, 1e-3f);
    // The root's x of 10 plus the local 0; a part left unparented would read 0.
    EXPECT_NEAR(own->transform().position().x, 10, 1e-5f) << "placed under its parent";
    auto* renderer = own->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The material made for the part takes the part's name.
    EXPECT_EQ(renderer->sharedMaterial()->name, "Beak");
    EXPECT_EQ(renderer->sharedMaterial()->color(), red);
    EXPECT_EQ(renderer->sharedMaterial()->shader, ShaderKind::Unlit);

    MaterialRef shared = MakeMaterial("paint", red);
    SceneObject* a = AddMeshPart(&root->transform(), "WheelA", box, shared);
    SceneObject* b = AddMeshPart(&root->transform(), "WheelB", box, shared, {1, 0, 0});
    // WheelA was given no pose, so it sits at its parent's origin at full size.
    EXPECT_EQ(a->transform().localPosition(), Vec3(0));
    EXPECT_EQ(a->transform().localScale(), Vec3(1));
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->sharedMaterial(), shared);
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial(), shared) << "one material for both";
}
