/*
 * Checks which pairs of colliders report contacts, in which step, and with what data. Each test
 * builds a World, places objects, moves them or switches parts on and off, and advances with
 * Steps, since reports arrive during a step. The results are read from the contact log on each
 * object, or from a shared journal where callbacks may destroy the objects that were listening.
 * The scenes with objects turn gravity off, so that contacts come from the test's own moves and
 * velocities.
 */
#include <algorithm>
#include <functional>
#include <random>

#include "Physics2DTestSupport.h"

using namespace p2test;

namespace {

// Crossing this list with itself gives 16 ordered pairs, so each kind is met on either side of a
// contact.
constexpr Kind kKinds[] = {Kind::Collider, Kind::StaticBody, Kind::Kinematic, Kind::Dynamic};

TEST(Contacts2D, TriggersReportAgainstEveryBodyKind) {
    // A trigger meets a solid collider of every kind, whichever of the two is moved
    // by its transform: enter once on both sides, stay while inside, exit once.
    for (Kind triggerKind : kKinds)
        for (Kind otherKind : kKinds)
            for (bool moveTrigger : {false, true}) {
                std::string what = std::string("trigger ") + KindName(triggerKind) + " vs " + KindName(otherKind) +
                                   (moveTrigger ? ", trigger moved" : ", other moved");
                World w;
                Physics2D::SetGravity({0, 0});
                SceneObject* t = MakeBox("Trigger", triggerKind, {0, 0}, {1, 1}, true);
                SceneObject* o = MakeBox("Other", otherKind, {3, 0});
                SceneObject* mover = moveTrigger ? t : o;
                // Remembered so that the same object can later be sent back out of the overlap,
                // whichever of the two it is.
                Vec2 home = Pos2(mover);
                w.Steps(2);
                EXPECT_TRUE(Events(t).events.empty()) << what;

                // Both branches leave the centres 0.5 apart in x and 0.2 in y: the trigger goes to
                // 2.5 beside the other at 3, or the other goes to 0.5 beside the trigger at 0.
                MoveTo(mover, moveTrigger ? Vec2(2.5f, 0.2f) : Vec2(0.5f, 0.2f));
                w.Steps(1);
                // The whole list is compared, not just a count, so a stay reported in the same
                // step as the enter would fail here.
                EXPECT_EQ(Events(t).events, std::vector<std::string>{"TriggerEnter:Other"}) << what;
                EXPECT_EQ(Events(o).events, std::vector<std::string>{"TriggerEnter:Trigger"}) << what;
                EXPECT_TRUE(t->GetComponent<Collider2D>()->IsTouching(*o->GetComponent<Collider2D>())) << what;

                w.Steps(3);
                // Three further steps give three stays; the step that reported the enter adds
                // none.
                EXPECT_EQ(Events(t).Count("TriggerStay:Other"), 3) << what;
                EXPECT_EQ(Events(o).Count("TriggerStay:Trigger"), 3) << what;

                MoveTo(mover, home);
                // The first step reports the exit, and the second shows that it is not repeated.
                w.Steps(2);
                EXPECT_EQ(Events(t).Count("TriggerExit:Other"), 1) << what;
                EXPECT_EQ(Events(o).Count("TriggerExit:Trigger"), 1) << what;
                // One enter, three stays and one exit make five.
                EXPECT_EQ(Events(t).events.size(), 5u) << what << ": nothing else was reported";
                EXPECT_EQ(Events(t).Count("Collision"), 0) << what << ": a trigger never collides";
            }
}

TEST(Contacts2D, ManyMovingTriggersTouchExactlyWhatTheyOverlap) {
    // Kinematic trigger circles of mixed sizes wander over static boxes, a long floor,
    // static triggers and kinematic solids: after every step each circle touches
    // exactly the colliders an overlap query at its place finds.
    World w;
    Physics2D::SetGravity({0, 0});
    // The fixed seed makes a failure repeatable from run to run with the same standard library.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-12, 12), y(-1, 8), size(0.2f, 1.5f), step(-0.3f, 0.3f);
    MakeFloor(200);
    for (int i = 0; i < 40; ++i)
        MakeBox("Box" + std::to_string(i), Kind::Collider, {x(rng), y(rng)}, {size(rng), size(rng)});
    for (int i = 0; i < 6; ++i)
        MakeBox("Zone" + std::to_string(i), Kind::Collider, {x(rng), y(rng)}, {size(rng) * 3, size(rng)}, true);
    std::vector<SceneObject*> movers;
    // The first 30 movers are triggers and the last 10 are solid. The solid ones are there to be
    // touched; only the triggers are checked below.
    for (int i = 0; i < 40; ++i)
        movers.push_back(
            MakeCircle("Mover" + std::to_string(i), Kind::Kinematic, {x(rng), y(rng)}, size(rng) / 2, i < 30));
    for (int s = 0; s < 30; ++s) {
        // All movers are placed before the single step, so contacts are judged on their final
        // positions and not on a half-moved scene.
        for (SceneObject* m : movers) MoveTo(m, Pos2(m) + Vec2(step(rng), step(rng)));
        w.Steps(1);
        for (int i = 0; i < 30; ++i) {
            auto* self = movers[size_t(i)]->GetComponent<CircleCollider2D>();
            std::vector<std::string> expected, touching;
            // The query runs at the mover's own place and radius, so it finds the mover as well,
            // which has to be left out of the expected list.
            for (Collider2D* c : Physics2D::OverlapCircleAll(Pos2(movers[size_t(i)]), self->radius()))
                if (c != self) expected.push_back(c->name());
            for (Collider2D* c : FindObjectsOfType<Collider2D>())
                if (c != self && self->IsTouching(*c)) touching.push_back(c->name());
            // The two searches need not list colliders in the same order, so the names are sorted
            // before they are compared. The boxes, zones and movers carry their index in the name,
            // which keeps them distinct.
            std::sort(expected.begin(), expected.end());
            std::sort(touching.begin(), touching.end());
            EXPECT_EQ(touching, expected) << movers[size_t(i)]->name << " after step " << s;
        }
    }
}

TEST(Contacts2D, SolidContactsReportWhenADynamicBodyTakesPart) {
    for (Kind a : kKinds)
        for (Kind b : kKinds) {
            std::string what = std::string(KindName(a)) + " vs " + KindName(b);
            // Two solids report only if at least one is dynamic. Kinematic against static, or
            // kinematic against kinematic, overlaps in silence.
            bool expected = a == Kind::Dynamic || b == Kind::Dynamic;
            World w;
            Physics2D::SetGravity({0, 0});
            SceneObject* oa = MakeBox("A", a, {0, 0});
            SceneObject* ob = MakeBox("B", b, {3, 0});
            w.Steps(1);
            // The boxes start apart and are then put into a slight overlap, so the contact begins
            // after the first step for every pair of kinds.
            MoveTo(ob, {0.9f, 0});
            w.Steps(3);
            EXPECT_EQ(Events(oa).Heard("CollisionEnter:B"), expected) << what;
            EXPECT_EQ(Events(ob).Heard("CollisionEnter:A"), expected) << what;
            EXPECT_EQ(Events(oa).Count("Trigger"), 0) << what;
            MoveTo(ob, {10, 0});
            w.Steps(2);
            // A pair that never reported an enter must not report an exit either, so the silent
            // kinds expect zero.
            EXPECT_EQ(Events(oa).Count("CollisionExit:B"), expected ? 1 : 0) << what;
            EXPECT_EQ(Events(ob).Count("CollisionExit:A"), expected ? 1 : 0) << what;
        }
}

TEST(Contacts2D, CollisionCarriesPointsNormalAndRelativeVelocity) {
    World w;
    Physics2D::SetGravity({0, 0});
    SceneObject* wall = MakeBox("Wall", Kind::Collider, {0, 0}, {1, 4});
    wall->tag = "Wall";
    SceneObject* ball = MakeCircle("Ball", Kind::Dynamic, {3, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({-5, 0});
    // Stops at the step of impact, so that lastCollision still holds the enter and not a later
    // report. The limit of 50 steps ends the loop if the ball never arrives, and the assert below
    // then fails before any collision data is read.
    for (int i = 0; i < 50 && !Events(ball).Heard("CollisionEnter"); ++i) w.Steps(1);
    ASSERT_EQ(Events(ball).Count("CollisionEnter:Wall"), 1);

    const Collision2D& seenByBall = Events(ball).lastCollision;
    EXPECT_EQ(seenByBall.collider.Get(), wall->GetComponent<Collider2D>()) << "collider is the other side's";
    EXPECT_EQ(seenByBall.otherCollider.Get(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.rigidbody.Get(), nullptr) << "the wall has no body";
    EXPECT_EQ(seenByBall.otherRigidbody.Get(), ball->GetComponent<Rigidbody2D>());
    ASSERT_NE(seenByBall.sceneObject(), nullptr);
    EXPECT_EQ(seenByBall.sceneObject()->tag, "Wall");
    EXPECT_EQ(seenByBall.transform(), &wall->transform());
    ASSERT_GE(seenByBall.contactCount, 1);
    // The normal points from the other side towards the receiver. The ball is to the right of the
    // wall and so sees +1 in x, while the wall sees -1 for the same contact.
    EXPECT_NEAR(seenByBall.GetContact(0).normal.x, 1, 1e-4f) << "from the wall towards the ball";
    EXPECT_NEAR(seenByBall.GetContact(0).point.x, 0.5f, 0.05f);
    // The other side's velocity minus the receiver's is 0 - (-5) = 5 for the ball, and -5 - 0 = -5
    // for the wall. The value is taken before the impact changes the ball's velocity.
    EXPECT_NEAR(seenByBall.relativeVelocity.x, 5, 1e-3f) << "the wall's velocity minus the ball's, before impact";

    const Collision2D& seenByWall = Events(wall).lastCollision;
    EXPECT_EQ(seenByWall.collider.Get(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByWall.rigidbody.Get(), ball->GetComponent<Rigidbody2D>());
    ASSERT_GE(seenByWall.contactCount, 1);
    EXPECT_NEAR(seenByWall.GetContact(0).normal.x, -1, 1e-4f);
    EXPECT_NEAR(seenByWall.relativeVelocity.x, -5, 1e-3f);
}

// ---- callbacks that change the world ----------------------------------------------

std::vector<std::string>& Journal() {
    // Being static, the list outlives the objects that write to it, so their reports can still be
    // read after a callback has destroyed them. It also outlives a World, which is why the tests
    // clear it before they start.
    static std::vector<std::string> j;
    return j;
}

// Journals every report, and on its first trigger enter runs an action.
class Reactor : public Component {
public:
    std::function<void(Reactor&, Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& o) override {
        // Noted before the action runs, because the action may destroy this component or the other
        // collider, and both names are needed for the entry.
        Note("Enter", o);
        // The action is moved into a local before it is called. It may destroy this component and
        // the onEnter member with it, and the function must stay alive until it returns.
        if (auto act = std::move(onEnter)) act(*this, o);
    }
    void OnTriggerStay2D(Collider2D& o) override { Note("Stay", o); }
    void OnTriggerExit2D(Collider2D& o) override { Note("Exit", o); }

private:
    // Writes entries such as "Gate.Enter:Ball", with the receiver first and the collider it met
    // last. The tests match on this form.
    void Note(const char* what, Collider2D& o) { Journal().push_back(name() + "." + what + ":" + o.name()); }
};

// The object is positioned before its body and box are added, so they do not start at the origin
// and touch something there.
SceneObject* MakeReactor(const std::string& name, Kind kind, Vec2 pos, bool trigger) {
    SceneObject* o = CreateObject(name);
    o->transform().SetPosition({pos.x, pos.y, 0});
    AddBodyOfKind(o, kind);
    o->AddComponent<BoxCollider2D>()->SetIsTrigger(trigger);
    o->AddComponent<Reactor>();
    return o;
}

// Matching by prefix lets a test be as narrow as it needs: "Ball.Exit" counts the ball's exits
// from anything, "Gate.Exit:Ball" only one pair. An object's name alone counts what it heard, not
// what others heard about it.
int JournalCount(const std::string& prefix) {
    int n = 0;
    for (auto& e : Journal())
        if (e.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

TEST(Contacts2D, CallbacksThatDestroyOrDeactivate) {
    // Gate (a trigger) is entered by Ball and Rock in the same step; its first enter
    // handler acts. Whatever it switches off stops reporting at once and never exits.
    struct Case {
        const char* what;
        // A plain function pointer is enough since the lambdas capture nothing; all they need
        // comes in through the two arguments.
        void (*act)(Reactor& gate, Collider2D& other);
        const char* silenced;  // the object that must hear and cause nothing more; null when
                               // it goes only at the end of the frame
    } cases[] = {
        {"destroy the other object now", [](Reactor&, Collider2D& o) { DestroyNow(&o.sceneObject()); }, "Ball"},
        {"deactivate the other object", [](Reactor&, Collider2D& o) { o.sceneObject().SetActive(false); }, "Ball"},
        {"disable the other collider", [](Reactor&, Collider2D& o) { o.SetEnabled(false); }, "Ball"},
        {"destroy the other's collider now", [](Reactor&, Collider2D& o) { DestroyNow(&o); }, "Ball"},
        {"destroy the other object at the end of the frame",
         [](Reactor&, Collider2D& o) { Destroy(&o.sceneObject()); }, nullptr},
        {"destroy the gate itself now", [](Reactor& g, Collider2D&) { DestroyNow(&g.sceneObject()); }, "Gate"},
        {"deactivate the gate", [](Reactor& g, Collider2D&) { g.sceneObject().SetActive(false); }, "Gate"},
        {"disable the gate's collider", [](Reactor& g, Collider2D&) { g.GetComponent<Collider2D>()->SetEnabled(false); },
         "Gate"},
        {"turn the gate solid", [](Reactor& g, Collider2D&) { g.GetComponent<Collider2D>()->SetIsTrigger(false); },
         "Gate"},
    };
    for (const auto& c : cases) {
        Journal().clear();
        World w;
        Physics2D::SetGravity({0, 0});
        SceneObject* gate = MakeReactor("Gate", Kind::Collider, {0, 0}, true);
        gate->GetComponent<Reactor>()->onEnter = c.act;
        SceneObject* ball = MakeReactor("Ball", Kind::Kinematic, {5, 0}, false);
        SceneObject* rock = MakeReactor("Rock", Kind::Kinematic, {-5, 0}, false);
        // The action may destroy any of these objects, leaving the raw pointers dangling. A Ref
        // turns false once its object is gone, so it can be tested before the object is moved
        // again.
        Ref<SceneObject> ballRef(ball), rockRef(rock), gateRef(gate);
        w.Steps(1);
        MoveTo(ball, {0.3f, 0});
        MoveTo(rock, {-0.3f, 0});
        // The first step reports the enters and runs the action; the other two would bring out any
        // stay still reported for what was switched off.
        w.Steps(3);
        // Objects that still exist are moved clear of the gate, even when deactivated or disabled.
        // This ends the overlap and would bring out an exit that should not come.
        if (ballRef) MoveTo(ballRef.Get(), {5, 0});
        if (rockRef) MoveTo(rockRef.Get(), {-5, 0});
        w.Steps(3);

        // The deferred destroy has no silenced name, yet the ball is gone by the next step, so it
        // is checked like the others apart from one extra entry allowed below.
        std::string s = c.silenced ? c.silenced : "Ball";
        // The action hits whichever collider enters first, so the table depends on the ball's pair
        // being reported before the rock's.
        EXPECT_EQ(JournalCount("Gate.Enter:Ball"), 1) << c.what << ": the enter that acted";
        for (const auto& e : Journal()) {
            // The gate notes its enter before it acts, so that entry is always allowed. With the
            // deferred destroy the ball is still alive for the rest of the step and also hears its
            // own enter.
            if (e == "Gate.Enter:Ball" || (!c.silenced && e == "Ball.Enter:Gate")) continue;
            // Looks for the name anywhere in the entry, which covers both what the object heard
            // and what others heard about it.
            EXPECT_EQ(e.find(s), std::string::npos) << c.what << ": " << e << " after " << s << " was switched off";
        }
        EXPECT_EQ(JournalCount("Gate.Exit:Ball"), 0) << c.what;
        EXPECT_EQ(JournalCount("Ball.Exit"), 0) << c.what;
        if (!c.silenced) {
            // The deferred destroy has been carried out by now; without this check the case could
            // pass with the ball merely silent.
            EXPECT_FALSE(ballRef) << c.what;
        }
        if (s == "Ball") {
            // The gate and the rock carry on as before.
            EXPECT_EQ(JournalCount("Gate.Enter:Rock"), 1) << c.what;
            EXPECT_EQ(JournalCount("Rock.Enter:Gate"), 1) << c.what;
            EXPECT_EQ(JournalCount("Gate.Exit:Rock"), 1) << c.what;
        }
    }
}

TEST(Contacts2D, ACallbackCanDestroyBothSidesWithoutHarm) {
    Journal().clear();
    World w;
    Physics2D::SetGravity({0, 0});
    SceneObject* gate = MakeReactor("Gate", Kind::Kinematic, {0, 0}, true);
    // The other side goes first and the gate last, so the handler's own object is destroyed while
    // the handler is still running. Neither reference is used after its object is gone.
    gate->GetComponent<Reactor>()->onEnter = [](Reactor& g, Collider2D& o) {
        DestroyNow(&o.sceneObject());
        DestroyNow(&g.sceneObject());
    };
    // Starts inside the gate, so the first step already reports the enter.
    SceneObject* ball = MakeReactor("Ball", Kind::Dynamic, {0.2f, 0}, false);
    (void)ball;
    w.Steps(5);
    // The ball has no entry of its own: it was destroyed before its half of the same contact could
    // be delivered.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Gate.Enter:Ball"});
    EXPECT_EQ(w.physics->colliderCount(), 0);
    EXPECT_EQ(w.physics->touchingPairCount(), 0u);
}

TEST(Contacts2D, CollidersMadeInACallbackJoinTheNextStep) {
    Journal().clear();
    World w;
    Physics2D::SetGravity({0, 0});
    SceneObject* gate = MakeReactor("Gate", Kind::Collider, {0, 0}, true);
    gate->GetComponent<Reactor>()->onEnter = [](Reactor&, Collider2D&) {
        // The new trigger appears on top of both the gate and the ball while the step is still
        // handing out reports.
        MakeReactor("Spawned", Kind::Kinematic, {0, 0}, true);
    };
    SceneObject* ball = MakeReactor("Ball", Kind::Dynamic, {5, 0}, false);
    w.Steps(1);
    MoveTo(ball, {0, 0});
    w.Steps(1);
    EXPECT_EQ(JournalCount("Spawned"), 0) << "not in the step that made it";
    w.Steps(1);
    // Gate and Spawned are both triggers, so this also shows that two triggers report each other.
    EXPECT_EQ(JournalCount("Spawned.Enter:Gate"), 1);
    EXPECT_EQ(JournalCount("Spawned.Enter:Ball"), 1);
}

TEST(Contacts2D, SwitchingOnOverAnOverlapReportsEnter) {
    // The body is already inside when the collider comes on: enter in the next step.
    struct Case {
        const char* what;
        Kind inside;
        // Called before the inside object exists, to put the zone in its starting state; the other
        // function then makes the change under test.
        void (*off)(SceneObject* zone);
        void (*on)(SceneObject* zone);
        const char* enter;
    } cases[] = {
        {"collider enabled over a kinematic body", Kind::Kinematic,
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetEnabled(false); },
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetEnabled(true); }, "TriggerEnter:Inside"},
        {"collider enabled over a dynamic body", Kind::Dynamic,
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetEnabled(false); },
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetEnabled(true); }, "TriggerEnter:Inside"},
        {"object activated over a static collider", Kind::Collider, [](SceneObject* z) { z->SetActive(false); },
         [](SceneObject* z) { z->SetActive(true); }, "TriggerEnter:Inside"},
        {"solid switched to trigger over a kinematic body", Kind::Kinematic,
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetIsTrigger(false); },
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetIsTrigger(true); }, "TriggerEnter:Inside"},
        {"solid switched to trigger over a dynamic body", Kind::Dynamic,
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetIsTrigger(false); },
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetIsTrigger(true); }, "TriggerEnter:Inside"},
        {"trigger made solid under a dynamic body", Kind::Dynamic, [](SceneObject*) {},
         [](SceneObject* z) { z->GetComponent<Collider2D>()->SetIsTrigger(false); }, "CollisionEnter:Inside"},
    };
    for (const auto& c : cases) {
        World w;
        Physics2D::SetGravity({0, 0});
        SceneObject* zone = MakeBox("Zone", Kind::Collider, {0, 0}, {4, 4}, true);
        // The zone is made as an enabled trigger and switched before any step. In the last case
        // this does nothing, so the zone starts as a trigger that is already being touched.
        c.off(zone);
        SceneObject* inside = MakeBox("Inside", c.inside, {0.5f, 0.5f});
        w.Steps(3);
        // Some cases already have a contact of the old kind, such as a dynamic body inside a solid
        // zone. Those reports are dropped so that only the effect of the switch is counted.
        Events(zone).events.clear();
        Events(inside).events.clear();
        c.on(zone);
        EXPECT_TRUE(Events(zone).events.empty()) << c.what << ": nothing before the step";
        w.Steps(1);
        EXPECT_EQ(Events(zone).Count(c.enter), 1) << c.what;
        // Changing between solid and trigger must not report an exit for the contact it replaces;
        // the new enter is the only sign of the change.
        EXPECT_EQ(Events(zone).Count("TriggerExit") + Events(zone).Count("CollisionExit"), 0) << c.what;
        w.Steps(1);
        EXPECT_EQ(Events(zone).Count(c.enter), 1) << c.what << ": once";
    }
}

