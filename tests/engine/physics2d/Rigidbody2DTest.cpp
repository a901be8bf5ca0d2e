/*
 * Drives 2D rigid bodies through short simulations and compares where they end up, how fast they
 * move and what they touched with values worked out by hand. A World comes into being before the
 * objects of a test or case, and time passes only through its Steps call, 50 steps making one
 * second. Calls made between steps therefore fall into two groups: those checked at once, such as
 * impulses and direct velocities, and those that need a step to show, such as MovePosition or a
 * moved transform. Several tests run a table of cases, building a new World for each case so that
 * no body carries state into the next.
 */
#include <cmath>

#include "Physics2DTestSupport.h"

using namespace p2test;

namespace {

TEST(Rigidbody2D, FallingBodiesLandAndRest) {
    struct Case {
        const char* what;
        // This is the distance from the origin down to the lowest point of the shape. The offset
        // box has its centre at -0.5 and its underside at -1, so its origin rests at 1; the
        // rounded box adds its edge radius, 0.5 + 0.1 = 0.6.
        float restY;  // where the object's origin ends up above a floor at y = 0
        void (*make)(SceneObject*);
    } cases[] = {
        {"box 1x1", 0.5f, [](SceneObject* o) { o->AddComponent<BoxCollider2D>(); }},
        {"circle r 0.5", 0.5f, [](SceneObject* o) { o->AddComponent<CircleCollider2D>(); }},
        {"capsule 0.5x1", 0.5f, [](SceneObject* o) { o->AddComponent<CapsuleCollider2D>(); }},
        {"horizontal capsule 2x0.5", 0.25f,
         [](SceneObject* o) {
             auto* c = o->AddComponent<CapsuleCollider2D>();
             c->SetDirection(CapsuleDirection2D::Horizontal);
             // Lying on its long side, the capsule is 0.5 high, so its centre rests at 0.25.
             c->SetSize({2, 0.5f});
         }},
        {"box scaled by 2", 1.0f,
         [](SceneObject* o) {
             o->transform().SetLocalScale({2, 2, 1});
             o->AddComponent<BoxCollider2D>();
         }},
        {"box with offset", 1.0f,
         [](SceneObject* o) { o->AddComponent<BoxCollider2D>()->SetOffset({0, -0.5f}); }},
        {"concave L polygon", 1.0f,
         [](SceneObject* o) {
             // The lowest corners are at y = -1, which puts the origin 1 above the floor. The
             // notch at the upper right makes the outline concave.
             o->AddComponent<PolygonCollider2D>()->SetPoints({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
         }},
        {"rounded box", 0.6f,
         [](SceneObject* o) { o->AddComponent<BoxCollider2D>()->SetEdgeRadius(0.1f); }},
    };
    for (const auto& c : cases) {
        World w;
        MakeFloor();
        SceneObject* o = CreateObject("Body");
        // The z of 5 plays no part in the 2D simulation; it is there to show that writing the pose
        // back leaves depth alone.
        o->transform().SetPosition({0, 3, 5});
        auto* rb = o->AddComponent<Rigidbody2D>();
        // The body exists before its collider here, so the collider has to join a body that is
        // already present.
        c.make(o);
        // Four seconds: the longest fall, from 3 to 0.25, takes about 0.75 s, and the rest is time
        // to settle and fall asleep.
        w.Steps(200);
        Vec3 p = o->transform().position();
        EXPECT_NEAR(p.y, c.restY, 0.03f) << c.what;
        EXPECT_NEAR(p.x, 0, 0.01f) << c.what;
        EXPECT_EQ(p.z, 5) << c.what << ": z is kept";
        EXPECT_LT(glm::length(rb->velocity()), 0.05f) << c.what;
        EXPECT_TRUE(rb->IsSleeping()) << c.what << ": at rest it sleeps";
        EXPECT_NEAR(rb->position().y, p.y, 1e-6f) << c.what << ": body and transform agree";
    }
}

TEST(Rigidbody2D, LandsOnAnEdgeFloor) {
    World w;
    SceneObject* floor = CreateObject("Floor");
    // The middle point splits the floor into two segments. The box spans x from -0.2 to 0.8 and so
    // lands across the joint at x = 0.
    floor->AddComponent<EdgeCollider2D>()->SetPoints({{-10, 0}, {0, 0}, {10, 0}});
    SceneObject* o = MakeBox("Box", Kind::Dynamic, {0.3f, 2});
    w.Steps(150);
    EXPECT_NEAR(Pos2(o).y, 0.5f, 0.03f);
    EXPECT_TRUE(Events(o).Heard("CollisionEnter:Floor"));
}

TEST(Rigidbody2D, VelocityForcesAndMass) {
    struct Case {
        const char* what;
        float mass;
        void (*act)(Rigidbody2D&);
        // With 0 steps the result is read straight after the call, so the call itself must change
        // the velocity. The force cases need a step: 10 * 0.02 s / 1 kg gives 0.2, and the same
        // 0.2 after five steps shows that the force acted only once.
        int steps;
        Vec2 velocity;
        // Only the direction of spin is compared. A push of (1, 0) applied 0.5 above the centre
        // has a torque of 0 * 0 - 0.5 * 1 = -0.5, hence the clockwise -1.
        float angularSign;  // expected sign of the angular velocity, 0 for none
    } cases[] = {
        {"impulse changes velocity by impulse / mass at once", 2,
         [](Rigidbody2D& rb) { rb.AddForce({2, 4}, ForceMode2D::Impulse); }, 0, {1, 2}, 0},
        {"a force acts over one step", 1, [](Rigidbody2D& rb) { rb.AddForce({10, 0}); }, 1, {0.2f, 0}, 0},
        {"a force is spent after one step", 1, [](Rigidbody2D& rb) { rb.AddForce({10, 0}); }, 5, {0.2f, 0}, 0},
        {"velocity set directly", 5, [](Rigidbody2D& rb) { rb.SetVelocity({3, -1}); }, 0, {3, -1}, 0},
        {"velocity set directly is kept without gravity", 5, [](Rigidbody2D& rb) { rb.SetVelocity({3, -1}); },
         10, {3, -1}, 0},
        {"impulse above the centre turns the body clockwise", 1,
         [](Rigidbody2D& rb) { rb.AddForceAtPosition({1, 0}, rb.position() + Vec2(0, 0.5f), ForceMode2D::Impulse); },
         0, {1, 0}, -1},
        {"torque impulse turns counter-clockwise", 1, [](Rigidbody2D& rb) { rb.AddTorque(1, ForceMode2D::Impulse); },
         0, {0, 0}, 1},
        {"angular velocity in degrees per second", 1, [](Rigidbody2D& rb) { rb.SetAngularVelocity(90); }, 0,
         {0, 0}, 1},
    };
    for (const auto& c : cases) {
        World w;
        // Without gravity the velocity comes from the tested call alone, even in the cases that
        // run several steps.
        Physics2D::SetGravity({0, 0});
        SceneObject* o = MakeBox("Body", Kind::Dynamic, {0, 0});
        auto* rb = o->GetComponent<Rigidbody2D>();
        // The mass has to be set before the call under test, since an impulse is divided by the
        // mass of that moment: {2, 4} on 2 kg gives {1, 2}.
        rb->SetMass(c.mass);
        rb->SetAngularDrag(0);
        c.act(*rb);
        w.Steps(c.steps);
        EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-4f) << c.what;
        EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-4f) << c.what;
        if (c.angularSign == 0) {
            EXPECT_NEAR(rb->angularVelocity(), 0, 1e-3f) << c.what;
        } else {
            // The product is positive only when both signs agree, so one check serves both
            // directions of turn.
            EXPECT_GT(rb->angularVelocity() * c.angularSign, 0) << c.what;
        }
    }
    World w;
    Physics2D::SetGravity({0, 0});
    auto* rb = MakeBox("Spinner", Kind::Dynamic, {0, 0})->GetComponent<Rigidbody2D>();
    // Drag would slow the spin and leave it short of the 90 degrees expected after one second.
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(90);
    w.Steps(50);  // one second
    EXPECT_NEAR(rb->rotation(), 90, 0.01f);
    EXPECT_NEAR(rb->transform().eulerAngles().z, 90, 0.01f) << "the turn is written back about Z";
}

TEST(Rigidbody2D, GravityScaleAndDrag) {
    struct Case {
        const char* what;
        float gravityScale, drag;
        // Without drag this is half of g times t squared, 0.5 * 9.81 * 1 = 4.9. With drag 5 the
        // speed levels off near 9.81 / 5 = 1.96, and the fall comes to about 1.5.
        float fallAfterOneSecond;  // how far it fell, roughly
    } cases[] = {
        {"no gravity", 0, 0, 0},
        {"normal gravity", 1, 0, 4.9f},
        {"double gravity", 2, 0, 9.8f},
        {"drag slows the fall", 1, 5, 1.5f},
    };
    for (const auto& c : cases) {
        World w;
        // Starting at 100 with no floor, the body has nothing to hit during the second it falls.
        SceneObject* o = MakeBox("Body", Kind::Dynamic, {0, 100});
        auto* rb = o->GetComponent<Rigidbody2D>();
        rb->SetGravityScale(c.gravityScale);
        rb->SetDrag(c.drag);
        w.Steps(50);
        // The margin grows with the distance, yet the cases stay apart: normal gravity accepts
        // about 3.6 to 6.2, double gravity about 7.5 to 12.1.
        EXPECT_NEAR(100 - Pos2(o).y, c.fallAfterOneSecond, 0.3f + c.fallAfterOneSecond * 0.2f) << c.what;
    }
}

TEST(Rigidbody2D, BodyTypeChangesAtRunTime) {
    World w;
    SceneObject* o = MakeBox("Ball", Kind::Dynamic, {0, 10});
    auto* rb = o->GetComponent<Rigidbody2D>();
    w.Steps(20);
    // The height is kept from the middle of a fall, when the body has speed to lose on the switch
    // to kinematic.
    float y = Pos2(o).y;
    ASSERT_LT(y, 9.5f);

    rb->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), Vec2(0)) << "switched to kinematic it hangs where it is";
    w.Steps(20);
    EXPECT_EQ(Pos2(o).y, y);

    rb->SetIsKinematic(false);
    // Clearing the velocity makes the next check depend on the impulse alone: 6 on a mass of 1
    // must read 6.
    rb->SetVelocity({0, 0});
    rb->AddForce({0, 6}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().y, 6, 1e-5f) << "dynamic again, its mass is back";
    w.Steps(100);  // 6 up against 9.81 down: back below after 1.22 s
    EXPECT_LT(Pos2(o).y, y) << "and gravity acts again";

    rb->SetBodyType(RigidbodyType2D::Static);
    // Taken after the switch and while the body was falling, so leftover motion would show up as a
    // difference.
    float yStatic = Pos2(o).y;
    rb->SetVelocity({5, 5});
    w.Steps(10);
    EXPECT_EQ(Pos2(o).y, yStatic) << "a static body does not move";
}

