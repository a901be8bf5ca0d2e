#include "engine/physics2d/BoxPairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

using engine::detail::BoxPairs;
using engine::detail::PairBox;

namespace {

using PairSet = std::set<std::pair<uint32_t, uint32_t>>;

PairSet BruteForce(const std::vector<PairBox>& boxes) {
    PairSet out;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j) {
            const PairBox& a = boxes[i];
            const PairBox& b = boxes[j];
            if ((a.marked || b.marked) && a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY)
                out.insert({i, j});
        }
    return out;
}

// Every pair once (no duplicates), i < j, and exactly the brute-force set over the
// still boxes followed by the moving ones.
void ExpectSamePairs(BoxPairs& finder, const std::vector<PairBox>& still, const std::vector<PairBox>& moving,
                     const std::string& what) {
    const auto& found = finder.Find(still, moving);
    PairSet got(found.begin(), found.end());
    EXPECT_EQ(got.size(), found.size()) << what << ": a pair was reported twice";
    for (auto [i, j] : found) EXPECT_LT(i, j) << what;
    std::vector<PairBox> all = still;
    all.insert(all.end(), moving.begin(), moving.end());
    EXPECT_EQ(got, BruteForce(all)) << what;
}

// The same boxes all moving, all still, and split between the two lists.
void ExpectSamePairsHoweverSplit(BoxPairs& finder, const std::vector<PairBox>& boxes, const std::string& what) {
    ExpectSamePairs(finder, {}, boxes, what + ", all moving");
    ExpectSamePairs(finder, boxes, {}, what + ", all still");
    size_t half = boxes.size() / 2;
    std::vector<PairBox> still(boxes.begin(), boxes.begin() + long(half)), moving(boxes.begin() + long(half), boxes.end());
    ExpectSamePairs(finder, still, moving, what + ", split");
    ExpectSamePairs(finder, still, moving, what + ", split, again");
}

PairBox Box(float x, float y, float w, float h, bool marked) { return {x, y, x + w, y + h, marked}; }

TEST(BoxPairs, FindsExactlyTheOverlapsWithAMarkedSide) {
    // Mixed sizes (many small, some long enough to be paired by hand), clusters and
    // sparse fields, few or many marked; one finder reused throughout, as the
    // physics step does.
    struct Case {
        const char* what;
        int count;
        float field;       // boxes placed in [0, field)^2
        float markedShare;  // of the boxes
        float largeShare;   // boxes far bigger than the rest
    } cases[] = {
        {"dense grid-like field", 400, 20, 0.5f, 0},
        {"sparse field", 300, 500, 0.5f, 0},
        {"few marked among many", 500, 40, 0.02f, 0},
        {"every box marked", 200, 15, 1, 0},
        {"long floors and zones among small boxes", 300, 60, 0.3f, 0.05f},
        {"all large", 40, 30, 0.5f, 1},
    };
    BoxPairs finder;
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        std::uniform_real_distribution<float> pos(0, c.field), size(0.1f, 2), share(0, 1), big(50, 400);
        std::vector<PairBox> boxes;
        for (int i = 0; i < c.count; ++i) {
            bool large = share(rng) < c.largeShare;
            float w = large ? big(rng) : size(rng), h = large ? size(rng) : size(rng);
            boxes.push_back(Box(pos(rng), pos(rng), w, h, share(rng) < c.markedShare));
        }
        ExpectSamePairsHoweverSplit(finder, boxes, c.what);
    }
}

TEST(BoxPairs, EdgeCases) {
    BoxPairs finder;
    struct Case {
        const char* what;
        std::vector<PairBox> boxes;
    } cases[] = {
        {"no boxes", {}},
        {"one box", {Box(0, 0, 1, 1, true)}},
        {"nothing marked", {Box(0, 0, 1, 1, false), Box(0.5f, 0.5f, 1, 1, false)}},
        {"touching edges and corners count",
         {Box(0, 0, 1, 1, true), Box(1, 0, 1, 1, false), Box(1, 1, 1, 1, false), Box(0, 1.0001f, 1, 1, false)}},
        {"a box on a cell boundary, others either side",
         {Box(-0.5f, -0.5f, 1, 1, true), Box(-1, -1, 0.6f, 0.6f, false), Box(0.4f, 0.4f, 0.6f, 0.6f, false)}},
        {"the same box many times", std::vector<PairBox>(12, Box(3, 3, 1, 1, true))},
        {"points", {Box(1, 1, 0, 0, true), Box(1, 1, 0, 0, false), Box(2, 2, 0, 0, false)}},
        {"far from the origin", {Box(1e7f, -1e7f, 2, 2, true), Box(1e7f + 1, -1e7f + 1, 2, 2, false)}},
        {"a box at infinity pairs with nothing, the rest still pair",
         {Box(0, 0, 1, 1, true), {INFINITY, 0, INFINITY, 1, true}, Box(0.5f, 0.5f, 1, 1, false)}},
    };
    for (const Case& c : cases) ExpectSamePairsHoweverSplit(finder, c.boxes, c.what);
}

