// Trigger and collision callbacks: every body-kind pair, enabling over an overlap,
// callbacks that destroy or deactivate, compound children and layers.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"

using namespace p3test;

namespace {
// Moves a non-dynamic object by its transform (a dynamic one gets a velocity).
void Drive(SceneObject* o, Vec3 to) {
    // An object with no body, or with a kinematic one, is moved at once. A dynamic body gets the
    // velocity that covers the whole distance in one 0.02 s step, so going from -5 to 0 takes 5 /
    // 0.02 = 250 units a second. The velocity stays on the body, so the caller must zero it after
    // that one step.
    auto* rb = o->GetComponent<Rigidbody>();
    if (rb && !rb->isKinematic())
        rb->SetVelocity((to - o->transform().position()) / 0.02f);
    else
        o->transform().SetPosition(to);
}
}  // namespace

// Runs all 18 combinations of trigger kind, other kind and solid or trigger, each along the same
// path: apart, moved inside, moved out the far side. Both objects record, so each enter and exit
// is expected once from either side.
TEST(Physics3DContacts, TriggersReportAgainstEveryBodyKind) {
    BodyKind kinds[] = {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic};
    for (BodyKind triggerKind : kinds)
        for (BodyKind otherKind : kinds)
            for (bool otherIsTrigger : {false, true}) {
                World3D w;
                // The zone reaches x = -1 and the other box, half a unit wide each way, ends at
                // -4.5, so 3.5 units separate them at the start.
                SceneObject* zone = MakeBox("Zone", {0, 0, 0}, Vec3(2), triggerKind, true);
                SceneObject* other = MakeBox("Other", {-5, 0, 0}, Vec3(1), otherKind, otherIsTrigger);
                // Nothing holds a dynamic body up here, so gravity would pull it away from the
                // planned positions.
                for (auto* o : {zone, other})
                    if (auto* rb = o->GetComponent<Rigidbody>()) rb->SetUseGravity(false);
                zone->AddComponent<ContactRecorder>();
                other->AddComponent<ContactRecorder>();
                std::string what = std::string(KindName(triggerKind)) + " trigger vs " + KindName(otherKind) +
                                   (otherIsTrigger ? " trigger" : " solid");
                w.Steps(2);
                EXPECT_EQ(CountKind("TriggerEnter"), 0) << what;
                Drive(other, {0, 0, 0});  // moved into the zone (the moving side is `other`)
                w.Steps(1);
                // The one step has brought a dynamic body to the centre; left alone, the same
                // velocity would carry it another 5 units on the next step and out of the zone.
                if (auto* rb = other->GetComponent<Rigidbody>(); rb && !rb->isKinematic()) rb->SetVelocity(Vec3(0));
                w.Steps(3);
                EXPECT_EQ(Count("Zone.TriggerEnter:Other"), 1) << what;
                EXPECT_EQ(Count("Other.TriggerEnter:Zone"), 1) << what;
                EXPECT_GE(Count("Zone.TriggerStay:Other"), 2) << what;
                EXPECT_EQ(CountKind("CollisionEnter"), 0) << what;
                Drive(other, {5, 0, 0});
                w.Steps(1);
                if (auto* rb = other->GetComponent<Rigidbody>(); rb && !rb->isKinematic()) rb->SetVelocity(Vec3(0));
                w.Steps(2);
                EXPECT_EQ(Count("Zone.TriggerExit:Other"), 1) << what;
                EXPECT_EQ(Count("Other.TriggerExit:Zone"), 1) << what;
            }
}

// A dynamic A falls on B and must report; the kinematic pairs are placed overlapping and must stay
// silent. The overlap makes sure that a missing report comes from the body kinds, not from a gap
// between the boxes.
TEST(Physics3DContacts, SolidContactsNeedADynamicBody) {
    struct Case {
        BodyKind a, b;
        bool reports;
    } cases[] = {
        {BodyKind::Dynamic, BodyKind::Static, true},    {BodyKind::Dynamic, BodyKind::Kinematic, true},
        {BodyKind::Dynamic, BodyKind::Dynamic, true},   {BodyKind::Kinematic, BodyKind::Static, false},
        {BodyKind::Kinematic, BodyKind::Kinematic, false},
    };
    for (auto [ka, kb, reports] : cases) {
        World3D w;
        SceneObject* a = MakeBox("A", {0, 3, 0}, Vec3(1), ka);
        // B's top is at 0.5 and A's underside starts at 2.5, so a dynamic A falls 2 units before
        // it lands.
        SceneObject* b = MakeBox("B", {0, 0, 0}, Vec3(4, 1, 4), kb);
        if (auto* rb = b->GetComponent<Rigidbody>()) rb->SetUseGravity(false);
        // At 0.9 A's underside is at 0.4, which is 0.1 below B's top. Kinematic bodies do not
        // fall, so without this the pair would never meet.
        if (ka == BodyKind::Kinematic) a->transform().SetPosition({0, 0.9f, 0});  // overlapping
        a->AddComponent<ContactRecorder>();
        b->AddComponent<ContactRecorder>();
        w.Steps(60);
        std::string what = std::string(KindName(ka)) + " vs " + KindName(kb);
        EXPECT_EQ(Count("A.CollisionEnter:B"), reports ? 1 : 0) << what;
        EXPECT_EQ(Count("B.CollisionEnter:A"), reports ? 1 : 0) << what;
        if (!reports) continue;
        auto* rec = a->GetComponent<ContactRecorder>();
        // Fatal on failure, because the next checks read contact 0.
        ASSERT_GT(rec->lastCollision.contactCount(), 0) << what;
        // Normals point from the other towards the receiver: up, for A landing on B.
        EXPECT_GT(rec->lastCollision.GetContact(0).normal.y, 0.9f) << what;
        EXPECT_EQ(&rec->lastCollision.sceneObject(), b) << what;
        EXPECT_GT(rec->lastCollision.relativeVelocity.y, 1.0f) << what;  // B rushes up at A
        // Lift A off: the contact ends.
        a->GetComponent<Rigidbody>()->SetPosition({0, 20, 0});
        // With no gravity and no leftover speed A stays where it was put, well clear of B, for the
        // two steps.
        a->GetComponent<Rigidbody>()->SetUseGravity(false);
        a->GetComponent<Rigidbody>()->SetVelocity(Vec3(0));
        w.Steps(2);
        EXPECT_EQ(Count("A.CollisionExit:B"), 1) << what;
        EXPECT_EQ(Count("B.CollisionExit:A"), 1) << what;
    }
}

