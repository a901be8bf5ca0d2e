#pragma once
// Internal: gathers a camera's sorted transparent geometry into fewer runs without
// changing what is drawn. Blending makes order matter only where two things cover
// the same pixels, so a dynamic item (sprite, particles, ribbon) may move back to
// the latest earlier run of its texture and blend mode when it overlaps, on screen,
// nothing drawn in between. Meshes never move and block everything after them.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/OverlapRuns.h"

namespace engine::detail {

class DrawRuns {
public:
    // Reorders order (indexes into list.items, sorted) in place. viewProjection and
    // viewport (pixels) place the items on screen. Reuses its buffers.
    void Gather(const DrawList& list, const Mat4& viewProjection, glm::ivec2 viewport, std::vector<uint32_t>& order);

private:
    using Runs = OverlapRuns<uint64_t>;  // keyed by texture and blend mode
    // Normalised device coordinates.
    Runs::Box ScreenBox(const DrawList& list, const DrawItem& item, const Mat4& viewProjection, Vec2 margin) const;

    Runs runs_;
    std::vector<uint32_t> gathered_;
};

}  // namespace engine::detail