TEST(BoxPairs, KeptStillGridFollowsEveryChangeToTheStillBoxes) {
    // Marked movers over a row of still boxes; each change below is made to the still
    // list of the last one. The pairs must follow at once, the grid being built again
    // once per change and not at all while nothing changes.
    std::vector<PairBox> moving = {Box(0.2f, 0.2f, 0.6f, 0.6f, true), Box(3.2f, 0.2f, 0.6f, 0.6f, true),
                                   Box(20, 20, 0.6f, 0.6f, true), Box(6.2f, 5, 0.6f, 0.6f, false)};
    std::vector<PairBox> still;
    for (int i = 0; i < 8; ++i) still.push_back(Box(float(i), 0, 0.8f, 0.8f, false));
    struct Change {
        const char* what;
        void (*apply)(std::vector<PairBox>&);
    } changes[] = {
        {"a box moved onto a far mover", [](std::vector<PairBox>& s) { s[5] = Box(20.1f, 20.1f, 0.8f, 0.8f, false); }},
        {"that box moved away again", [](std::vector<PairBox>& s) { s[5] = Box(40, 40, 0.8f, 0.8f, false); }},
        {"a box under a mover removed", [](std::vector<PairBox>& s) { s.erase(s.begin()); }},
        {"a box added under a mover", [](std::vector<PairBox>& s) { s.push_back(Box(0.5f, 0.5f, 0.2f, 0.2f, false)); }},
        {"a box grown into a long floor", [](std::vector<PairBox>& s) { s[2] = Box(-100, -1, 200, 1.5f, false); }},
        {"a box marked, meeting an unmarked mover",
         [](std::vector<PairBox>& s) { s[3] = Box(6, 4.9f, 1, 1, true); }},
        {"two boxes swapped in the list", [](std::vector<PairBox>& s) { std::swap(s[0], s[3]); }},
        {"every box removed", [](std::vector<PairBox>& s) { s.clear(); }},
    };
    BoxPairs finder;
    ExpectSamePairs(finder, still, moving, "at first");
    for (const Change& c : changes) {
        int builds = finder.stillBuilds();
        c.apply(still);
        ExpectSamePairs(finder, still, moving, c.what);
        EXPECT_EQ(finder.stillBuilds(), builds + 1) << c.what;
        moving[0].minX += 0.01f;  // the movers moving alone leave the kept grid as it is
        ExpectSamePairs(finder, still, moving, std::string(c.what) + ", then a mover moved");
        EXPECT_EQ(finder.stillBuilds(), builds + 1) << c.what;
    }
}

TEST(BoxPairs, MoversWanderingOverKeptStillBoxes) {
    // The still boxes stay; the movers wander by small and large steps, change size,
    // change places in their list and come and go. Each place keeps the still boxes
    // around its last grown box, which must never hide a pair.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(0, 30), size(0.2f, 1.5f), share(0, 1), step(-0.3f, 0.3f);
    std::vector<PairBox> still, moving;
    for (int i = 0; i < 300; ++i) still.push_back(Box(pos(rng), pos(rng), size(rng), size(rng), share(rng) < 0.2f));
    still.push_back(Box(-5, 10, 50, 0.5f, false));  // a long floor, paired by hand
    for (int i = 0; i < 120; ++i) moving.push_back(Box(pos(rng), pos(rng), size(rng), size(rng), share(rng) < 0.7f));
    BoxPairs finder;
    for (int call = 0; call < 60; ++call) {
        for (PairBox& b : moving) {
            float scale = share(rng) < 0.1f ? 20.0f : 1.0f;  // now and then a long jump
            float dx = step(rng) * scale, dy = step(rng) * scale;
            b.minX += dx, b.maxX += dx, b.minY += dy, b.maxY += dy;
            if (share(rng) < 0.05f) b.maxX = b.minX + size(rng) * 3;
        }
        if (call % 7 == 3) std::swap(moving[5], moving[40]);
        if (call % 11 == 5) moving.pop_back();
        if (call % 13 == 8) moving.push_back(Box(pos(rng), pos(rng), size(rng), size(rng), true));
        ExpectSamePairs(finder, still, moving, "call " + std::to_string(call));
    }
    EXPECT_EQ(finder.stillBuilds(), 1);
}

}  // namespace

namespace {

TEST(BoxPairs, MovingBoxesKeepTheirPairsOnlyWhileInsideTheirGrownBoxes) {
    // Pairs of moving boxes slide towards each other by small steps until they
    // overlap, and back apart; on the way marks flip, places in the list swap and a
    // box jumps away. The kept pairs of the grown boxes must never hide a pair, and
    // are found again only when some box has left its grown box.
    std::vector<PairBox> moving;
    for (int i = 0; i < 20; ++i) {
        float x = float(i % 5) * 6, y = float(i / 5) * 6;
        moving.push_back(Box(x, y, 1, 1, i % 3 != 0));
        moving.push_back(Box(x + 1.4f, y + 0.3f, 1, 1, i % 2 == 0));
    }
    BoxPairs finder;
    int calls = 0;
    auto Check = [&](const std::string& what) {
        ExpectSamePairs(finder, {}, moving, what + ", call " + std::to_string(calls));
        ++calls;
    };
    auto Slide = [&](float dx) {
        for (size_t k = 0; k < moving.size(); k += 2) moving[k].minX += dx, moving[k].maxX += dx;
    };
    Check("apart");
    for (int s = 0; s < 12; ++s) Slide(0.05f), Check("closing");  // gap 0.4: they touch, then overlap
    moving[4].marked = moving[5].marked = false;
    moving[6].marked = !moving[6].marked;
    Check("marks changed");
    std::swap(moving[8], moving[9]);
    Check("two boxes swapped places");
    for (int s = 0; s < 12; ++s) Slide(-0.05f), Check("parting");
    int builds = finder.movingBuilds();
    EXPECT_LT(builds, calls / 3) << "the kept pairs were not used";
    moving[12] = Box(moving[15].minX + 0.5f, moving[15].minY, 1, 1, true);  // a jump onto another box
    Check("a box jumped onto another");
    EXPECT_EQ(finder.movingBuilds(), builds + 1);
    moving.pop_back();
    Check("a box gone");
    EXPECT_EQ(finder.movingBuilds(), builds + 2);
}

}  // namespace
