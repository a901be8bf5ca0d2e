/*
 * Finds pairs of overlapping boxes in which at least one box is marked, using hashed grids so that
 * few boxes are compared. Find rebuilds the grid and pairs of the still boxes when that list
 * changes, then adds pairs among the moving boxes and pairs between the two groups. Movers are
 * searched with grown boxes, and the candidates found are kept until a mover leaves its grown box.
 * Kept candidates are tested again with the current boxes, so growing affects the cost and not the
 * result.
 */
#include "engine/physics2d/BoxPairs.h"

#include <cmath>

namespace engine::detail {

namespace {
// A box over more cells than this is paired by hand (a long floor, a huge zone).
constexpr int64_t kMaxCellsPerBox = 64;
// Cell indices stay well inside 32 bits, however far out a box lies.
constexpr float kMaxCellIndex = float(1 << 30);

// Boxes that merely touch count as overlapping.
bool Overlap(const PairBox& a, const PairBox& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}
bool Finite(const PairBox& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
}
int32_t CellOf(float v, float perCell) {
    // floor, by truncation and a step down for negatives (std::floor is a call here).
    float c = std::clamp(v * perCell, -kMaxCellIndex, kMaxCellIndex);
    auto i = int32_t(c);
    return float(i) > c ? i - 1 : i;
}
// The cast to uint32_t stops a negative y from spreading its sign bits over x.
uint64_t Key(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
// The table slot comes from the low bits, while x sits in the high half of the key; the shifts
// bring it down so that cells in a row do not collide.
uint64_t Mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return k;
}

BoxPairs::CellRange RangeOf(const PairBox& b, float perCell) {
    return {CellOf(b.minX, perCell), CellOf(b.minY, perCell), CellOf(b.maxX, perCell), CellOf(b.maxY, perCell)};
}
int64_t CellCount(const PairBox& b, const BoxPairs::CellRange& r) {
    // A box with an infinite edge reports 65 cells, one over the limit, and so takes the path for
    // large boxes.
    if (!Finite(b)) return kMaxCellsPerBox + 1;
    return (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1);
}
// Two boxes sharing cells meet in the one that holds the lower corner of their
// overlap: the larger of their first cells on each axis (floor keeps the order).
bool MeetHere(const BoxPairs::CellRange& a, const BoxPairs::CellRange& b, int32_t cx, int32_t cy) {
    // With x cells 0 to 3 and 2 to 5, the boxes share columns 2 and 3 but meet in 2 alone, so a
    // pair is reported once without a set of seen pairs.
    return std::max(a.x0, b.x0) == cx && std::max(a.y0, b.y0) == cy;
}
bool Pairs(const PairBox& a, const PairBox& b) { return (a.marked || b.marked) && Overlap(a, b); }
bool Within(const PairBox& b, const PairBox& outer) {
    return outer.minX <= b.minX && b.maxX <= outer.maxX && outer.minY <= b.minY && b.maxY <= outer.maxY;
}
// The box grown by half its larger side on every side.
PairBox Grown(const PairBox& b, bool marked) {
    // A box of 2 by 1 grows by 1 on each side to 4 by 3, so it can move 1 unit in any direction
    // before a new search.
    float grow = 0.5f * std::max(b.maxX - b.minX, b.maxY - b.minY);
    return {b.minX - grow, b.minY - grow, b.maxX + grow, b.maxY + grow, marked};
}
}  // namespace

// ---- one grid ------------------------------------------------------------------

void BoxPairs::Grid::Clear() {
    // Relies on Build listing each slot it fills. Old keys may stay, as a key is read only where
    // the head is not negative.
    for (uint32_t slot : occupied) cellHeads[slot] = -1;  // cheaper than clearing the whole table
    occupied.clear();
}

void BoxPairs::Grid::Build(const std::vector<PairBox>& boxes) {
    Clear();
    large.clear();
    auto n = uint32_t(boxes.size());
    double extent = 0;
    for (const PairBox& b : boxes)
        if (Finite(b)) extent += std::max(b.maxX - b.minX, b.maxY - b.minY);
    // A cell is twice the mean larger side: sides 1 and 3 give 2 * 4 / 2 = 4. The lower limit
    // avoids dividing by zero when all boxes are points.
    float cell = n ? std::max(float(2 * extent / n), 1e-3f) : 1;
    perCell = 1 / cell;

    size_t entries = 0;
    ranges.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        ranges[i] = RangeOf(boxes[i], perCell);
        int64_t count = CellCount(boxes[i], ranges[i]);
        // Indices are added in rising order, which the second pass and the binary search in
        // PairsWithin depend on.
        if (count > kMaxCellsPerBox) large.push_back(i);
        else entries += size_t(count);
    }
    // A power of two lets a mask replace the modulo. The table is at most half full, so probing
    // always reaches an empty slot: 20 entries give 64 slots.
    size_t capacity = 16;
    while (capacity < 2 * entries) capacity *= 2;
    // At an unchanged size the heads are already -1 from the Clear above.
    if (cellHeads.size() != capacity) {
        cellKeys.resize(capacity);
        cellHeads.assign(capacity, -1);
    }
    size_t mask = capacity - 1;
    entryNext.resize(entries);
    entryBox.resize(entries);
    int32_t used = 0;
    for (uint32_t i = 0, nextLarge = 0; i < n; ++i) {
        if (nextLarge < large.size() && large[nextLarge] == i) {
            ++nextLarge;
            continue;
        }
        const CellRange& r = ranges[i];
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (int32_t y = r.y0; y <= r.y1; ++y) {
                uint64_t key = Key(x, y);
                size_t slot = Mix(key) & mask;
                while (cellHeads[slot] >= 0 && cellKeys[slot] != key) slot = (slot + 1) & mask;
                if (cellHeads[slot] < 0) {
                    cellKeys[slot] = key;
                    occupied.push_back(uint32_t(slot));
                }
                // Each cell is a linked list through entryNext, and a new entry goes in front, so
                // later boxes come first.
                entryNext[size_t(used)] = cellHeads[slot];
                entryBox[size_t(used)] = i;
                cellHeads[slot] = used++;
            }
    }
}