TEST(Rigidbody2D, KinematicMovePositionArrivesAndPushes) {
    World w;
    Physics2D::SetGravity({0, 0});
    SceneObject* pusher = MakeBox("Pusher", Kind::Kinematic, {0, 0});
    SceneObject* crate = MakeBox("Crate", Kind::Dynamic, {1.5f, 0});
    auto* rb = pusher->GetComponent<Rigidbody2D>();
    // The unit boxes start with a gap of 1.5 - 1 = 0.5, so this first move covers half of it and
    // touches nothing.
    rb->MovePosition({0.25f, 0});
    w.Steps(1);
    // An exact comparison works because 0.25 and its multiples up to 10 have exact float values.
    EXPECT_EQ(Pos2(pusher), Vec2(0.25f, 0)) << "lands exactly on the target";
    EXPECT_EQ(rb->velocity(), Vec2(0)) << "and does not keep moving";
    for (int i = 2; i <= 40; ++i) {
        // A target lasts for one step, after which the body stands still, so each step is given a
        // new one.
        rb->MovePosition({0.25f * float(i), 0});
        w.Steps(1);
    }
    EXPECT_EQ(Pos2(pusher).x, 10);
    // With the pusher at 10 the crate's centre belongs at 11 or beyond; the 0.1 leaves room for
    // slight overlap between the shapes.
    EXPECT_GT(Pos2(crate).x, 10.9f) << "the crate was pushed ahead";
    EXPECT_TRUE(Events(crate).Heard("CollisionEnter:Pusher"));

    rb->MoveRotation(45);
    w.Steps(1);
    EXPECT_NEAR(rb->rotation(), 45, 1e-3f);
}