TEST(Physics3DContacts, EachCollisionCarriesOnlyItsOwnContacts) {
    // Three boxes land on one floor in the same step: every report the floor hears
    // names one box, and all its points lie under that box.
    struct Landings : Component {
        std::vector<std::string> bad;
        int heard = 0;
        void OnCollisionEnter(const Collision& c) override {
            ++heard;
            float x = c.transform().position().x;
            if (c.contactCount() == 0) bad.push_back(c.collider->name() + ": no points");
            // A box reaches 0.5 from its centre, so 0.6 leaves 0.1 of slack, while the nearest
            // neighbour's points are at least 2.5 away.
            for (int i = 0; i < c.contactCount(); ++i)
                if (std::fabs(c.GetContact(i).point.x - x) > 0.6f)
                    bad.push_back(c.collider->name() + ": a far point");
        }
    };
    World3D w;
    auto* floor = MakeFloor()->AddComponent<Landings>();
    for (int i = 0; i < 3; ++i)
        MakeBox("Box" + std::to_string(i), {float(i) * 3 - 3, 1, 0}, Vec3(1), BodyKind::Dynamic);
    w.Steps(60);
    EXPECT_EQ(floor->heard, 3);
    // front() runs only when the check fails, and then bad has an entry.
    EXPECT_TRUE(floor->bad.empty()) << floor->bad.front();
}

TEST(Physics3DContacts, TriggerSwitchedOnOverABodyReportsEnterNextStep) {
    for (bool viaEnable : {true, false}) {
        World3D w;
        SceneObject* zone = MakeBox("Zone", {0, 0, 0}, Vec3(3), BodyKind::Static, true);
        // Centred in the zone from the start, so only switching the zone on can cause an enter.
        MakeBox("Other", {0, 0, 0}, Vec3(1), BodyKind::Kinematic);
        zone->AddComponent<ContactRecorder>();
        auto* box = zone->GetComponent<BoxCollider>();
        if (viaEnable)
            box->SetEnabled(false);
        else
            zone->SetActive(false);
        w.Steps(3);
        EXPECT_EQ(CountKind("TriggerEnter"), 0);
        if (viaEnable)
            box->SetEnabled(true);
        else
            zone->SetActive(true);
        w.Steps(1);
        EXPECT_EQ(Count("Zone.TriggerEnter:Other"), 1) << (viaEnable ? "enabled" : "activated");
        // Switched off while inside: no exit, and a fresh enter when back on.
        box->SetEnabled(false);
        w.Steps(2);
        EXPECT_EQ(CountKind("TriggerExit"), 0);
        box->SetEnabled(true);
        w.Steps(1);
        // The journal is not cleared between the two rounds, so 2 means one enter from the first
        // switch-on and one from this.
        EXPECT_EQ(Count("Zone.TriggerEnter:Other"), 2);
    }
}

namespace {
// On a trigger enter: destroys, deactivates or disables the other collider, or itself.
class Reactor : public Component {
public:
    std::string action;
    void OnTriggerEnter(Collider& other) override {
        // Journalled before the action, while both objects still exist to give their names.
        Journal().push_back(name() + ".React:" + other.name());
        if (action == "destroy other") DestroyNow(&other.sceneObject());
        if (action == "deactivate other") other.sceneObject().SetActive(false);
        if (action == "disable other collider") other.SetEnabled(false);
        if (action == "destroy self") DestroyNow(&sceneObject());
        if (action == "deactivate self") sceneObject().SetActive(false);
        if (action == "spawn") {
            // Spawned right on the overlap, with a recorder of its own, so its later contacts show
            // in the journal.
            SceneObject* o = MakeBox("Spawned", transform().position(), Vec3(1), BodyKind::Kinematic, true);
            o->AddComponent<ContactRecorder>();
        }
    }
};
}  // namespace

