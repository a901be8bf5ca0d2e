#include "engine/render/ScreenQuads.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Backend.h"

namespace engine {
namespace {
struct QueuedQuads {
    QueuedQuads() { quads.reserve(kTypicalScreenQuads); }
    std::vector<ScreenQuad> quads;
    int64_t frame = -1;
};
QueuedQuads& queued() {
    static QueuedQuads q;
    return q;
}
int64_t CurrentFrame() { return Runtime::Exists() ? Time::FrameCount() : 0; }
}  // namespace

void SubmitScreenQuads(std::span<const ScreenQuad> quads) {
    QueuedQuads& q = queued();
    // Quads left from an earlier frame that no renderer drew are dropped. Quads
    // submitted between frames (tests, start-up) are drawn by the next frame.
    if (q.frame != CurrentFrame()) {
        q.quads.clear();
        q.frame = CurrentFrame();
    }
    q.quads.insert(q.quads.end(), quads.begin(), quads.end());
}

namespace detail {
std::span<const ScreenQuad> QueuedScreenQuads() {
    QueuedQuads& q = queued();
    if (q.frame < CurrentFrame() - 1) q.quads.clear();
    return q.quads;
}
void ClearScreenQuads() { queued().quads.clear(); }
}  // namespace detail

}  // namespace engine