TEST(Rigidbody2D, FreezeConstraints) {
    World w;
    Physics2D::SetGravity({0, 0});
    SceneObject* a = MakeBox("FrozenX", Kind::Dynamic, {0, 0});
    SceneObject* b = MakeBox("FrozenRotation", Kind::Dynamic, {5, 0});
    auto* ra = a->GetComponent<Rigidbody2D>();
    auto* rbb = b->GetComponent<Rigidbody2D>();
    ra->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    rbb->SetFreezeRotation(true);
    ra->AddForce({5, 5}, ForceMode2D::Impulse);
    rbb->AddTorque(10, ForceMode2D::Impulse);
    // Pushing up at 0.5 right of the centre would also turn a free body. With rotation frozen only
    // the lift remains, 5 units/s for half a second, or 2.5.
    rbb->AddForceAtPosition({0, 5}, rbb->position() + Vec2(0.5f, 0), ForceMode2D::Impulse);
    w.Steps(25);
    EXPECT_EQ(Pos2(a).x, 0) << "frozen in x";
    EXPECT_GT(Pos2(a).y, 2) << "free in y";
    EXPECT_EQ(rbb->rotation(), 0) << "frozen rotation";
    EXPECT_GT(Pos2(b).y, 2) << "the off-centre push still moves it";
}

