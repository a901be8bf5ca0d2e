/*
 * Checks ray, line and overlap queries against a small row of boxes whose edges are known, so
 * expected distances can be worked out by hand. Most tests build a Lane, which is a World with
 * three boxes already in it, and query it without running a frame. Later tests cover the forms
 * that fill a caller's list, transforms changed between steps, and a concave polygon made of
 * several pieces.
 */
#include "Physics2DTestSupport.h"

using namespace p2test;

namespace {

// Along the x axis: a trigger at 3, a solid box at 5, a box on layer 8 at 7.
struct Lane : World {
    // Set in the constructor body, after the World base has brought up the runtime the objects are
    // created in. With unit boxes, Trigger spans x 2.5 to 3.5, Solid 4.5 to 5.5 and Far 6.5 to
    // 7.5, all with y from -0.5 to 0.5. The expected numbers below follow from these edges.
    SceneObject* trigger;
    SceneObject* solid;
    SceneObject* far;
    Lane() {
        Physics2D::SetGravity({0, 0});
        trigger = MakeBox("Trigger", Kind::Collider, {3, 0}, {1, 1}, true);
        solid = MakeBox("Solid", Kind::Collider, {5, 0});
        // The only one of the three with a body, which lets a test check the rigidbody a hit
        // reports.
        far = MakeBox("Far", Kind::Kinematic, {7, 0});
        far->layer = 8;
    }
};

// Casts one ray per row and checks the collider, distance, point, normal and transform of the hit,
// or that there is none.
TEST(Queries2D, RaycastFindsTheFirstColliderItMayHit) {
    // Distances run from the origin to the near face: from 0 to Solid is 4.5, and from inside
    // Solid at 5 to Far is 6.5 - 5 = 1.5. A length of 2.4 stops just short of Trigger at 2.5, and
    // a ray at y = 0.6 clears the boxes, which end at 0.5.
    struct Case {
        const char* what;
        Vec2 origin, direction;
        float distance;
        int mask;
        bool includeTriggers;
        const char* hit;  // null for none
        float hitDistance;
    } cases[] = {
        {"triggers are hit unless asked", {0, 0}, {1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, true, "Trigger", 2.5f},
        {"triggers skipped when asked", {0, 0}, {1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, false, "Solid", 4.5f},
        {"a direction of any length", {0, 0}, {10, 0}, INFINITY, Physics2D::DefaultRaycastLayers, false, "Solid", 4.5f},
        {"too short", {0, 0}, {1, 0}, 2.4f, Physics2D::DefaultRaycastLayers, true, nullptr, 0},
        {"just long enough", {0, 0}, {1, 0}, 2.6f, Physics2D::DefaultRaycastLayers, true, "Trigger", 2.5f},
        {"layer mask picks layer 8", {0, 0}, {1, 0}, INFINITY, 1 << 8, true, "Far", 6.5f},
        {"from inside the trigger: it is ignored", {3, 0}, {1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, true,
         "Solid", 1.5f},
        {"from inside the solid: it is ignored", {5, 0.2f}, {1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, true,
         "Far", 1.5f},
        {"from inside, going back", {5, 0}, {-1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, true, "Trigger", 1.5f},
        {"pointing away", {0, 0}, {-1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, true, nullptr, 0},
        {"zero direction", {0, 0}, {0, 0}, INFINITY, Physics2D::DefaultRaycastLayers, true, nullptr, 0},
        {"passing above", {0, 0.6f}, {1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, true, nullptr, 0},
    };
    // One lane serves every row, since the rows only query it.
    Lane lane;
    for (const auto& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask, c.includeTriggers);
        if (!c.hit) {
            // The name is read only when there is a hit, as a miss has no collider to ask.
            EXPECT_FALSE(hit) << c.what << ": hit " << (hit ? hit.collider->name() : "");
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->name(), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f) << c.what;
        // The direction is normalised first, so distance is in world units: direction {10, 0}
        // still gives 4.5 to Solid and the point {4.5, 0}.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + Normalized(c.direction) * c.hitDistance)), 0, 1e-4f) << c.what;
        // The rays that hit run along x and meet upright faces, so the normal points straight back
        // along the ray.
        EXPECT_NEAR(hit.normal.x, -Normalized(c.direction).x, 1e-4f) << c.what;
        EXPECT_EQ(hit.transform(), &hit.collider->transform()) << c.what;
    }
    RaycastHit2D onFar = Physics2D::Raycast({0, 0}, {1, 0}, 20, 1 << 8);
    ASSERT_TRUE(onFar);
    EXPECT_EQ(onFar.rigidbody.Get(), lane.far->GetComponent<Rigidbody2D>());
    // Fraction is the distance over the ray's full length, here 6.5 / 20 = 0.325, so this check
    // needs a finite length.
    EXPECT_NEAR(onFar.fraction, 6.5f / 20, 1e-5f);
}

// Checks the order and content of the lists, then the line casts, which take an end point in place
// of a direction and length.
TEST(Queries2D, AllHitsNearestFirstAndLinecasts) {
    Lane lane;
    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->name());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0})), (V{"Trigger", "Solid", "Far"}));
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0}, INFINITY, Physics2D::DefaultRaycastLayers, false)),
              (V{"Solid", "Far"}));
    // Cast from the other end the order flips, so hits are sorted along the ray and not by when
    // the boxes were made.
    EXPECT_EQ(names(Physics2D::RaycastAll({10, 0}, {-1, 0})), (V{"Far", "Solid", "Trigger"}));
    EXPECT_EQ(names(Physics2D::RaycastAll({5, 0}, {1, 0})), (V{"Far"})) << "from inside Solid";

    EXPECT_EQ(Physics2D::Linecast({0, 0}, {4.6f, 0}).collider->name(), "Trigger");
    // Solid's near face is at 4.5, so a line to 4.6 reaches it while the line to 4.4 below does
    // not.
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {4.6f, 0}, Physics2D::DefaultRaycastLayers, false).collider->name(), "Solid");
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {4.4f, 0}, Physics2D::DefaultRaycastLayers, false));
    EXPECT_FALSE(Physics2D::Linecast({1, 1}, {1, 1})) << "a line of no length hits nothing";
    // The line ends at 6, before Far begins at 6.5.
    EXPECT_EQ(names(Physics2D::LinecastAll({0, 0}, {6, 0})), (V{"Trigger", "Solid"}));
    RaycastHit2D line = Physics2D::Linecast({0, 0}, {5, 0});
    // Trigger's face at 2.5 on a line of length 5 gives 0.5.
    EXPECT_NEAR(line.fraction, 0.5f, 1e-5f) << "a line cast's fraction is along the line";
}

