#pragma once
// Internal: the run joining that the world's transparent draws (DrawRuns) and the UI's
// quads (QuadBatches) share. Items arrive in drawing order, each with a key (what
// must match for two items to draw together) and its box on screen. An item joins
// the latest earlier run of its key when it overlaps nothing drawn after that run:
// order only matters where things overlap, so the picture stays the same. Reuses its
// buffers: no allocation once warm.
//
//   runs.Begin(n);
//   for (...) runs.Add(key, box);          // or AddFixed() for an item that never moves
//   runs.ForEachInOrder([&](int i) { sorted.push_back(items[i]); });
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GrowingAssign.h"

namespace engine::detail {

template <class Key>
class OverlapRuns {
public:
    struct Box {
        Vec2 min, max;
    };

    // Makes room for orderings of up to count items.
    void Reserve(size_t count) {
        runs_.reserve(count);
        boxes_.reserve(count);
        next_.reserve(count);
    }
    // Starts a new ordering of count items.
    void Begin(size_t count) {
        runs_.clear();
        boxes_.clear();
        AssignGrowing(next_, count, -1);
        barrier_ = 0;
    }
    // The next item, which may move back to an earlier run of its key.
    void Add(const Key& key, Box box) {
        int index = int(boxes_.size());
        boxes_.push_back(box);
        for (size_t r = runs_.size(); r-- > barrier_;) {
            Run& run = runs_[r];
            if (run.key == key) {
                next_[size_t(run.last)] = index;
                run.last = index;
                run.bounds.min = glm::min(run.bounds.min, box.min);
                run.bounds.max = glm::max(run.bounds.max, box.max);
                return;
            }
            if (Blocks(run, box)) break;
        }
        runs_.push_back({key, box, index, index});
    }
    // The next item in a run of its own, which nothing added later moves past.
    void AddFixed() {
        int index = int(boxes_.size());
        boxes_.push_back({});
        runs_.push_back({Key{}, {}, index, index});
        Barrier();
    }
    // Nothing added from now on moves back past the items added so far.
    void Barrier() { barrier_ = runs_.size(); }
    // Calls f with each item's position in arrival order, run by run.
    template <class F>
    void ForEachInOrder(F&& f) const {
        for (const Run& run : runs_)
            for (int i = run.first; i >= 0; i = next_[size_t(i)]) f(i);
    }

private:
    struct Run {
        Key key;
        Box bounds;       // around every member
        int first, last;  // positions in arrival order, linked through next_
    };
    static bool Overlap(const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    bool Blocks(const Run& run, const Box& box) const {
        if (!Overlap(run.bounds, box)) return false;
        for (int i = run.first; i >= 0; i = next_[size_t(i)])
            if (Overlap(boxes_[size_t(i)], box)) return true;
        return false;
    }

    std::vector<Run> runs_;
    std::vector<Box> boxes_;
    std::vector<int> next_;
    size_t barrier_ = 0;
};

}  // namespace engine::detail