TEST(Contacts2D, LayerMatrixDecidesWhichPairsMeet) {
    World w;
    Physics2D::SetGravity({0, 0});
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8)) << "both ways";
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));

    SceneObject* ghost = MakeBox("Ghost", Kind::Dynamic, {0, 3});
    // The layer is set after the collider was made but before the first step, so no contact is
    // judged on the default layer.
    ghost->layer = 8;
    SceneObject* ghostTrigger = MakeBox("GhostTrigger", Kind::Kinematic, {10, 0}, {1, 1}, true);
    ghostTrigger->layer = 8;
    SceneObject* wall = MakeBox("Wall", Kind::Collider, {0, 0}, {4, 1});
    wall->layer = 9;
    SceneObject* block = MakeBox("Block", Kind::Collider, {10, 3});
    block->layer = 9;
    w.Steps(1);
    // Both movers are put well inside their counterparts, so only the layer rule can explain the
    // silence: a dynamic solid in a wall, and a trigger on a block.
    MoveTo(ghost, {0, 0.2f});
    MoveTo(ghostTrigger, {10, 3});
    w.Steps(3);
    EXPECT_TRUE(Events(wall).events.empty());
    EXPECT_TRUE(Events(block).events.empty());
    EXPECT_NEAR(Pos2(ghost).y, 0.2f, 1e-5f) << "not pushed out";

    Physics2D::IgnoreLayerCollision(8, 9, false);
    // Nothing has moved since the rule was lifted. Pairs that were already overlapping must be
    // picked up and reported as new contacts.
    w.Steps(2);
    EXPECT_TRUE(Events(wall).Heard("CollisionEnter:Ghost"));
    EXPECT_TRUE(Events(block).Heard("TriggerEnter:GhostTrigger"));

}