// Runs each query with and without triggers and compares the names found, in order.
TEST(Queries2D, OverlapsWithAndWithoutTriggers) {
    Lane lane;
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture: each spells out its own numbers
        // and takes only the trigger flag.
        std::vector<Collider2D*> (*query)(bool includeTriggers);
        std::vector<std::string> withTriggers, withoutTriggers;
    } cases[] = {
        {"point in the trigger", [](bool t) { return Physics2D::OverlapPointAll({3.2f, 0.4f}, -1, t); }, {"Trigger"}, {}},
        {"point between", [](bool t) { return Physics2D::OverlapPointAll({4, 0}, -1, t); }, {}, {}},
        {"circle over trigger and solid", [](bool t) { return Physics2D::OverlapCircleAll({4, 0}, 0.6f, -1, t); },
         {"Trigger", "Solid"}, {"Solid"}},
        {"circle short of both", [](bool t) { return Physics2D::OverlapCircleAll({4, 0}, 0.4f, -1, t); }, {}, {}},
        {"box over all three", [](bool t) { return Physics2D::OverlapBoxAll({5, 0}, {4.2f, 1}, 0, -1, t); },
         {"Trigger", "Solid", "Far"}, {"Solid", "Far"}},
        {"box short of its neighbours", [](bool t) { return Physics2D::OverlapBoxAll({5, 0}, {1.8f, 1}, 0, -1, t); },
         {"Solid"}, {"Solid"}},
        {"a turned box reaches further", [](bool t) { return Physics2D::OverlapBoxAll({4, 0}, {1.8f, 0.1f}, 0, -1, t); },
         {"Trigger", "Solid"}, {"Solid"}},
        {"the same box upright", [](bool t) { return Physics2D::OverlapBoxAll({4, 0}, {0.1f, 1.8f}, 0, -1, t); }, {},
         {}},
        {"layer mask", [](bool t) { return Physics2D::OverlapCircleAll({5, 0}, 5, 1 << 8, t); }, {"Far"}, {"Far"}},
    };
    // The circle of radius 0.6 at x = 4 spans 3.4 to 4.6 and cuts into both neighbours, while
    // radius 0.4 spans 3.6 to 4.4 and fits the gap. The 1.8 wide box there reaches from 3.1 to
    // 4.9; with its sides swapped it covers only 3.95 to 4.05.
    for (const auto& c : cases) {
        for (bool include : {true, false}) {
            std::vector<std::string> got;
            for (Collider2D* col : c.query(include)) got.push_back(col->name());
            // Order counts: Trigger is expected first even for the box centred on Solid, so
            // overlap results are not sorted by distance.
            EXPECT_EQ(got, include ? c.withTriggers : c.withoutTriggers) << c.what << (include ? "" : ", no triggers");
        }
    }
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 0.6f), lane.trigger->GetComponent<Collider2D>())
        << "the single form gives the earliest made";
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), lane.solid->GetComponent<Collider2D>());
    // Turned by 45 degrees, the unit box reaches about 0.71 from its centre, x from 4.29 to 5.71,
    // which still clears both neighbours.
    EXPECT_EQ(Physics2D::OverlapBox({5, 0}, {1, 1}, 45, Physics2D::DefaultRaycastLayers, false),
              lane.solid->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({50, 0}), nullptr);
}