TEST(Rigidbody2D, TransformIsTheSourceForStaticAndKinematicBodies) {
    struct Case {
        const char* what;
        Kind kind;
    } cases[] = {{"collider only", Kind::Collider}, {"static body", Kind::StaticBody}, {"kinematic", Kind::Kinematic}};
    for (const auto& c : cases) {
        World cw;
        Physics2D::SetGravity({0, 0});
        SceneObject* parent = CreateObject("Carrier");
        SceneObject* o = MakeBox("Block", c.kind, {0, 0});
        o->transform().SetParent(&parent->transform());
        // This step puts the collider into the simulation at the origin, so the later check at {0,
        // 0} can detect a shape left at the old place.
        cw.Steps(1);
        // Moved by a parent that is no physics object at all, then turned and scaled.
        parent->transform().SetPosition({4, 1, 0});
        o->transform().SetLocalEulerAngles({0, 0, 90});
        o->transform().SetLocalScale({1, 3, 1});
        cw.Steps(1);
        EXPECT_EQ(Physics2D::OverlapPoint({4, 1}), o->GetComponent<Collider2D>()) << c.what;
        // Turned and scaled, the box reaches from x = 2.5 to 5.5. With the scale or the turn
        // missing it would end at 4.5, and this point would lie outside.
        EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 1}), o->GetComponent<Collider2D>())
            << c.what << ": the box is 3 long and turned onto x";
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << c.what << ": nothing left behind";
        EXPECT_EQ(Pos2(o), Vec2(4, 1)) << c.what << ": the step does not move it";
    }
}

