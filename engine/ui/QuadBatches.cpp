#include "engine/ui/QuadBatches.h"

#include <algorithm>

namespace engine {

namespace {
// A pixel's margin around every quad, so quads that only touch keep their order.
constexpr float kMargin = 1;
}  // namespace

void QuadBatches::Sort(std::vector<ScreenQuad>& quads) {
    runs_.Begin(quads.size());
    for (const ScreenQuad& q : quads) {
        decltype(runs_)::Box box{q.corner[0], q.corner[0]};
        for (const Vec2& c : q.corner) {
            box.min = glm::min(box.min, c);
            box.max = glm::max(box.max, c);
        }
        box.min -= kMargin;
        box.max += kMargin;
        runs_.Add({q.texture, q.clip}, box);
    }
    sorted_.clear();
    runs_.ForEachInOrder([&](int i) { sorted_.push_back(quads[size_t(i)]); });
    quads.swap(sorted_);
}

}  // namespace engine