// Each action runs from the zone's first receiver. Whatever it does, its React line must be the
// last one in the journal, even after the steps that follow.
TEST(Physics3DContacts, CallbacksThatDestroyOrDeactivateStopAtOnce) {
    const char* actions[] = {"destroy other", "deactivate other", "disable other collider", "destroy self",
                             "deactivate self"};
    for (const char* action : actions) {
        World3D w;
        SceneObject* zone = MakeBox("Zone", {0, 0, 0}, Vec3(2), BodyKind::Static, true);
        zone->AddComponent<Reactor>()->action = action;
        zone->AddComponent<ContactRecorder>();  // after the reactor: must not hear of it
        SceneObject* a = MakeBox("A", {5, 0, 0}, Vec3(1), BodyKind::Kinematic);
        a->AddComponent<ContactRecorder>();
        w.Steps(1);
        a->transform().SetPosition({0, 0, 0});
        w.Steps(3);
        EXPECT_EQ(Count("Zone.React:A"), 1) << action;
        // Nothing after the reaction: not the zone's later receivers, not the other
        // side (which may have heard first), no stay and no exit.
        ASSERT_FALSE(Journal().empty()) << action;
        EXPECT_EQ(Journal().back(), "Zone.React:A") << action;
        EXPECT_EQ(Count("Zone.TriggerEnter:A"), 0) << action;
        EXPECT_EQ(CountKind("TriggerStay"), 0) << action;
        EXPECT_EQ(CountKind("TriggerExit"), 0) << action;
    }
}

TEST(Physics3DContacts, CollidersCreatedInACallbackJoinTheNextStep) {
    World3D w;
    SceneObject* zone = MakeBox("Zone", {0, 0, 0}, Vec3(2), BodyKind::Static, true);
    zone->AddComponent<Reactor>()->action = "spawn";
    SceneObject* a = MakeBox("A", {5, 0, 0}, Vec3(1), BodyKind::Kinematic);
    w.Steps(1);
    a->transform().SetPosition({0, 0, 0});
    w.Steps(1);
    EXPECT_EQ(Count("Zone.React:A"), 1);
    EXPECT_EQ(CountKind("TriggerEnter"), 0);  // nothing from the spawned trigger yet
    // One step exactly: Spawned entering the zone makes the reactor spawn again, and a second
    // object of that name would add to these counts later.
    w.Steps(1);
    EXPECT_EQ(Count("Spawned.TriggerEnter:A"), 1);
    EXPECT_EQ(Count("Spawned.TriggerEnter:Zone"), 1);
}

TEST(Physics3DContacts, ChildCollidersReportToTheirObjectAndTheBody) {
    World3D w;
    SceneObject* body = CreateObject("Body");
    body->transform().SetPosition({-5, 0, 0});
    auto* rb = body->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    body->AddComponent<ContactRecorder>();
    SceneObject* hand = CreateObject("Hand", &body->transform());
    hand->transform().SetLocalPosition({2, 0, 0});
    // The only collider under Body: its centre goes from -5 + 2 = -3 to -2 + 2 = 0, inside the
    // zone, while Body's own origin stops at -2, outside it.
    hand->AddComponent<SphereCollider>()->SetRadius(0.25f);
    hand->AddComponent<ContactRecorder>();
    SceneObject* zone = MakeBox("Zone", {0, 0, 0}, Vec3(1), BodyKind::Static, true);
    w.Steps(1);
    body->transform().SetPosition({-2, 0, 0});  // the hand (not the body) reaches the zone
    w.Steps(2);
    EXPECT_EQ(Count("Hand.TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count("Body.TriggerEnter:Zone"), 1);
    EXPECT_EQ(hand->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
    (void)zone;
}

TEST(Physics3DContacts, IgnoredLayersNeitherTouchNorReport) {
    for (bool ignore : {false, true}) {
        World3D w;
        Physics::IgnoreLayerCollision(3, 4, ignore);
        SceneObject* floor = MakeFloor();
        floor->layer = 3;
        SceneObject* box = MakeBox("Box", {0, 2, 0}, Vec3(1), BodyKind::Dynamic);
        box->layer = 4;
        // The zone spans y 0.5 to 1.5, on the falling box's way. A box that lands comes to rest
        // spanning 0 to 1, still partly inside it.
        SceneObject* zone = MakeBox("Zone", {0, 1, 0}, Vec3(1), BodyKind::Static, true);
        zone->layer = 3;
        box->AddComponent<ContactRecorder>();
        w.Steps(60);
        EXPECT_EQ(Count("Box.TriggerEnter:Zone"), ignore ? 0 : 1) << ignore;
        EXPECT_EQ(Count("Box.CollisionEnter:Floor"), ignore ? 0 : 1) << ignore;
        // Falling through takes the centre below -1, the floor's underside; landing leaves it half
        // a box above the floor's top at 0.
        if (ignore)
            EXPECT_LT(box->transform().position().y, -1);
        else
            EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
    }
}
