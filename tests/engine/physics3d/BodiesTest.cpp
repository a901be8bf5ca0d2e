// Rigid bodies: falling and resting, forces, constraints, kinematic and teleports.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace p3test;

TEST(Physics3DBodies, FallingShapesLandAndRest) {
    struct Case {
        const char* shape;
        float restingCentreY;  // on a floor whose top is y = 0
    } cases[] = {{"box", 0.5f}, {"sphere", 0.5f}, {"capsule", 1.0f}, {"cylinder", 1.0f}, {"convex mesh", 0.5f}};
    for (auto [shape, restY] : cases) {
        World3D w;
        MakeFloor();
        SceneObject* o = CreateObject("Body");
        o->transform().SetPosition({0, 4, 0});
        auto* rb = o->AddComponent<Rigidbody>();
        // As a std::string the name is compared by its text; comparing the char pointers with ==
        // would compare addresses.
        std::string s = shape;
        if (s == "box") o->AddComponent<BoxCollider>();
        if (s == "sphere") o->AddComponent<SphereCollider>();
        if (s == "capsule") o->AddComponent<CapsuleCollider>();
        if (s == "cylinder") o->AddComponent<CylinderCollider>();
        if (s == "convex mesh") {
            auto* m = o->AddComponent<MeshCollider>();
            std::vector<Vec3> v;
            // The three low bits of i pick the sign on x, y and z, giving the eight corners of a
            // unit cube: i = 5 is (0.5, -0.5, 0.5).
            for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
            // The indices name a single triangle, while the expected rest height of 0.5 is that of
            // the whole cube of points.
            m->SetMesh(v, {0, 1, 2});
            m->SetConvex(true);
        }
        w.Steps(300);
        EXPECT_NEAR(o->transform().position().y, restY, 0.06f) << shape;
        EXPECT_LT(glm::length(rb->velocity()), 0.05f) << shape;
        EXPECT_NEAR(o->transform().position().x, 0, 0.05f) << shape;
    }
}

