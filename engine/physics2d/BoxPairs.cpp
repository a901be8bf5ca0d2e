#include "engine/physics2d/BoxPairs.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// A box over more cells than this is paired by hand (a long floor, a huge zone).
constexpr int64_t kMaxCellsPerBox = 64;
// Cell indices stay well inside 32 bits, however far out a box lies.
constexpr float kMaxCellIndex = float(1 << 30);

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
uint64_t Key(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
uint64_t Mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return k;
}

BoxPairs::CellRange RangeOf(const PairBox& b, float perCell) {
    return {CellOf(b.minX, perCell), CellOf(b.minY, perCell), CellOf(b.maxX, perCell), CellOf(b.maxY, perCell)};
}
int64_t CellCount(const BoxPairs::CellRange& r) { return (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1); }
}  // namespace

void BoxPairs::Emit(const std::vector<PairBox>& boxes, uint32_t i, uint32_t j) {
    if (!boxes[i].marked && !boxes[j].marked) return;
    if (!Overlap(boxes[i], boxes[j])) return;
    pairs_.emplace_back(std::min(i, j), std::max(i, j));
}

const std::vector<std::pair<uint32_t, uint32_t>>& BoxPairs::Find(const std::vector<PairBox>& boxes) {
    pairs_.clear();
    large_.clear();
    occupied_.clear();
    uint32_t n = uint32_t(boxes.size());
    bool anyMarked = false;
    double extent = 0;
    for (const PairBox& b : boxes) {
        anyMarked = anyMarked || b.marked;
        if (Finite(b)) extent += std::max(b.maxX - b.minX, b.maxY - b.minY);
    }
    if (n < 2 || !anyMarked) return pairs_;
    float cell = std::max(float(2 * extent / n), 1e-3f);
    float perCell = 1 / cell;

    size_t entries = 0;
    ranges_.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        ranges_[i] = RangeOf(boxes[i], perCell);
        int64_t count = Finite(boxes[i]) ? CellCount(ranges_[i]) : kMaxCellsPerBox + 1;
        if (count > kMaxCellsPerBox) large_.push_back(i);
        else entries += size_t(count);
    }
    size_t capacity = 16;
    while (capacity < 2 * entries) capacity *= 2;
    if (cellHeads_.size() != capacity) {
        cellKeys_.resize(capacity);
        cellHeads_.assign(capacity, -1);
    }
    size_t mask = capacity - 1;
    entryNext_.resize(entries);
    entryBox_.resize(entries);
    int32_t used = 0;

    for (uint32_t i = 0, nextLarge = 0; i < n; ++i) {
        if (nextLarge < large_.size() && large_[nextLarge] == i) {
            ++nextLarge;
            continue;
        }
        const CellRange& r = ranges_[i];
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (int32_t y = r.y0; y <= r.y1; ++y) {
                uint64_t key = Key(x, y);
                size_t slot = Mix(key) & mask;
                while (cellHeads_[slot] >= 0 && cellKeys_[slot] != key) slot = (slot + 1) & mask;
                if (cellHeads_[slot] < 0) {
                    cellKeys_[slot] = key;
                    occupied_.push_back(uint32_t(slot));
                }
                entryNext_[size_t(used)] = cellHeads_[slot];
                entryBox_[size_t(used)] = i;
                cellHeads_[slot] = used++;
            }
    }

    // Two boxes sharing cells meet in the one that holds the lower corner of their
    // overlap: the larger of their first cells on each axis (floor keeps the order).
    for (uint32_t slot : occupied_) {
        auto cx = int32_t(uint32_t(cellKeys_[slot] >> 32)), cy = int32_t(uint32_t(cellKeys_[slot]));
        for (int32_t e = cellHeads_[slot]; e >= 0; e = entryNext_[size_t(e)]) {
            uint32_t i = entryBox_[size_t(e)];
            for (int32_t f = entryNext_[size_t(e)]; f >= 0; f = entryNext_[size_t(f)]) {
                uint32_t j = entryBox_[size_t(f)];
                if (!boxes[i].marked && !boxes[j].marked) continue;
                if (std::max(ranges_[i].x0, ranges_[j].x0) != cx || std::max(ranges_[i].y0, ranges_[j].y0) != cy)
                    continue;
                if (Overlap(boxes[i], boxes[j])) pairs_.emplace_back(std::min(i, j), std::max(i, j));
            }
        }
    }
    // Free the cells for the next call (cheaper than clearing the whole table).
    for (uint32_t slot : occupied_) cellHeads_[slot] = -1;

    for (uint32_t big : large_)
        for (uint32_t j = 0; j < n; ++j)
            if (j != big && !(j < big && std::binary_search(large_.begin(), large_.end(), j))) Emit(boxes, big, j);
    return pairs_;
}

}  // namespace engine::detail
