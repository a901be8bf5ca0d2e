#pragma once
// Orders a frame's UI quads into few draw calls without changing what is drawn. The
// renderer draws runs of quads that share a texture and a clip rectangle; a screen
// of tiles, icons and labels alternates between the atlas and the sprites' own
// textures many times. A quad may join an earlier run of its texture and clip when
// it overlaps none of the quads drawn after that run: order only matters where
// quads overlap, so the pixels stay the same.
#include <cstdint>
#include <vector>

#include "engine/render/OverlapRuns.h"
#include "engine/render/ScreenQuads.h"

namespace engine {

class QuadBatches {
public:
    QuadBatches() {
        runs_.Reserve(kTypicalScreenQuads);
        sorted_.reserve(kTypicalScreenQuads);
    }
    // Reorders quads (bottom first) into runs; the relative order of any two quads
    // that may overlap is kept. Reuses its buffers: no allocation once warm.
    void Sort(std::vector<ScreenQuad>& quads);

private:
    // A quad's run: its texture and clip rectangle.
    struct Key {
        TextureId texture = 0;
        Vec4 clip{0};
        bool operator==(const Key&) const = default;
    };

    detail::OverlapRuns<Key> runs_;
    std::vector<ScreenQuad> sorted_;
};

}  // namespace engine
