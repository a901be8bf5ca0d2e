// Ray, sphere and overlap queries: triggers, masks, distance, inside starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestSupport.h"

using namespace p3test;

namespace {
// A wall of boxes along +X: a solid at x = 3, a trigger at x = 6, a solid at x = 9.
struct Lane : World3D {
    // MakeBox takes the full edge length, so each box reaches 0.5 either side of its centre: Near
    // spans x 2.5 to 3.5, Zone 5.5 to 6.5 and Far 8.5 to 9.5. The distances expected in the tests
    // below are all measured to these faces.
    SceneObject* near = MakeBox("Near", {3, 0, 0}, Vec3(1), BodyKind::Static);
    SceneObject* zone = MakeBox("Zone", {6, 0, 0}, Vec3(1), BodyKind::Static, true);
    SceneObject* far = MakeBox("Far", {9, 0, 0}, Vec3(1), BodyKind::Dynamic);
    // Far has the only dynamic body here, and with gravity off it stays on the lane's axis even if
    // the world is stepped.
    Lane() { far->GetComponent<Rigidbody>()->SetUseGravity(false); }
};
}  // namespace

// Casts along +X and expects the distance to the near face of the first collider that passes the
// filters. A collider holding the origin is not reported: from x = 3 the ray leaves Near unseen
// and meets Zone at 5.5 - 3 = 2.5, or Far at 8.5 - 3 = 5.5 when triggers are ignored.
TEST(Physics3DQueries, RaycastFindsTheNearestAllowedCollider) {
    struct Case {
        const char* what;
        Vec3 origin;
        float maxDistance;
        // One bit per layer: -1 has all bits set and lets every layer through, while 1 << 5 lets
        // through layer 5 alone.
        int layerMask;
        QueryTriggerInteraction triggers;
        const char* expected;  // null: no hit
        float distance;
    } cases[] = {
        {"nearest solid", {0, 0, 0}, 100, -1, QueryTriggerInteraction::UseGlobal, "Near", 2.5f},
        {"short of it", {0, 0, 0}, 2.4f, -1, QueryTriggerInteraction::UseGlobal, nullptr, 0},
        {"from inside Near", {3, 0, 0}, 100, -1, QueryTriggerInteraction::UseGlobal, "Zone", 2.5f},
        {"triggers skipped", {3, 0, 0}, 100, -1, QueryTriggerInteraction::Ignore, "Far", 5.5f},
        {"layer 5 only", {0, 0, 0}, 100, 1 << 5, QueryTriggerInteraction::UseGlobal, "Far", 8.5f},
        {"inside the body", {9, 0, 0}, 100, -1, QueryTriggerInteraction::UseGlobal, nullptr, 0},
    };
    for (const Case& c : cases) {
        Lane w;
        // Only Far changes layer, so the mask 1 << 5 must pass over Near and Zone. The cases with
        // mask -1 still see Far.
        w.far->layer = 5;
        RaycastHit hit;
        bool got = Physics::Raycast(c.origin, {1, 0, 0}, hit, c.maxDistance, c.layerMask, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr) << c.what;
        // On an expected miss there is no collider to read, and c.expected is null, so the checks
        // below must not run.
        if (!got) continue;
        EXPECT_EQ(hit.collider->name(), c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        // The direction has length 1 along X, so the hit point's x is the origin plus the
        // distance: 3 + 2.5 = 5.5 for Zone.
        EXPECT_NEAR(hit.point.x, c.origin.x + c.distance, 1e-3f) << c.what;
        // The ray enters through the face turned towards it, whose outward normal points back
        // along -X.
        EXPECT_NEAR(hit.normal.x, -1, 1e-3f) << c.what;
        EXPECT_EQ(hit.transform(), &hit.collider->transform()) << c.what;
    }
}

// The rays start at x = 4, in the gap between Near and Zone, so Zone is the first collider ahead
// and the trigger setting alone decides whether it or Far is reported.
TEST(Physics3DQueries, GlobalTriggerChoiceAndRayOverload) {
    Lane w;
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{4, 0, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.collider->name(), "Far");
    EXPECT_EQ(hit.rigidbody, w.far->GetComponent<Rigidbody>());
    // The global choice is still off here: an argument other than UseGlobal overrides it for this
    // one call.
    ASSERT_TRUE(Physics::Raycast(Ray{{4, 0, 0}, {1, 0, 0}}, hit, 100, -1, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->name(), "Zone");
}

TEST(Physics3DQueries, RaycastAllIsSortedAndSeesMovedColliders) {
    Lane w;
    w.near->transform().SetPosition({12, 0, 0});  // moved this frame, no step since
    // The direction has length 2 on purpose, since callers need not normalise it. With Near now at
    // x = 12 the near faces lie at 5.5, 8.5 and 11.5, which gives the order checked below.
    auto hits = Physics::RaycastAll({0, 0, 0}, {2, 0, 0}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "Zone");
    EXPECT_EQ(hits[1].collider->name(), "Far");
    EXPECT_EQ(hits[2].collider->name(), "Near");
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST(Physics3DQueries, SphereCastStopsAtTheSurfaceAndSkipsStartOverlaps) {
    Lane w;
    RaycastHit hit;
    // The sphere's centre travels at y = 0.9, which is 0.4 above the box top at 0.5 and less than
    // its radius, so it catches the top edge. Contact comes when the centre is sqrt(0.25 - 0.16) =
    // 0.3 short of the face, at about x = 2.2, hence a distance below 2.5.
    ASSERT_TRUE(Physics::SphereCast({0, 0.9f, 0}, 0.5f, {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.collider->name(), "Near");  // passes 0.4 above the box's top edge
    EXPECT_LT(hit.distance, 2.5f);
    // The lowest point of the sphere is now at y = 0.6, above the tops of all three boxes at 0.5.
    EXPECT_FALSE(Physics::SphereCast({0, 1.1f, 0}, 0.5f, {1, 0, 0}, hit, 100));  // clears it all
    // Starting overlapping Near: Near is skipped, the trigger is next.
    ASSERT_TRUE(Physics::SphereCast({3, 0, 0}, 0.5f, {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.collider->name(), "Zone");
    // The distance is how far the centre travels: it stops one radius before Zone's face, at 5.5 -
    // 0.5 = 5, which is 2 from the start.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-2f);
}

// A radius of 3.2 around x = 6 reaches from 2.8 to 9.2, just far enough into Near, which ends at
// 3.5, and Far, which begins at 8.5.
TEST(Physics3DQueries, OverlapsListEachColliderOnce) {
    struct Case {
        const char* what;
        Vec3 center;
        float radius;
        QueryTriggerInteraction triggers;
        // Must be written in alphabetical order, because the names found are sorted before the
        // comparison.
        std::vector<std::string> expected;
    } cases[] = {
        {"around all", {6, 0, 0}, 3.2f, QueryTriggerInteraction::UseGlobal, {"Far", "Near", "Zone"}},
        {"no triggers", {6, 0, 0}, 3.2f, QueryTriggerInteraction::Ignore, {"Far", "Near"}},
        {"inside Zone", {6, 0, 0}, 0.1f, QueryTriggerInteraction::UseGlobal, {"Zone"}},
        {"empty space", {0, 5, 0}, 1, QueryTriggerInteraction::UseGlobal, {}},
    };
    for (const Case& c : cases) {
        Lane w;
        std::vector<std::string> names;
        for (Collider* col : Physics::OverlapSphere(c.center, c.radius, -1, c.triggers)) names.push_back(col->name());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.expected) << c.what;
        // The yes-or-no form has to agree with the listing for the same arguments, the empty
        // result included.
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, -1, c.triggers), !c.expected.empty()) << c.what;
    }
    Lane w;
    auto inBox = Physics::OverlapBox({3, 0, 0}, {0.2f, 0.2f, 0.2f});
    ASSERT_EQ(inBox.size(), 1u);
    EXPECT_EQ(inBox[0]->name(), "Near");
    // A long thin box beside Near misses it, and reaches it turned a quarter about Y.
    EXPECT_FALSE(Physics::CheckBox({3, 0, 1.5f}, {1.2f, 0.1f, 0.1f}));
    // The box is given by half extents. Unturned, it covers z 1.4 to 1.6, clear of Near's side at
    // 0.5. Turned, its 1.2 lies along Z and it covers 0.3 to 2.7, which reaches Near.
    EXPECT_TRUE(Physics::CheckBox({3, 0, 1.5f}, {1.2f, 0.1f, 0.1f}, Euler(0, 90, 0)));
}

// The forms that fill a caller's list find what the returning forms find, drop what
// the list held before (a miss leaves it empty), and reuse its storage.
TEST(Physics3DQueries, ListFormsRefillTheCallersListInPlace) {
    Lane w;
    struct Case {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing; both lambdas of a
        // case must spell out the same query arguments.
        std::vector<Collider*> (*returned)();
        int (*filled)(std::vector<Collider*>&);
    } cases[] = {
        {"sphere, no triggers", [] { return Physics::OverlapSphere({6, 0, 0}, 3.2f, -1, QueryTriggerInteraction::Ignore); },
         [](std::vector<Collider*>& out) {
             return Physics::OverlapSphere({6, 0, 0}, 3.2f, out, -1, QueryTriggerInteraction::Ignore);
         }},
        {"sphere in empty space", [] { return Physics::OverlapSphere({0, 5, 0}, 1); },
         [](std::vector<Collider*>& out) { return Physics::OverlapSphere({0, 5, 0}, 1, out); }},
        {"turned box", [] { return Physics::OverlapBox({3, 0, 1.5f}, {1.2f, 0.1f, 0.1f}, Euler(0, 90, 0)); },
         [](std::vector<Collider*>& out) {
             return Physics::OverlapBox({3, 0, 1.5f}, {1.2f, 0.1f, 0.1f}, out, Euler(0, 90, 0));
         }},
    };
    std::vector<Collider*> list;
    for (const Case& c : cases) {
        // Radius 10 finds all three colliders, so the list already has room for any result below
        // and refilling it never needs to allocate.
        Physics::OverlapSphere({6, 0, 0}, 10, list);  // stale: everything
        // Taken after the stale fill, since that fill may itself allocate.
        Collider* const* storage = list.data();
        std::vector<Collider*> expected = c.returned();
        EXPECT_EQ(c.filled(list), int(expected.size())) << c.what;
        // Compared without sorting: both forms must also give the same order.
        EXPECT_EQ(list, expected) << c.what;
        EXPECT_EQ(list.data(), storage) << c.what << ": the list's storage is reused";
    }

    struct RayCase {
        const char* what;
        // A zero direction is allowed input; the case asks only that both forms answer it alike.
        Vec3 origin, direction;
        float distance;
        QueryTriggerInteraction triggers;
    } rays[] = {
        {"along the lane", {0, 0, 0}, {1, 0, 0}, 100, QueryTriggerInteraction::UseGlobal},
        {"no triggers, short", {0, 0, 0}, {1, 0, 0}, 7, QueryTriggerInteraction::Ignore},
        {"from inside Near", {3, 0, 0}, {1, 0, 0}, 100, QueryTriggerInteraction::UseGlobal},
        {"no direction", {0, 0, 0}, {0, 0, 0}, 100, QueryTriggerInteraction::UseGlobal},
    };
    std::vector<RaycastHit> hits;
    for (const RayCase& c : rays) {
        Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, hits, 100);  // stale: all three
        std::vector<RaycastHit> expected = Physics::RaycastAll(c.origin, c.direction, c.distance, -1, c.triggers);
        EXPECT_EQ(Physics::RaycastAll(c.origin, c.direction, hits, c.distance, -1, c.triggers), int(expected.size()))
            << c.what;
        // Stops the test on a size mismatch, as the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(hits.size(), expected.size()) << c.what;
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].collider, expected[i].collider) << c.what << ", hit " << i;
            // Exact equality is meant, not a tolerance: the same query on an unchanged world must
            // give the same number in both forms.
            EXPECT_EQ(hits[i].distance, expected[i].distance) << c.what << ", hit " << i;
        }
    }
}

