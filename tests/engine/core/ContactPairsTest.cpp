// The shared contact bookkeeping: which pairs enter, stay and exit from one step to
// the next, in key order; duplicates within a step; forgetting a collider's pairs.
#include "engine/core/ContactPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct Pair {
    uint64_t key = 0;
    int tag = 0;  // which record of a step the report carries
};

Pair Touch(uint32_t a, uint32_t b, int tag = 0) { return {ContactPairKey(a, b), tag}; }

std::string Name(ContactPhase phase, const Pair& p) {
    const char* what = phase == ContactPhase::Enter ? "enter" : phase == ContactPhase::Stay ? "stay" : "exit";
    return std::string(what) + " " + std::to_string(p.key >> 32) + "-" + std::to_string(p.key & 0xffffffffu) +
           (p.tag ? "#" + std::to_string(p.tag) : "");
}

// Runs one step with these pairs (already in key order) and returns its reports.
std::vector<std::string> Step(ContactPairs<Pair>& pairs, std::vector<Pair> touching, bool sort = false) {
    pairs.BeginStep();
    for (const Pair& p : touching) pairs.Add(p);
    if (sort) pairs.SortAndMerge();
    std::vector<std::string> reports;
    pairs.EndStep([&](ContactPhase phase, const Pair& p) { reports.push_back(Name(phase, p)); });
    return reports;
}

using Reports = std::vector<std::string>;

}  // namespace

TEST(ContactPairs, KeysNameTheSamePairEitherWayRound) {
    EXPECT_EQ(ContactPairKey(3, 7), ContactPairKey(7, 3));
    EXPECT_NE(ContactPairKey(3, 7), ContactPairKey(3, 8));
    EXPECT_TRUE(ContactPairNames(ContactPairKey(7, 3), 3));
    EXPECT_TRUE(ContactPairNames(ContactPairKey(7, 3), 7));
    EXPECT_FALSE(ContactPairNames(ContactPairKey(7, 3), 4));
}

TEST(ContactPairs, NewPairsEnterKeptOnesStayAndGoneOnesExitInKeyOrder) {
    ContactPairs<Pair> pairs;
    struct Case {
        std::vector<Pair> touching;
        Reports reports;
    } steps[] = {
        {{}, {}},
        {{Touch(1, 2), Touch(1, 3)}, {"enter 1-2", "enter 1-3"}},
        {{Touch(1, 2, 5), Touch(2, 3)}, {"stay 1-2#5", "exit 1-3", "enter 2-3"}},
        {{Touch(2, 3)}, {"exit 1-2#5", "stay 2-3"}},
        {{}, {"exit 2-3"}},
        {{}, {}},
    };
    int n = 0;
    for (auto& s : steps) {
        EXPECT_EQ(Step(pairs, s.touching), s.reports) << "step " << n;
        ++n;
    }
}

TEST(ContactPairs, SortAndMergeKeepsOneRecordPerPair) {
    // Several contacts naming the same two colliders, added out of order.
    ContactPairs<Pair> pairs;
    EXPECT_EQ(Step(pairs, {Touch(4, 5), Touch(2, 1), Touch(5, 4), Touch(1, 2)}, true),
              (Reports{"enter 1-2", "enter 4-5"}));
    ASSERT_EQ(pairs.touching().size(), 2u);
    EXPECT_LT(pairs.touching()[0].key, pairs.touching()[1].key);
}

TEST(ContactPairs, FindSeesOnlyWhatTouchedAtTheLastStep) {
    ContactPairs<Pair> pairs;
    Step(pairs, {Touch(1, 2, 7)});
    ASSERT_NE(pairs.Find(ContactPairKey(2, 1)), nullptr);
    EXPECT_EQ(pairs.Find(ContactPairKey(2, 1))->tag, 7);
    EXPECT_EQ(pairs.Find(ContactPairKey(1, 3)), nullptr);
    // Filling the next step changes nothing until it ends.
    pairs.BeginStep();
    EXPECT_NE(pairs.Find(ContactPairKey(1, 2)), nullptr);
    pairs.EndStep([](ContactPhase, const Pair&) {});
    EXPECT_EQ(pairs.Find(ContactPairKey(1, 2)), nullptr);
}

TEST(ContactPairs, ForgottenPairsEndWithoutAnExitAndEnterAgain) {
    ContactPairs<Pair> pairs;
    Step(pairs, {Touch(1, 2), Touch(1, 3), Touch(2, 3)});
    pairs.Forget(1);
    EXPECT_EQ(pairs.touching().size(), 1u);
    EXPECT_EQ(pairs.Find(ContactPairKey(1, 2)), nullptr);
    // Still overlapping at the next step: enter again, and no exit for what was forgotten.
    EXPECT_EQ(Step(pairs, {Touch(1, 2), Touch(2, 3)}), (Reports{"enter 1-2", "stay 2-3"}));
}

TEST(ContactPairs, RecordsReportedLastStayValidUntilTheNextStepBegins) {
    // The 3D world keeps pointers to the reported records while it calls the game.
    ContactPairs<Pair> pairs;
    Step(pairs, {Touch(1, 2, 1)});
    std::vector<std::pair<ContactPhase, const Pair*>> seen;
    pairs.BeginStep();
    pairs.Add(Touch(1, 3, 2));
    pairs.EndStep([&](ContactPhase phase, const Pair& p) { seen.emplace_back(phase, &p); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second->tag, 1);  // the exit of 1-2
    EXPECT_EQ(seen[1].second->tag, 2);  // the enter of 1-3
    EXPECT_EQ(seen[1].second, &pairs.touching()[0]);
}