int32_t BoxPairs::Grid::Head(int32_t x, int32_t y) const {
    // A grid with no filled cells may have no table yet, and the mask would then be useless.
    if (occupied.empty()) return -1;
    size_t mask = cellHeads.size() - 1;
    uint64_t key = Key(x, y);
    for (size_t slot = Mix(key) & mask;; slot = (slot + 1) & mask) {
        if (cellHeads[slot] < 0) return -1;
        if (cellKeys[slot] == key) return cellHeads[slot];
    }
}

template <class Report>
void BoxPairs::Grid::PairsWithin(const std::vector<PairBox>& boxes, Report report) const {
    for (uint32_t slot : occupied) {
        auto cx = int32_t(uint32_t(cellKeys[slot] >> 32)), cy = int32_t(uint32_t(cellKeys[slot]));
        for (int32_t e = cellHeads[slot]; e >= 0; e = entryNext[size_t(e)]) {
            uint32_t i = entryBox[size_t(e)];
            // Starting after e visits each couple once within a cell.
            for (int32_t f = entryNext[size_t(e)]; f >= 0; f = entryNext[size_t(f)]) {
                uint32_t j = entryBox[size_t(f)];
                if (!boxes[i].marked && !boxes[j].marked) continue;
                if (MeetHere(ranges[i], ranges[j], cx, cy) && Overlap(boxes[i], boxes[j])) report(i, j);
            }
        }
    }
    auto n = uint32_t(boxes.size());
    // Large boxes are in no cell, so each is tested against all boxes. Of two large ones, the
    // lower index reports: 2 finds 5, and 5 skips 2.
    for (uint32_t big : large)
        for (uint32_t j = 0; j < n; ++j)
            if (j != big && !(j < big && std::binary_search(large.begin(), large.end(), j)) &&
                Pairs(boxes[big], boxes[j]))
                report(big, j);
}

// ---- the moving boxes against the still ones --------------------------------------

