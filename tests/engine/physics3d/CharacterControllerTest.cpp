// The character controller: steps, walls, slopes, landing, contacts and teleports.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace p3test;

namespace {
// Records every controller contact by the hit object's name.
class HitLog : public Component {
public:
    std::vector<std::string> names;
    std::vector<ControllerColliderHit> hits;
    void OnControllerColliderHit(const ControllerColliderHit& h) override {
        names.push_back(h.collider->name());
        hits.push_back(h);
    }
};

struct Walker : World3D {
    SceneObject* floor = MakeFloor();
    SceneObject* player = CreateObject("Player");
    CharacterController* cc;
    HitLog* log;
    Walker(Vec3 start = {0, 1.2f, 0}) {
        player->transform().SetPosition(start);
        cc = player->AddComponent<CharacterController>();
        cc->SetSkinWidth(0.02f);
        log = player->AddComponent<HitLog>();
    }
    // Moves at velocity (units/s) with gravity for n frames of 1/60 s.
    void Walk(Vec3 velocity, int frames, float gravity = 20) {
        for (int i = 0; i < frames; ++i) {
            fall = cc->isGrounded() ? -1.0f : fall - gravity / 60;
            cc->Move(Vec3(velocity.x, fall, velocity.z) / 60.0f);
        }
    }
    float fall = 0;
};
}  // namespace

TEST(Physics3DCharacter, LandsAndReportsGroundedWithContacts) {
    Walker w({0, 5, 0});
    w.Walk(Vec3(0), 10);
    EXPECT_FALSE(w.cc->isGrounded());
    w.Walk(Vec3(0), 80);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_EQ(w.cc->collisionFlags(), CollisionFlags::Below);
    // Capsule of height 2 centred on the origin: its foot rests a skin above y = 0.
    EXPECT_NEAR(w.player->transform().position().y, 1.02f, 0.01f);
    ASSERT_FALSE(w.log->names.empty());
    EXPECT_EQ(w.log->names.back(), "Floor");
    EXPECT_NEAR(w.log->hits.back().normal.y, 1, 1e-3f);
    EXPECT_EQ(w.log->hits.back().controller, w.cc);
    EXPECT_NEAR(w.log->hits.back().moveDirection.y, -1, 1e-3f);
}

TEST(Physics3DCharacter, ClimbsStepsUpToStepOffset) {
    struct Case {
        float stepHeight;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.25f, true}, {0.45f, false}, {1.0f, false}};
    for (auto [height, climbs] : cases) {
        Walker w;
        MakeBox("Step", {7, height / 2, 0}, {10, height, 4}, BodyKind::Static);  // from x = 2
        w.Walk(Vec3(0), 30);
        w.Walk({3, 0, 0}, 90);
        float x = w.player->transform().position().x;
        if (climbs) {
            EXPECT_GT(x, 2.5f) << height;
            EXPECT_NEAR(w.player->transform().position().y, 1.02f + height, 0.03f) << height;
            EXPECT_TRUE(w.cc->isGrounded()) << height;
        } else {
            EXPECT_LT(x, 1.6f) << height;  // held at the face (radius 0.5 from x = 2)
            EXPECT_NEAR(w.player->transform().position().y, 1.02f, 0.03f) << height;
        }
    }
}

TEST(Physics3DCharacter, SlidesAlongAWall) {
    Walker w;
    MakeBox("Wall", {0, 2, 3}, {20, 4, 1}, BodyKind::Static);  // face at z = 2.5
    w.Walk(Vec3(0), 30);
    w.Walk({2, 0, 2}, 120);  // diagonally into the wall for 2 s
    Vec3 p = w.player->transform().position();
    EXPECT_NEAR(p.z, 2.5f - 0.5f - 0.02f, 0.02f);
    EXPECT_GT(p.x, 3.5f);  // kept moving along it
    EXPECT_TRUE(std::find(w.log->names.begin(), w.log->names.end(), "Wall") != w.log->names.end());
    w.cc->Move({0, -0.01f, 0.1f});
    EXPECT_TRUE(Any(w.cc->collisionFlags() & CollisionFlags::Sides));
}

TEST(Physics3DCharacter, WalksUpGentleSlopesNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    } cases[] = {{20, true}, {60, false}};
    for (auto [degrees, climbs] : cases) {
        Walker w;
        SceneObject* ramp = MakeBox("Ramp", {6, 0, 0}, {8, 0.2f, 4}, BodyKind::Static);
        ramp->transform().SetRotation(Euler(0, 0, degrees));  // rises towards +X
        ramp->transform().SetPosition({2 + 4 * std::cos(degrees * Mathf::Deg2Rad), 4 * std::sin(degrees * Mathf::Deg2Rad), 0});
        w.Walk(Vec3(0), 30);
        w.Walk({3, 0, 0}, 120);
        float y = w.player->transform().position().y;
        if (climbs)
            EXPECT_GT(y, 2.5f) << degrees;
        else
            EXPECT_LT(y, 1.6f) << degrees;
    }
}