TEST(Physics3DBodies, ForceModesChangeVelocityAsDocumented) {
    // A 2 kg body in zero gravity; one step of 0.02 s after the call.
    struct Case {
        ForceMode mode;
        // Only Force and Impulse divide by the mass, and only Force and Acceleration are scaled by
        // the step, so the four results differ: 0.1, 0.2, 5 and 10.
        float expectedVx;
    } cases[] = {
        {ForceMode::Force, 10 * 0.02f / 2},   // 10 N over one step on 2 kg
        {ForceMode::Acceleration, 10 * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (auto [mode, expected] : cases) {
        World3D w;
        SceneObject* o = MakeBox("Body", {0, 0, 0}, Vec3(1), BodyKind::Dynamic);
        auto* rb = o->GetComponent<Rigidbody>();
        rb->SetMass(2);
        // Gravity is off before the first step, so the body is still at rest when the force is
        // added.
        rb->SetUseGravity(false);
        w.Steps(1);
        rb->AddForce({10, 0, 0}, mode);
        w.Steps(1);
        EXPECT_NEAR(rb->velocity().x, expected, 1e-4f) << int(mode);
        // The step updates the velocity first and moves the body with the new value, so the full
        // expected speed already counts in this step.
        EXPECT_NEAR(o->transform().position().x, expected * 0.02f, 1e-4f) << int(mode);
    }
}

TEST(Physics3DBodies, ConstraintsFreezeAxes) {
    World3D w;
    SceneObject* o = MakeBox("Body", {0, 5, 0}, Vec3(1), BodyKind::Dynamic);
    auto* rb = o->GetComponent<Rigidbody>();
    // The flags combine with |, leaving only x and z free to move.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    w.Steps(1);
    rb->SetVelocity({1, 3, 0});
    // VelocityChange ignores the mass, so an unfrozen body would clearly spin about y.
    rb->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    w.Steps(25);
    EXPECT_FLOAT_EQ(o->transform().position().y, 5);  // gravity and velocity held off
    // 25 steps are half a second, at 1 unit/s.
    EXPECT_NEAR(o->transform().position().x, 0.5f, 0.01f);
    EXPECT_LT(Angle(o->transform().rotation(), IdentityRotation), 0.01f);
}

TEST(Physics3DBodies, GravityOffAndKinematicSwitch) {
    World3D w;
    SceneObject* o = MakeBox("Body", {0, 5, 0}, Vec3(1), BodyKind::Dynamic);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    w.Steps(20);
    EXPECT_FLOAT_EQ(o->transform().position().y, 5);
    // The body has hung still for 20 steps, and turning gravity on must set it moving without any
    // other push.
    rb->SetUseGravity(true);
    w.Steps(20);
    EXPECT_LT(o->transform().position().y, 4.9f);
    // Kinematic: stops, and then follows its transform only.
    rb->SetIsKinematic(true);
    w.Steps(1);
    // Read one step after the switch, so the comparison covers only the time in which the body is
    // kinematic.
    float y = o->transform().position().y;
    w.Steps(20);
    EXPECT_FLOAT_EQ(o->transform().position().y, y);
    rb->SetIsKinematic(false);
    w.Steps(5);
    EXPECT_LT(o->transform().position().y, y);
}

TEST(Physics3DBodies, SettingTransformTeleportsADynamicBodyKeepingVelocity) {
    World3D w;
    SceneObject* o = MakeBox("Body", {0, 0, 0}, Vec3(1), BodyKind::Dynamic);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    w.Steps(1);
    rb->SetVelocity({1, 0, 0});
    w.Steps(1);
    o->transform().SetPosition({10, 0, 0});
    w.Steps(1);
    // The teleport replaces the 0.02 travelled so far, and the next step adds 1 * 0.02 to the new
    // place.
    EXPECT_NEAR(o->transform().position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
    // No step follows, so the body and the transform must both show the new position straight
    // away.
    rb->SetPosition({-3, 0, 0});
    EXPECT_FLOAT_EQ(rb->position().x, -3);
    EXPECT_FLOAT_EQ(o->transform().position().x, -3);
}

TEST(Physics3DBodies, KinematicBodyPushesDynamicOne) {
    World3D w;
    MakeFloor();
    SceneObject* pusher = MakeBox("Pusher", {-2, 0.5f, 0}, Vec3(1), BodyKind::Kinematic);
    SceneObject* box = MakeBox("Box", {0, 0.5f, 0}, Vec3(1), BodyKind::Dynamic);
    for (int i = 0; i < 60; ++i) {
        // The target is built from the transform, which must have reached the previous target by
        // then. Sixty moves of 0.05 carry the pusher from -2 to 1.
        pusher->GetComponent<Rigidbody>()->MovePosition(pusher->transform().position() + Vec3(0.05f, 0, 0));
        w.Steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 1, 1e-4f);
    // The pusher's front face ends at 1.5, so a box lying flat ahead of it has its centre near 2;
    // the limit is a loose one.
    EXPECT_GT(box->transform().position().x, 1.4f);
}

TEST(Physics3DBodies, BodyOnAStaticFloorFallsWhenTheFloorMovesAway) {
    World3D w;
    SceneObject* floor = MakeFloor();
    SceneObject* box = MakeBox("Box", {0, 0.5f, 0}, Vec3(1), BodyKind::Dynamic);
    w.Steps(200);  // asleep by now
    EXPECT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
    // A sleeping body is not moved by gravity, so shifting the floor has to wake the box resting
    // on it.
    floor->transform().SetPosition({0, -10, 0});
    w.Steps(10);
    EXPECT_LT(box->transform().position().y, 0.3f);
}

TEST(Physics3DBodies, CollidersOnChildrenMakeOneCompoundBody) {
    World3D w;
    MakeFloor();
    SceneObject* body = CreateObject("Dumbbell");
    body->transform().SetPosition({0, 3, 0});
    // The parent has a body but no collider of its own; its shape comes entirely from the two
    // child spheres.
    body->AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        SceneObject* end = CreateObject(x < 0 ? "Left" : "Right", &body->transform());
        // The position is relative to the parent, so the spheres start at x = -1 and 1, both at
        // height 3.
        end->transform().SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    w.Steps(200);
    // Rests on both spheres: centre at radius height, level, children follow.
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->transform().Find("Left")->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->transform().Find("Right")->position().y, 0.5f, 0.05f);
    auto* left = body->transform().Find("Left")->sceneObject().GetComponent<SphereCollider>();
    // The collider sits on the child, yet it must report the body found on its parent.
    EXPECT_EQ(left->attachedRigidbody(), body->GetComponent<Rigidbody>());
}
