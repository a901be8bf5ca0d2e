#pragma once
// Internal: where on the screen one frame's picture can differ from the last one's,
// found by comparing what the two frames drew (FrameRecord.h). Pixels outside the
// rectangle saw the same clears and the same fragments in the same order, so keeping
// last frame's pixels there gives the picture a full redraw would. Conservative: when
// a change cannot be placed (a pass differs, a render texture is drawn, a vertex is
// behind the camera, a bent mesh changed, the screen was resized), the whole screen.
#include "engine/core/Math.h"
#include "engine/render/FrameRecord.h"

namespace engine::detail {

// The damaged rectangle in pixels of the screen (x, y, width, height); width or
// height 0 when nothing changed.
glm::ivec4 FrameDamage(const FrameRecord& last, const FrameRecord& now);

}  // namespace engine::detail
