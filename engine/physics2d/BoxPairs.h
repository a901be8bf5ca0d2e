#pragma once
// Internal to engine/physics2d: finds, among many axis-aligned boxes, the pairs that
// overlap where at least one box is marked (the trigger pass: a trigger against
// anything). Boxes sit in uniform grids, their cells about twice the boxes' mean
// size, so the cost follows the number of boxes and of close pairs, not their
// product; boxes that would cover too many cells are paired by hand.
// The boxes come in two lists. The still ones (static bodies') keep their grid, and
// their pairs among themselves, from call to call for as long as the list stays
// exactly the same; the moving ones meet the still ones through the kept grid. Each
// place in the moving list also keeps the few still boxes found around a box grown
// by half its size: while the box there stays inside that grown box, those are the
// only still boxes it can meet. In the same way the moving boxes keep the pairs of
// their grown boxes, gridded again only once some box has left its grown box: two
// boxes can only meet where their grown boxes do. The buffers are kept too, so a
// steady call allocates nothing.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

struct PairBox {
    float minX, minY, maxX, maxY;
    bool marked;
    bool operator==(const PairBox&) const = default;
};

class BoxPairs {
public:
    struct CellRange {
        int32_t x0, y0, x1, y1;  // first and last cells covered on each axis
    };

    // Every pair (i, j), i < j, of boxes that overlap or touch with either one
    // marked, once each, in an order that depends only on the boxes of this call
    // and the earlier ones. A box is numbered by its place in still, or by
    // still.size() plus its place in moving.
    const std::vector<std::pair<uint32_t, uint32_t>>& Find(const std::vector<PairBox>& still,
                                                           const std::vector<PairBox>& moving);

    // How many times the still boxes' grid, and the moving boxes' grown one, has been built.
    int stillBuilds() const { return stillBuilds_; }
    int movingBuilds() const { return movingBuilds_; }

private:
    // Boxes in the cells they cover: a hash table of the occupied cells (open addressing).
    struct Grid {
        float perCell = 1;               // cells per unit length
        std::vector<CellRange> ranges;   // per box
        std::vector<uint32_t> large;     // boxes over too many cells, paired by hand
        std::vector<uint64_t> cellKeys;
        std::vector<int32_t> cellHeads;  // first entry of each cell, -1 for a free slot
        std::vector<int32_t> entryNext;  // next entry in the same cell, -1 at the end
        std::vector<uint32_t> entryBox;  // the box of each entry
        std::vector<uint32_t> occupied;  // slots in use, in the order they were taken

        void Build(const std::vector<PairBox>& boxes);
        void Clear();
        int32_t Head(int32_t x, int32_t y) const;  // first entry of a cell, -1 if empty
        template <class Report>
        void PairsWithin(const std::vector<PairBox>& boxes, Report report) const;
    };
    template <class Report>
    void PairsAcross(const std::vector<PairBox>& moving, Report report);
    template <class Report>
    void PairsAmongMoving(const std::vector<PairBox>& moving, Report report);

    // Per place in the moving list: the grown box and how many still boxes were found
    // around it (kNotKept when too many, or none searched yet).
    static constexpr uint32_t kKeptPerMover = 6;
    static constexpr uint32_t kNotKept = ~0u;
    struct Around {
        float minX, minY, maxX, maxY;
        uint32_t count = kNotKept;
    };
    void Add(uint32_t i, uint32_t j) { pairs_.emplace_back(std::min(i, j), std::max(i, j)); }

    std::vector<std::pair<uint32_t, uint32_t>> pairs_;
    std::vector<PairBox> still_;                             // as the kept grid was built
    std::vector<std::pair<uint32_t, uint32_t>> stillPairs_;  // among them
    bool stillMarked_ = false;                               // any of them marked
    Grid stillGrid_;
    int stillBuilds_ = 0;
    std::vector<Around> around_;            // per place in the moving list
    std::vector<uint32_t> aroundStill_;     // kKeptPerMover still boxes per place
    std::vector<PairBox> movingGrown_;      // per place in the moving list, all marked
    std::vector<std::pair<uint32_t, uint32_t>> movingCandidates_;  // the grown boxes' pairs
    Grid movingGrid_;
    int movingBuilds_ = 0;
};

}  // namespace engine::detail
