// Colliders that leave and come back (pooled objects switched off and on) keep their
// Bullet shape and object between stays: whatever changed while they were away must
// still show when they return.
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestSupport.h"
#include "engine/physics3d/detail/World.h"

using namespace p3test;

TEST(Physics3DReattach, ChangesMadeWhileAwayShowOnReturn) {
    // A 1 x 1 x 4 box (long along Z) at the origin, switched off, changed one way,
    // switched on, then probed with a downward ray at (0, 5, 1.8): only a box covering
    // that point is hit.
    struct Case {
        const char* what;
        bool hit;
    } cases[] = {{"nothing", true},          {"resized", false},          {"scaled", false},
                 {"moved", false},           {"parent scaled up", true},  {"made a trigger", false},
                 {"recentred", false}};
    for (BodyKind kind : {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic})
        for (auto [what, expected] : cases) {
            World3D w;
            SceneObject* parent = CreateObject("Parent");
            SceneObject* o = CreateObject("Long", &parent->transform());
            if (kind != BodyKind::Static)
                physics3d::AddBody(*o, {.isKinematic = kind == BodyKind::Kinematic, .useGravity = false});
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize({1, 1, 4});
            auto probe = [] { return Physics::Raycast({0, 5, 1.8f}, {0, -1, 0}, 10, -1, QueryTriggerInteraction::Ignore); };
            ASSERT_TRUE(probe()) << what;  // the world has seen the box as built
            w.Steps(1);
            o->SetActive(false);
            w.Steps(1);
            std::string s = what;
            if (s == "resized") box->SetSize({1, 1, 1});
            if (s == "scaled") o->transform().SetLocalScale({1, 1, 0.5f});
            if (s == "moved") o->transform().SetPosition({3, 0, 0});
            if (s == "parent scaled up") {
                o->transform().SetLocalScale({1, 1, 0.5f});
                parent->transform().SetLocalScale({1, 1, 2});
            }
            if (s == "made a trigger") box->SetIsTrigger(true);
            if (s == "recentred") box->SetCenter({0, 0, -2});
            o->SetActive(true);
            EXPECT_EQ(probe(), expected) << what << ", " << KindName(kind);
            w.Steps(1);
            EXPECT_EQ(probe(), expected) << what << ", " << KindName(kind) << ", after a step";
        }
}

TEST(Physics3DReattach, MeshOnABodyThatChangedKindWhileAwayUsesTheRightShape) {
    // A V-shaped trough (bottom at y = 0, rims at y = 2): a ray down its middle meets
    // the mesh at the bottom, and the hull a moving body uses at the rims' height.
    for (bool kinematicAtFirst : {true, false}) {
        World3D w;
        SceneObject* o = CreateObject("Trough");
        auto* body = physics3d::AddBody(*o, {.isKinematic = kinematicAtFirst, .useGravity = false});
        o->AddComponent<MeshCollider>()->SetMesh(
            {{-2, 2, -1}, {-2, 2, 1}, {0, 0, -1}, {0, 0, 1}, {2, 2, -1}, {2, 2, 1}}, {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4});
        auto depth = [] {
            RaycastHit hit;
            return Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit) ? hit.distance : -1.0f;
        };
        EXPECT_NEAR(depth(), kinematicAtFirst ? 5 : 3, 0.05f);
        o->SetActive(false);
        body->SetIsKinematic(!kinematicAtFirst);
        o->SetActive(true);
        EXPECT_NEAR(depth(), kinematicAtFirst ? 3 : 5, 0.05f) << (kinematicAtFirst ? "made dynamic" : "made kinematic");
    }
}

TEST(Physics3DReattach, ReturningFloorStillHoldsAFallingBox) {
    World3D w;
    SceneObject* floor = MakeFloor();
    for (int stay = 0; stay < 3; ++stay) {
        floor->SetActive(false);
        w.Steps(2);
        floor->SetActive(true);
    }
    SceneObject* box = MakeBox("Box", {0, 2, 0}, Vec3(1), BodyKind::Dynamic);
    w.Steps(120);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
}

namespace {
// Woken again while its object is being switched off, before the collider after it
// hears of it; may also switch the body off first.
class Reviver final : public Component {
public:
    bool disableBody = false;
    void OnDisable() override {
        if (disableBody) GetComponent<Rigidbody>()->SetEnabled(false);
        sceneObject().SetActive(true);
    }
};
}  // namespace

TEST(Physics3DReattach, ABodyObjectWokenDuringItsSwitchOffKeepsItsCollider) {
    // The body leaves first and the collider after the reviver never hears of the
    // switch-off: it must end on the body, or as a static once the body is off.
    for (bool disableBody : {false, true}) {
        World3D w;
        SceneObject* o = CreateObject("Box");
        o->transform().SetPosition({0, 0, 0});
        physics3d::AddBody(*o, {.isKinematic = true});
        o->AddComponent<Reviver>()->disableBody = disableBody;
        auto* box = physics3d::AddBox(*o, {.size = Vec3(1)});
        w.Steps(1);
        o->SetActive(false);
        ASSERT_TRUE(o->activeInHierarchy());
        w.Steps(1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10)) << "body off: " << disableBody;
        EXPECT_EQ(hit.collider, box) << "body off: " << disableBody;
        EXPECT_EQ(box->attachedRigidbody(), disableBody ? nullptr : o->GetComponent<Rigidbody>())
            << "body off: " << disableBody;
    }
}

TEST(Physics3DReattach, ABodyLeavingWithItsObjectTakesItsCollidersOut) {
    // A body with a collider on its object and one on a child, switched off or
    // destroyed: nothing of theirs stays in Bullet's world, and one switched on again
    // collides as before.
    for (const char* how : {"switched off", "destroyed now", "destroyed at the frame end"}) {
        World3D w;
        auto objects = [&] { return w.rt.GetSystem<Physics3DSystem>()->world().ObjectCount(); };
        int before = objects();
        SceneObject* o = MakeBox("Body", {0, 0, 0}, Vec3(1), BodyKind::Kinematic);
        SceneObject* child = CreateObject("Child", &o->transform());
        child->transform().SetLocalPosition({3, 0, 0});
        physics3d::AddBox(*child, {.size = Vec3(1)});
        w.Steps(1);
        ASSERT_EQ(objects(), before + 1) << how;  // one compound body
        std::string h = how;
        if (h == "switched off") o->SetActive(false);
        if (h == "destroyed now") DestroyNow(o);
        if (h == "destroyed at the frame end") Destroy(o);
        w.Steps(2);
        EXPECT_EQ(objects(), before) << how;
        EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, 10)) << how;
        if (h == "switched off") {
            o->SetActive(true);
            w.Steps(1);
            EXPECT_EQ(objects(), before + 1) << how;
            EXPECT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, 10)) << how << ", back";
        }
    }
}