// The forms that fill a caller's list find what the returning forms find, drop what
// the list held before (a miss leaves it empty), and reuse its storage.
TEST(Queries2D, ListFormsRefillTheCallersListInPlace) {
    Lane lane;
    struct Case {
        const char* what;
        // Both pointers of a row must make the same query, as the result of the first is the
        // expected value for the second.
        std::vector<Collider2D*> (*returned)();
        int (*filled)(std::vector<Collider2D*>&);
    } cases[] = {
        {"point", [] { return Physics2D::OverlapPointAll({3.2f, 0.4f}); },
         [](std::vector<Collider2D*>& out) { return Physics2D::OverlapPointAll({3.2f, 0.4f}, out); }},
        {"circle, no triggers", [] { return Physics2D::OverlapCircleAll({4, 0}, 0.6f, -1, false); },
         [](std::vector<Collider2D*>& out) { return Physics2D::OverlapCircleAll({4, 0}, 0.6f, out, -1, false); }},
        {"box over all three", [] { return Physics2D::OverlapBoxAll({5, 0}, {4.2f, 1}, 0, -1); },
         [](std::vector<Collider2D*>& out) { return Physics2D::OverlapBoxAll({5, 0}, {4.2f, 1}, 0, out, -1); }},
        {"a miss", [] { return Physics2D::OverlapCircleAll({50, 0}, 1); },
         [](std::vector<Collider2D*>& out) { return Physics2D::OverlapCircleAll({50, 0}, 1, out); }},
    };
    std::vector<Collider2D*> list;
    for (const Case& c : cases) {
        // This box spans x from -5 to 15, so the list holds all three colliders and has room for
        // any row's result without growing.
        Physics2D::OverlapBoxAll({5, 0}, {20, 20}, 0, list, -1);  // stale: everything
        const Collider2D* const* storage = list.data();
        std::vector<Collider2D*> expected = c.returned();
        // The filling form returns the number found, which is 0 for the miss.
        EXPECT_EQ(c.filled(list), int(expected.size())) << c.what;
        EXPECT_EQ(list, expected) << c.what;
        // An unchanged data pointer shows that the list was emptied and refilled without a new
        // allocation.
        EXPECT_EQ(list.data(), storage) << c.what << ": the list's storage is reused";
    }

    struct RayCase {
        const char* what;
        std::vector<RaycastHit2D> (*returned)();
        int (*filled)(std::vector<RaycastHit2D>&);
    } rays[] = {
        {"ray", [] { return Physics2D::RaycastAll({0, 0}, {1, 0}); },
         [](std::vector<RaycastHit2D>& out) { return Physics2D::RaycastAll({0, 0}, {1, 0}, out); }},
        {"ray from inside Solid, no triggers",
         [] { return Physics2D::RaycastAll({5, 0}, {-1, 0}, 10, Physics2D::DefaultRaycastLayers, false); },
         [](std::vector<RaycastHit2D>& out) {
             // Expected to be empty: Solid is skipped because the ray starts inside it, and
             // Trigger, the only box further back, is filtered out.
             return Physics2D::RaycastAll({5, 0}, {-1, 0}, out, 10, Physics2D::DefaultRaycastLayers, false);
         }},
        {"line", [] { return Physics2D::LinecastAll({0, 0}, {6, 0}); },
         [](std::vector<RaycastHit2D>& out) { return Physics2D::LinecastAll({0, 0}, {6, 0}, out); }},
        {"line of no length", [] { return Physics2D::LinecastAll({1, 1}, {1, 1}); },
         [](std::vector<RaycastHit2D>& out) { return Physics2D::LinecastAll({1, 1}, {1, 1}, out); }},
    };
    std::vector<RaycastHit2D> hits;
    // Reduces hits to their colliders so that two result lists can be compared; fractions are
    // compared separately below.
    auto colliders = [](const std::vector<RaycastHit2D>& found) {
        std::vector<const Collider2D*> out;
        for (const RaycastHit2D& h : found) out.push_back(h.collider.Get());
        return out;
    };
    for (const RayCase& c : rays) {
        Physics2D::RaycastAll({0, 0}, {1, 0}, hits);  // stale: all three
        std::vector<RaycastHit2D> expected = c.returned();
        EXPECT_EQ(c.filled(hits), int(expected.size())) << c.what;
        EXPECT_EQ(colliders(hits), colliders(expected)) << c.what;
        // The smaller size bounds the loop because a count mismatch above is reported without
        // ending the test, and indexing past the shorter list would be undefined.
        for (size_t i = 0; i < std::min(hits.size(), expected.size()); ++i)
            EXPECT_EQ(hits[i].fraction, expected[i].fraction) << c.what << ", hit " << i;
    }
}