template <class Report>
void BoxPairs::PairsAcross(const std::vector<PairBox>& moving, Report report) {
    const Grid& g = stillGrid_;
    around_.resize(moving.size());
    aroundStill_.resize(moving.size() * kKeptPerMover);
    for (uint32_t m = 0; m < moving.size(); ++m) {
        const PairBox& b = moving[m];
        // With neither side marked, no pair could be reported.
        if (!b.marked && !stillMarked_) continue;
        Around& kept = around_[m];
        uint32_t* keptStill = &aroundStill_[size_t(m) * kKeptPerMover];
        // Whatever overlaps the mover inside its grown box also overlaps the grown box, so the
        // kept list misses nothing from the cells.
        if (kept.count != kNotKept && Within(b, {kept.minX, kept.minY, kept.maxX, kept.maxY, false})) {
            for (uint32_t k = 0; k < kept.count; ++k)
                if (Pairs(b, still_[keptStill[k]])) report(m, keptStill[k]);
        } else {
            // Search around the grown box: each still box overlapping it once.
            PairBox grown = Grown(b, b.marked);
            CellRange r = RangeOf(grown, g.perCell);
            // Stays this way unless the search below finds a list that fits, so an overfull one is
            // never reused.
            kept.count = kNotKept;
            if (CellCount(grown, r) > kMaxCellsPerBox) {
                for (uint32_t s = 0; s < still_.size(); ++s)
                    if (Pairs(b, still_[s])) report(m, s);
                continue;  // large stills included
            }
            uint32_t found = 0;
            for (int32_t x = r.x0; x <= r.x1; ++x)
                for (int32_t y = r.y0; y <= r.y1; ++y)
                    for (int32_t e = g.Head(x, y); e >= 0; e = g.entryNext[size_t(e)]) {
                        uint32_t s = g.entryBox[size_t(e)];
                        // The test is against the grown box, and marks are ignored, so that the
                        // list stays complete when the mover shifts or its mark changes.
                        if (!MeetHere(r, g.ranges[s], x, y) || !Overlap(grown, still_[s])) continue;
                        // Counting goes on past the limit while pairs are still reported; only the
                        // storing stops.
                        if (found < kKeptPerMover) keptStill[found] = s;
                        ++found;
                        if (Pairs(b, still_[s])) report(m, s);
                    }
            if (found <= kKeptPerMover) kept = {grown.minX, grown.minY, grown.maxX, grown.maxY, found};
        }
        // Kept lists come from the cells, so large still boxes are tested on both paths.
        for (uint32_t s : g.large)
            if (Pairs(b, still_[s])) report(m, s);
    }
}

// ---- the moving boxes among themselves ---------------------------------------------

template <class Report>
void BoxPairs::PairsAmongMoving(const std::vector<PairBox>& moving, Report report) {
    // One mover outside its grown box, or a changed number of movers, rebuilds all candidates.
    bool inside = movingGrown_.size() == moving.size();
    for (size_t m = 0; inside && m < moving.size(); ++m) inside = Within(moving[m], movingGrown_[m]);
    if (!inside) {
        // Every pair of grown boxes is a candidate, whichever is marked now.
        movingGrown_.resize(moving.size());
        for (size_t m = 0; m < moving.size(); ++m) movingGrown_[m] = Grown(moving[m], true);
        movingCandidates_.clear();
        movingGrid_.Build(movingGrown_);
        movingGrid_.PairsWithin(movingGrown_, [this](uint32_t i, uint32_t j) { movingCandidates_.emplace_back(i, j); });
        // The candidates are all that later calls need from this grid.
        movingGrid_.Clear();
        ++movingBuilds_;
    }
    for (auto [i, j] : movingCandidates_)
        if (Pairs(moving[i], moving[j])) report(i, j);
}

// ---- the call ----------------------------------------------------------------------

const std::vector<std::pair<uint32_t, uint32_t>>& BoxPairs::Find(const std::vector<PairBox>& still,
                                                                 const std::vector<PairBox>& moving) {
    // The result is a member that the next call overwrites, so a caller must copy what it wants to
    // keep.
    pairs_.clear();
    auto marked = [](const PairBox& b) { return b.marked; };
    bool movingMarked = std::any_of(moving.begin(), moving.end(), marked);
    if (still != still_) {
        still_ = still;
        stillGrid_.Build(still_);
        stillPairs_.clear();
        // The grid can report the higher index first; minmax puts the lower one first.
        stillGrid_.PairsWithin(still_, [this](uint32_t i, uint32_t j) { stillPairs_.push_back(std::minmax(i, j)); });
        stillMarked_ = std::any_of(still_.begin(), still_.end(), marked);
        ++stillBuilds_;
        around_.clear();  // found in the old grid
    }
    pairs_.assign(stillPairs_.begin(), stillPairs_.end());

    // Result indices run through the still boxes and then the moving ones: with 3 still boxes,
    // mover 1 is number 4.
    auto first = uint32_t(still.size());
    if (movingMarked) PairsAmongMoving(moving, [this, first](uint32_t i, uint32_t j) { Add(first + i, first + j); });
    if (!moving.empty() && !still.empty() && (movingMarked || stillMarked_))
        PairsAcross(moving, [this, first](uint32_t m, uint32_t s) { Add(s, first + m); });
    return pairs_;
}

}  // namespace engine::detail