// The body has no collider of its own, only two children at z = -2 and z = 2. A hit must name the
// child whose collider was struck, yet give the parent's Rigidbody.
TEST(Physics3DQueries, CompoundChildrenAreHitByName) {
    World3D w;
    SceneObject* body = CreateObject("Body");
    body->AddComponent<Rigidbody>()->SetUseGravity(false);
    for (float z : {-2.0f, 2.0f}) {
        SceneObject* child = CreateObject(z < 0 ? "Back" : "Front", &body->transform());
        child->transform().SetLocalPosition({0, 0, z});
        child->AddComponent<BoxCollider>();
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 2}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Front");
    ASSERT_TRUE(Physics::Raycast({-5, 0, -2}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Back");
    EXPECT_EQ(hit.rigidbody, body->GetComponent<Rigidbody>());
    auto found = Physics::OverlapSphere({0, 0, 2}, 0.2f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "Front");
}

TEST(Physics3DQueries, MeshColliderIsHitOnEitherSide) {
    World3D w;
    SceneObject* o = CreateObject("Ground");
    auto* mesh = o->AddComponent<MeshCollider>();
    // A flat 10 x 10 square at y = 0, made of two triangles that share the diagonal from vertex 0
    // to vertex 2.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // The ray at x = 1, z = 1 falls right on the shared diagonal, so either triangle is a fair
    // answer and only a valid index is asked for.
    EXPECT_GE(hit.triangleIndex, 0);
    ASSERT_TRUE(Physics::Raycast({1, -3, 1}, {0, 1, 0}, hit));
    // From below the normal flips to face the ray again, whatever the winding of the triangles.
    EXPECT_NEAR(hit.normal.y, -1, 1e-3f);
    // The half depth drops from 5 to 0.5, so the ray at z = 1 now passes beside the mesh.
    o->transform().SetLocalScale({1, 1, 0.1f});  // the mesh shrinks with its scale
    EXPECT_FALSE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
}

TEST(Physics3DQueries, StaticCollidersFollowTheirTransforms) {
    // A 1 x 1 x 4 box (long along Z) at the origin, changed one way, then probed with
    // a downward ray at (0, 5, 1.8): only a box covering that point is hit.
    struct Case {
        const char* what;
        bool hit;
    } cases[] = {{"as built", true}, {"moved", false}, {"rotated", false}, {"scaled", false}, {"parent moved", false},
                 {"parent scaled up", true}};
    for (auto [what, expected] : cases) {
        World3D w;
        SceneObject* parent = CreateObject("Parent");
        SceneObject* o = CreateObject("Long", &parent->transform());
        o->AddComponent<BoxCollider>()->SetSize({1, 1, 4});
        // The result is dropped on purpose. Without this query the box might first be seen after
        // its change, and a stale position or shape would go unnoticed.
        Physics::Raycast({0, 5, 1.8f}, {0, -1, 0});  // the world has seen the box as built
        std::string s = what;
        // Unchanged, the box covers z -2 to 2 and so the probe at 1.8. Rotated it covers z only to
        // 0.5, scaled only to 1, and with the parent moved it spans -5 to -1.
        if (s == "moved") o->transform().SetPosition({3, 0, 0});
        if (s == "rotated") o->transform().SetEulerAngles({0, 90, 0});
        if (s == "scaled") o->transform().SetLocalScale({1, 1, 0.5f});
        if (s == "parent moved") parent->transform().SetPosition({0, 0, -3});
        if (s == "parent scaled up") {
            // The two scales cancel, 0.5 x 2 = 1, so the box is back to its full length and the
            // probe hits. Ignoring the parent's scale would give a miss.
            o->transform().SetLocalScale({1, 1, 0.5f});
            parent->transform().SetLocalScale({1, 1, 2});
        }
        EXPECT_EQ(Physics::Raycast({0, 5, 1.8f}, {0, -1, 0}), expected) << what;
        w.Steps(1);  // and the same after a step
        EXPECT_EQ(Physics::Raycast({0, 5, 1.8f}, {0, -1, 0}), expected) << what;
    }
}
