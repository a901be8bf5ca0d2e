#pragma once
// Internal: where on the screen one frame's picture can differ from the last one's,
// found by comparing what the two frames drew (FrameRecord.h). Pixels outside the
// rectangle saw the same clears and the same fragments in the same order, so keeping
// last frame's pixels there gives the picture a full redraw would. Conservative: when
// a change cannot be placed (a pass differs, a render texture is drawn, a vertex is
// behind the camera, a bent mesh changed, the screen was resized), the whole screen.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/FrameRecord.h"

namespace engine::detail {

// Why the damage is as large as it is: for the whole screen, what could not be
// placed; otherwise the kind of change that damaged the largest area.
enum class DamageReason : uint8_t {
    None,              // nothing changed
    Resized,           // the screen's size or the number of passes changed
    PassDiffers,       // a pass's camera, viewport, clear, light or fog changed
    RenderTexture,     // a pass draws into a render texture
    BehindCamera,      // a changed vertex is behind the camera (or not finite)
    BentMesh,          // a changed mesh is moved by a vertex variant
    BadIndices,        // a batch's indices are not whole triangles in range
    DrawsDiffer,       // draws added, removed or restated (a new mesh version included)
    SampledRenderTexture,  // a draw samples a render texture
    InstanceMoved,     // a mesh instance moved or changed colour
    TrianglesChanged,  // triangles of a vertex batch changed
    MeshChanged,       // a mesh's content changed, not confined to a region
    MeshPartsChanged,  // a mesh's content changed within a region (merged meshes' moved parts)
};

// Its name for debug output ("pass differs").
const char* DamageReasonName(DamageReason reason);

struct FrameDamageResult {
    // In pixels of the screen (x, y, width, height); width or height 0 when nothing changed.
    glm::ivec4 rect{0};
    DamageReason reason = DamageReason::None;
};

FrameDamageResult FrameDamage(const FrameRecord& last, const FrameRecord& now);

}  // namespace engine::detail
