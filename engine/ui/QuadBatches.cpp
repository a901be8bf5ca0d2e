#include "engine/ui/QuadBatches.h"

#include <algorithm>

namespace engine {

namespace {

// A pixel's margin around every quad, so quads that only touch keep their order.
constexpr float kMargin = 1;

bool Overlap(Vec2 aMin, Vec2 aMax, Vec2 bMin, Vec2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

}  // namespace

bool QuadBatches::Blocks(const Batch& batch, const Box& box) const {
    if (!Overlap(batch.bounds.min, batch.bounds.max, box.min, box.max)) return false;
    for (int i = batch.first; i >= 0; i = next_[size_t(i)])
        if (Overlap(boxes_[size_t(i)].min, boxes_[size_t(i)].max, box.min, box.max)) return true;
    return false;
}

void QuadBatches::Sort(std::vector<ScreenQuad>& quads) {
    batches_.clear();
    boxes_.clear();
    next_.assign(quads.size(), -1);
    for (size_t i = 0; i < quads.size(); ++i) {
        const ScreenQuad& q = quads[i];
        Box box{q.corner[0], q.corner[0]};
        for (const Vec2& c : q.corner) {
            box.min = glm::min(box.min, c);
            box.max = glm::max(box.max, c);
        }
        box.min -= kMargin;
        box.max += kMargin;
        boxes_.push_back(box);

        // The latest batch of the same texture and clip that the quad can move back
        // to: every batch after it must be clear of the quad.
        Batch* target = nullptr;
        for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
            if (it->texture == q.texture && it->clip == q.clip) {
                target = &*it;
                break;
            }
            if (Blocks(*it, box)) break;
        }
        int index = int(i);
        if (target) {
            next_[size_t(target->last)] = index;
            target->last = index;
            target->bounds.min = glm::min(target->bounds.min, box.min);
            target->bounds.max = glm::max(target->bounds.max, box.max);
        } else {
            batches_.push_back({q.texture, q.clip, box, index, index});
        }
    }
    sorted_.clear();
    for (const Batch& b : batches_)
        for (int i = b.first; i >= 0; i = next_[size_t(i)]) sorted_.push_back(quads[size_t(i)]);
    quads.swap(sorted_);
}

}  // namespace engine
