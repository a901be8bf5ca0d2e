#pragma once
// Copies white UI sprites (every texel white, only alpha varies: the procedural
// shapes) into the shared atlas as coverage masks, so they draw in the same runs as
// text and kit shapes. The atlas samples as white with the mask's alpha, so a white
// sprite looks the same from either texture. A copy is laid out texel for texel with
// a one-texel border taken from the opposite edges, as the texture's own repeat wrap
// would sample it. Coloured, large, pixel-art and changed textures are left alone.
#include <unordered_map>
#include <vector>

#include "engine/render/ScreenQuads.h"

namespace engine {

class TextureAtlas;

class AtlasMasks {
public:
    // Texels the masks may take of the atlas in all, so that glyphs always find room.
    static constexpr int kBudget = 512 * 512;
    // Largest side a mask may have.
    static constexpr int kLargest = 128;

    // Moves every quad showing a white sprite onto the atlas (copying it in first if
    // new). Call before the atlas is flushed for drawing.
    void Remap(std::vector<ScreenQuad>& quads, TextureAtlas& atlas);

private:
    struct Slot {
        bool packed = false;
        glm::ivec4 rect{0};  // the sprite's texels in the atlas, without the border
    };
    bool Pack(TextureId id, TextureAtlas& atlas, Slot& slot);
    const Slot* Find(TextureId id, TextureAtlas& atlas);

    std::unordered_map<TextureId, Slot> slots_;
    std::vector<uint8_t> scratch_;
    int spent_ = 0;
};

}  // namespace engine