TEST(Physics3DCharacter, DoesNotFallThroughFloorsAtSpeed) {
    for (float speed : {10.0f, 30.0f, 60.0f}) {
        Walker w({0, 20, 0});
        MakeBox("Thin", {0, 5, 0}, {10, 0.05f, 10}, BodyKind::Static);
        int frames = 2 + int(20 / (speed * 0.02f));
        for (int i = 0; i < frames; ++i) w.cc->Move({0, -speed * 0.02f, 0});
        EXPECT_NEAR(w.player->transform().position().y, 5.025f + 1.02f, 0.02f) << speed;
        EXPECT_TRUE(w.cc->isGrounded()) << speed;
    }
}

TEST(Physics3DCharacter, ToleratesTeleportsBetweenMoves) {
    Walker w;
    MakeBox("Wall", {5, 2, 0}, {1, 4, 10}, BodyKind::Static);
    w.Walk(Vec3(0), 30);
    // Past the wall by teleport: the next move starts there and does not sweep back.
    w.player->transform().SetPosition({8, 1.02f, 0});
    w.Walk({1, 0, 0}, 10);
    EXPECT_GT(w.player->transform().position().x, 8);
    // Into the wall: pushed out of it.
    w.player->transform().SetPosition({5.2f, 1.02f, 0});
    w.cc->Move({0, -0.01f, 0});
    float x = w.player->transform().position().x;
    EXPECT_TRUE(x >= 5.99f || x <= 4.01f) << x;
}

TEST(Physics3DCharacter, TriggersSeeTheControllerAndDisabledControllersStayPut) {
    Walker w;
    SceneObject* coin = MakeBox("Coin", {2, 1, 0}, Vec3(0.5f), BodyKind::Static, true);
    coin->AddComponent<ContactRecorder>();
    w.Walk(Vec3(0), 10);
    w.Walk({3, 0, 0}, 40);
    w.Steps(1);
    EXPECT_EQ(Count("Coin.TriggerEnter:Player"), 1);
    // The controller's own capsule never blocks its moves, triggers never do either.
    EXPECT_GT(w.player->transform().position().x, 1.9f);
    w.cc->SetEnabled(false);
    Vec3 before = w.player->transform().position();
    EXPECT_EQ(w.cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(w.player->transform().position(), before);
}

TEST(Physics3DCharacter, AMoveFromAContactHandlerReportsItsOwnContactsOnce) {
    // Standing on the floor beside a wall at x = 1.5: a move into the wall and down
    // touches both. The handler, on the outer move's first contact, moves again (down,
    // onto the floor only); every move reports just its own contacts, once each.
    class MovesAgain : public Component {
    public:
        std::vector<std::string> names;
        bool moved = false;
        void OnControllerColliderHit(const ControllerColliderHit& h) override {
            names.push_back(h.collider->name());
            if (moved) return;
            moved = true;
            names.push_back("(inner)");
            h.controller->Move({0, -0.05f, 0});
            names.push_back("(outer)");
        }
    };
    World3D w;
    MakeFloor();
    MakeBox("Wall", {1.5f, 1, 0}, {1, 2, 4}, BodyKind::Static);
    SceneObject* player = CreateObject("Player");
    player->transform().SetPosition({0, 1.05f, 0});
    auto* cc = player->AddComponent<CharacterController>();
    cc->SetSkinWidth(0.02f);
    cc->Move({0, -0.1f, 0});  // settle on the floor
    auto* log = player->AddComponent<MovesAgain>();
    cc->Move({0.5f, -0.05f, 0});
    ASSERT_GE(log->names.size(), 5u);
    EXPECT_EQ(log->names[1], "(inner)");
    EXPECT_EQ(log->names[2], "Floor") << "the inner move's own contact";
    EXPECT_EQ(log->names[3], "(outer)");
    std::vector<std::string> outer = {log->names[0]};
    outer.insert(outer.end(), log->names.begin() + 4, log->names.end());
    EXPECT_EQ(outer, (std::vector<std::string>{"Wall", "Floor"})) << "the outer move's contacts, in order";
    log->names.clear();
    cc->Move({-0.2f, 0, 0});  // away from the wall, touching nothing new
    for (const std::string& n : log->names) EXPECT_NE(n, "Wall") << "nothing left over from earlier moves";
}