TEST(Contacts2D, BadLayersAreRefusedWithAMessage) {
    World w;
    // The message is expected, so it is kept out of the test output; echo is turned back on at the
    // end for the tests that follow. The log is cleared so that an older message cannot satisfy
    // the check.
    Log::SetEcho(false);
    Log::Clear();
    Physics2D::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(Log::Contains("IgnoreLayerCollision: layers are 0..31, not 3 and 40"));
    // The refused call must leave the matrix unchanged for valid layers too.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
    Log::SetEcho(true);
}

TEST(Contacts2D, ChangedStaticCollidersAreSeenByTriggersThatStayPut) {
    // The trigger pass keeps the static colliders' boxes from step to step: every
    // change to a static collider must reach a trigger that does not move, whether
    // the trigger is kinematic or static itself. Other statics stand around so that
    // the kept boxes are many.
    struct Case {
        const char* what;
        Kind crateKind;
        // The sizes are chosen so that a resize alone decides the contact. The trigger spans -0.5
        // to 0.5 in x. A crate at x = 2 grown from 1 to 4 wide goes from 1.5..2.5 to 0..4 and
        // reaches it; one at 1.5 shrunk from 3 to 1 goes from 0..3 to 1..2 and lets go.
        Vec2 at, size;                    // where the crate starts (none when size is 0)
        // Takes the pointer by reference because a change may create the crate or destroy it, and
        // the test must see the new value.
        void (*change)(SceneObject*& crate);
        // The first is whether the step right after the change reports an enter; the second is
        // whether the step after that reports a stay.
        bool enters, touchesAfter;
    } cases[] = {
        {"moved onto the trigger", Kind::Collider, {5, 0}, {1, 1}, [](SceneObject*& c) { MoveTo(c, {0.5f, 0}); },
         true, true},
        {"moved off the trigger", Kind::Collider, {0.5f, 0}, {1, 1}, [](SceneObject*& c) { MoveTo(c, {5, 0}); },
         false, false},
        {"a static body moved onto the trigger", Kind::StaticBody, {5, 0}, {1, 1},
         [](SceneObject*& c) { MoveTo(c, {0.5f, 0}); }, true, true},
        {"grown to reach the trigger", Kind::Collider, {2, 0}, {1, 1},
         [](SceneObject*& c) { c->GetComponent<BoxCollider2D>()->SetSize({4, 1}); }, true, true},
        {"shrunk away from the trigger", Kind::Collider, {1.5f, 0}, {3, 1},
         [](SceneObject*& c) { c->GetComponent<BoxCollider2D>()->SetSize({1, 1}); }, false, false},
        {"disabled on the trigger", Kind::Collider, {0.5f, 0}, {1, 1},
         [](SceneObject*& c) { c->GetComponent<Collider2D>()->SetEnabled(false); }, false, false},
        {"deactivated on the trigger", Kind::Collider, {0.5f, 0}, {1, 1},
         [](SceneObject*& c) { c->SetActive(false); }, false, false},
        {"destroyed on the trigger", Kind::Collider, {0.5f, 0}, {1, 1},
         [](SceneObject*& c) {
             // The pointer is cleared as well, so that the checks after the change skip the
             // destroyed crate.
             Destroy(c);
             c = nullptr;
         },
         false, false},
        {"added on the trigger mid-game", Kind::Collider, {0, 0}, {0, 0},
         [](SceneObject*& c) { c = MakeBox("Crate", Kind::Collider, {0.5f, 0}); }, true, true},
    };
    for (Kind triggerKind : {Kind::Kinematic, Kind::Collider})
        for (const Case& c : cases) {
            std::string what = std::string(c.what) + ", trigger " + KindName(triggerKind);
            World w;
            Physics2D::SetGravity({0, 0});
            SceneObject* trigger = MakeBox("Trigger", triggerKind, {0, 0}, {1, 1}, true);
            // Fills a grid of six columns and five rows, with x from -6 to 9 and y from 4 to 16.
            // The nearest box is at (0, 4), too far away to touch the trigger or the crate.
            for (int i = 0; i < 30; ++i) MakeBox("Other", Kind::Collider, {float(i % 6) * 3 - 6, float(i / 6) * 3 + 4});
            SceneObject* crate = c.size.x > 0 ? MakeBox("Crate", c.crateKind, c.at, c.size) : nullptr;
            // Lets the starting contacts settle first, so that a crate placed on the trigger has
            // had its enter before the log is cleared.
            w.Steps(3);
            Events(trigger).events.clear();
            c.change(crate);
            w.Steps(1);
            EXPECT_EQ(Events(trigger).Count("TriggerEnter:Crate"), c.enters ? 1 : 0) << what;
            // Cleared between the two steps, so that the stay is counted for the second step
            // alone.
            Events(trigger).events.clear();
            if (crate) Events(crate).events.clear();
            w.Steps(1);
            EXPECT_EQ(Events(trigger).Count("TriggerStay:Crate"), c.touchesAfter ? 1 : 0) << what;
            EXPECT_FALSE(Events(trigger).Heard("TriggerStay:Other")) << what << ": the others stay apart";
            // A destroyed crate is null and a deactivated one is passed over. A crate with only
            // its collider disabled is still active, so it is checked and must have heard nothing.
            if (crate && crate->activeSelf()) {
                EXPECT_EQ(Events(crate).Count("TriggerStay:Trigger"), c.touchesAfter ? 1 : 0) << what;
            }
        }
}

}  // namespace
