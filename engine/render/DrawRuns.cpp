#include "engine/render/DrawRuns.h"

#include <algorithm>
#include <limits>

#include "engine/render/Material.h"

namespace engine::detail {

namespace {

bool Transparent(int queue) { return queue > RenderQueue::AlphaTest + 50; }

}  // namespace

DrawRuns::Runs::Box DrawRuns::ScreenBox(const DrawList& list, const DrawItem& item, const Mat4& viewProjection,
                                        Vec2 margin) const {
    constexpr float kBig = std::numeric_limits<float>::max();
    const Runs::Box everywhere{Vec2(-kBig), Vec2(kBig)};
    if (item.isMesh) return everywhere;
    Runs::Box box{Vec2(kBig), Vec2(-kBig)};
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

void DrawRuns::Gather(const DrawList& list, const Mat4& viewProjection, glm::ivec2 viewport,
                      std::vector<uint32_t>& order) {
    runs_.Begin(order.size());
    // Two pixels, so that things that only touch keep their order.
    Vec2 margin = 4.0f / Vec2(glm::max(viewport, glm::ivec2(1)));
    for (size_t i = 0; i < order.size(); ++i) {
        const DrawItem& it = list.items[order[i]];
        // Nothing moves into another queue's runs.
        if (i > 0 && it.queue != list.items[order[i - 1]].queue) runs_.Barrier();
        if (!it.isMesh && Transparent(it.queue))
            runs_.Add(it.key, ScreenBox(list, it, viewProjection, margin));
        else
            runs_.AddFixed();
    }
    gathered_.clear();
    runs_.ForEachInOrder([&](int i) { gathered_.push_back(order[size_t(i)]); });
    order.swap(gathered_);
}

}  // namespace engine::detail
