#include "engine/render/DrawRuns.h"

#include <algorithm>
#include <limits>

#include "engine/render/Material.h"

namespace engine::detail {

namespace {

bool Overlap(Vec2 aMin, Vec2 aMax, Vec2 bMin, Vec2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

bool Transparent(int queue) { return queue > RenderQueue::AlphaTest + 50; }

}  // namespace

DrawRuns::Box DrawRuns::ScreenBox(const DrawList& list, const DrawItem& item, const Mat4& viewProjection,
                                  Vec2 margin) const {
    constexpr float kBig = std::numeric_limits<float>::max();
    const Box everywhere{Vec2(-kBig), Vec2(kBig)};
    if (item.isMesh) return everywhere;
    Box box{Vec2(kBig), Vec2(-kBig)};
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
        Vec4 clip = viewProjection * Vec4(list.vertices[item.firstVertex + i].position, 1);
        // Behind the eye a vertex has no place on screen: take the whole of it.
        if (clip.w <= 1e-6f) return everywhere;
        Vec2 p = Vec2(clip) / clip.w;
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    box.min -= margin;
    box.max += margin;
    return box;
}

bool DrawRuns::Blocks(const Run& run, const Box& box) const {
    if (!Overlap(run.bounds.min, run.bounds.max, box.min, box.max)) return false;
    for (int i = run.first; i >= 0; i = next_[size_t(i)])
        if (Overlap(boxes_[size_t(i)].min, boxes_[size_t(i)].max, box.min, box.max)) return true;
    return false;
}

void DrawRuns::Gather(const DrawList& list, const Mat4& viewProjection, glm::ivec2 viewport,
                      std::vector<uint32_t>& order) {
    runs_.clear();
    boxes_.clear();
    next_.assign(order.size(), -1);
    // Two pixels, so that things that only touch keep their order.
    Vec2 margin = 4.0f / Vec2(glm::max(viewport, glm::ivec2(1)));
    for (size_t i = 0; i < order.size(); ++i) {
        const DrawItem& it = list.items[order[i]];
        bool movable = !it.isMesh && Transparent(it.queue);
        Box box = movable ? ScreenBox(list, it, viewProjection, margin) : Box{};
        boxes_.push_back(box);
        Run* target = nullptr;
        for (auto run = runs_.rbegin(); movable && run != runs_.rend(); ++run) {
            if (run->queue != it.queue || !run->movable) break;
            if (run->key == it.key) {
                target = &*run;
                break;
            }
            if (Blocks(*run, box)) break;
        }
        int index = int(i);
        if (target) {
            next_[size_t(target->last)] = index;
            target->last = index;
            target->bounds.min = glm::min(target->bounds.min, box.min);
            target->bounds.max = glm::max(target->bounds.max, box.max);
        } else {
            runs_.push_back({it.key, it.queue, movable, box, index, index});
        }
    }
    gathered_.clear();
    for (const Run& run : runs_)
        for (int i = run.first; i >= 0; i = next_[size_t(i)]) gathered_.push_back(order[size_t(i)]);
    order.swap(gathered_);
}

}  // namespace engine::detail