TEST(Rigidbody2D, SettingADynamicTransformTeleportsIt) {
    World w;
    Physics2D::SetGravity({0, 0});
    SceneObject* o = MakeBox("Ball", Kind::Dynamic, {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetVelocity({1, 0});
    w.Steps(5);
    MoveTo(o, {10, 10});
    w.Steps(1);
    // The step starts from the new place and adds 1 * 0.02 to it, giving 10.02.
    EXPECT_NEAR(Pos2(o).x, 10.02f, 1e-4f) << "teleported, and it keeps its velocity";
    EXPECT_EQ(Pos2(o).y, 10);
    rb->SetPosition({-3, 2});
    EXPECT_EQ(Pos2(o), Vec2(-3, 2)) << "Rigidbody2D::SetPosition moves the transform at once";
}

TEST(Rigidbody2D, SettingOnePartOfThePoseKeepsTheOtherAsTheTransformHasIt) {
    // A body whose transform was moved (or turned) since the last step, then turned
    // (or moved) through the body: it ends where the transform says, not where the
    // body last was.
    for (Kind kind : {Kind::Kinematic, Kind::Dynamic}) {
        World w;
        Physics2D::SetGravity({0, 0});
        SceneObject* o = MakeBox("Head", kind, {0, 0});
        auto* rb = o->GetComponent<Rigidbody2D>();
        w.Steps(1);
        // The transform is now ahead of the body, which still has the pose of the last step.
        // SetRotation must take in this position rather than write the old one back.
        o->transform().SetPosition({3, 2, 0});
        rb->SetRotation(30);
        w.Steps(1);
        EXPECT_NEAR(Pos2(o).x, 3, 1e-4f) << "moved, then turned";
        EXPECT_NEAR(Pos2(o).y, 2, 1e-4f);
        EXPECT_EQ(Physics2D::OverlapPoint({3, 2}), o->GetComponent<Collider2D>());
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "nothing left behind";

        // The same in the other order: the pending turn has to survive a position set through the
        // body.
        o->transform().SetEulerAngles({0, 0, 90});
        rb->SetPosition({-2, 1});
        w.Steps(1);
        EXPECT_NEAR(rb->rotation(), 90, 1e-3f) << "turned, then moved";
        EXPECT_NEAR(Pos2(o).x, -2, 1e-4f);
    }
}

TEST(Rigidbody2D, SleepsAndWakes) {
    World w;
    SceneObject* o = MakeBox("Box", Kind::Dynamic, {0, 5});
    auto* rb = o->GetComponent<Rigidbody2D>();
    // The body is put to sleep in mid-air, where gravity would move it at once if it were still
    // being simulated.
    rb->Sleep();
    w.Steps(10);
    EXPECT_EQ(Pos2(o).y, 5) << "a sleeping body does not fall";
    rb->WakeUp();
    w.Steps(10);
    EXPECT_LT(Pos2(o).y, 5);
}

TEST(Rigidbody2D, SimulatedOffStopsMotionAndContacts) {
    World w;
    MakeFloor();
    SceneObject* o = MakeBox("Box", Kind::Dynamic, {0, 0.5f});
    w.Steps(5);
    // The contact has to exist first, or switching the simulation off would have none to end.
    ASSERT_TRUE(Events(o).Heard("CollisionEnter:Floor"));
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetSimulated(false);
    // The move happens while the body is out of the simulation, and it must resume from this place
    // when switched on again.
    MoveTo(o, {0, 5});
    w.Steps(10);
    EXPECT_EQ(Pos2(o).y, 5) << "not simulated: no gravity";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr) << "and no collider in the world";
    rb->SetSimulated(true);
    w.Steps(10);
    EXPECT_LT(Pos2(o).y, 5);
}

}  // namespace
