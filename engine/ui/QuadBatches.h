#pragma once
// Orders a frame's UI quads into few draw calls without changing what is drawn. The
// renderer draws runs of quads that share a texture and a clip rectangle; a screen
// of tiles, icons and labels alternates between the atlas and the sprites' own
// textures many times. A quad may join an earlier run of its texture and clip when
// it overlaps none of the quads drawn after that run: order only matters where
// quads overlap, so the pixels stay the same.
#include <cstdint>
#include <vector>

#include "engine/render/ScreenQuads.h"

namespace engine {

class QuadBatches {
public:
    // Reorders quads (bottom first) into runs; the relative order of any two quads
    // that may overlap is kept. Reuses its buffers: no allocation once warm.
    void Sort(std::vector<ScreenQuad>& quads);

private:
    struct Box {
        Vec2 min, max;
    };
    struct Batch {
        TextureId texture;
        Vec4 clip;
        Box bounds;  // around every quad of the batch
        int first, last;  // quad indices, linked through next_
    };
    bool Blocks(const Batch& batch, const Box& box) const;

    std::vector<Batch> batches_;
    std::vector<Box> boxes_;
    std::vector<int> next_;
    std::vector<ScreenQuad> sorted_;
};

}  // namespace engine