// Moves and scales Solid between queries, first with automatic synchronising as the world starts,
// then with it switched off.
TEST(Queries2D, SeeTransformsAsTheyAreNow) {
    Lane lane;
    // Solid now spans 0.5 to 1.5, in front of Trigger at 2.5.
    MoveTo(lane.solid, {1, 0});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "Solid") << "moved, no step yet";
    lane.solid->transform().SetLocalScale({3, 1, 1});
    // Three times as wide around x = 1, Solid spans -0.5 to 2.5, so a ray from -2 travels 1.5.
    EXPECT_NEAR(Physics2D::Raycast({-2, 0}, {1, 0}).distance, 1.5f, 1e-4f) << "scaled, no step yet";

    Physics2D::SetAutoSyncTransforms(false);
    MoveTo(lane.solid, {20, 0});
    // The query still sees Solid at its old place from -0.5, although its transform already says
    // 20.
    EXPECT_EQ(Physics2D::Raycast({-2, 0}, {1, 0}).collider->name(), "Solid") << "not synchronised yet";
    lane.Steps(1);
    // With Solid gone to 20, Trigger is the first box in the ray's path.
    EXPECT_EQ(Physics2D::Raycast({-2, 0}, {1, 0}).collider->name(), "Trigger") << "the step synchronised it";
}

TEST(Queries2D, ACastFromInsideAConcavePolygonSkipsAllOfIt) {
    // A U shape split into several convex pieces: the ray starts in the left arm
    // and crosses the bottom piece's inner edges; none of it counts.
    World w;
    Physics2D::SetGravity({0, 0});
    SceneObject* u = CreateObject("U");
    auto* poly = u->AddComponent<PolygonCollider2D>();
    // The outline has arms at x -3 to -2 and 2 to 3, both rising to y = 2, joined by a bar from y
    // = -1 to 0.
    poly->SetPoints({{-3, -1}, {3, -1}, {3, 2}, {2, 2}, {2, 0}, {-2, 0}, {-2, 2}, {-3, 2}});
    // With a single piece there would be no inner edges to cross and the cast below would prove
    // nothing.
    EXPECT_GE(poly->shapeCount(), 2);
    MakeBox("Beyond", Kind::Collider, {6, -0.5f});
    // Starts in the lower left corner and runs inside the bar until x = 3. A cast that skipped
    // only the piece it started in would report U here, not Beyond at 5.5.
    RaycastHit2D hit = Physics2D::Raycast({-2.5f, -0.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Beyond");
    EXPECT_TRUE(poly->OverlapPoint({0, -0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({0, 1})) << "the notch is empty";
    // The origin lies within U's bounds but outside its outline, so U is not skipped and the right
    // arm's inner face at x = 2 is hit.
    EXPECT_EQ(Physics2D::Raycast({0, 1}, {1, 0}).collider->name(), "U") << "from the notch the arm is hit";
    Bounds2D b = poly->bounds();
    EXPECT_NEAR(b.min.x, -3, 0.02f);
    EXPECT_NEAR(b.max.y, 2, 0.02f);
}

}  // namespace
