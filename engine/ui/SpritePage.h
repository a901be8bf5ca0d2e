#pragma once
// One RGBA texture that the UI copies small sprite textures into the first time it
// draws them, so icons and gradients of many textures draw in one run. A copy is
// laid out texel for texel with a one-texel border taken from the opposite edges,
// as the texture's own repeat wrap would sample it, so filtering reads the same
// texels and the picture does not change. Textures too large for the page, render
// textures, textures whose pixels change and those of another filter mode keep
// their own texture.
#include <unordered_map>
#include <vector>

#include "engine/render/ScreenQuads.h"

namespace engine {

class SpritePage {
public:
    ~SpritePage();
    // Moves every quad whose texture can live in the page onto it.
    void Remap(std::vector<ScreenQuad>& quads);
    TextureId texture() const { return texture_; }
    // Forgets every copy (a scene is unloading: its sprites die with it); the
    // textures still drawn are copied again when next seen.
    void Reset();

private:
    struct Place {
        bool packed = false;
        Vec2 offset{0}, scale{1};  // page uv = offset + uv * scale
    };
    // Where the texture lives in the page (copied now if new), or null.
    const Place* Find(TextureId id);
    bool Pack(TextureId id, Place& place);

    TextureId texture_ = 0;
    std::vector<uint8_t> pixels_;
    std::unordered_map<TextureId, Place> places_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
