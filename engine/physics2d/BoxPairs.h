#pragma once
// Internal to engine/physics2d: finds, among many axis-aligned boxes, the pairs that
// overlap where at least one box is marked (the trigger pass: a trigger against
// anything). A uniform grid is rebuilt at each call, its cells about twice the
// boxes' mean size, so the cost follows the number of boxes and of close pairs,
// not their product; boxes that would cover too many cells are paired by hand. The
// buffers are kept from call to call, so a steady call allocates nothing.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

struct PairBox {
    float minX, minY, maxX, maxY;
    bool marked;
};

class BoxPairs {
public:
    struct CellRange {
        int32_t x0, y0, x1, y1;  // first and last cells covered on each axis
    };

    // Every pair (i, j), i < j, of boxes that overlap or touch with either one
    // marked, once each, in an order that depends only on the boxes.
    const std::vector<std::pair<uint32_t, uint32_t>>& Find(const std::vector<PairBox>& boxes);

private:
    void Emit(const std::vector<PairBox>& boxes, uint32_t i, uint32_t j);

    std::vector<std::pair<uint32_t, uint32_t>> pairs_;
    std::vector<CellRange> ranges_;      // per box
    std::vector<uint32_t> large_;        // boxes paired with every other
    std::vector<uint64_t> cellKeys_;     // hash table of occupied cells (open addressing)
    std::vector<int32_t> cellHeads_;     // first entry of each cell, -1 for a free slot
    std::vector<int32_t> entryNext_;     // next entry in the same cell, -1 at the end
    std::vector<uint32_t> entryBox_;     // the box of each entry
    std::vector<uint32_t> occupied_;     // slots in use, in the order they were taken
};

}  // namespace engine::detail
