#pragma once
// One RGBA texture that small sprite textures are copied into the first time they are
// drawn, so sprites of many textures draw in one run: the UI keeps one for its quads,
// the render system one for sprites and particles in the world. A copy is laid out
// texel for texel with a one-texel border taken from the opposite edges, as the
// texture's own repeat wrap would sample it, so filtering reads the same texels and
// the picture does not change. Textures too large for the page, render textures,
// textures whose pixels change and those of another filter mode keep their own.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/ScreenQuads.h"

namespace engine {

class SpritePage {
public:
    // A page of size x size texels taking textures of at most largest texels a side,
    // smooth ones (or, with smooth false, pixel art sampled nearest).
    explicit SpritePage(int size = 512, int largest = 256, bool smooth = true);
    ~SpritePage();
    SpritePage(const SpritePage&) = delete;
    SpritePage& operator=(const SpritePage&) = delete;

    // Where a texture lives in the page: page uv = offset + uv * scale, for uvs in 0..1.
    struct Place {
        Vec2 offset{0}, scale{1};
    };
    // The texture's place, copied into the page now if it is new; null when the texture
    // keeps its own. Call Upload before drawing with the page.
    const Place* Find(TextureId id);
    // A page uv inside a block of white texels (the built-in white texture's stand-in),
    // or none when the page is full.
    std::optional<Vec2> WhiteUv();
    // Makes the copies of this frame visible to backends.
    void Upload();
    // Moves every quad whose texture can live in the page onto it, and uploads.
    void Remap(std::vector<ScreenQuad>& quads);
    // 0 until the first copy.
    TextureId texture() const { return texture_; }
    // Forgets every copy (a scene is unloading: its sprites die with it); the
    // textures still drawn are copied again when next seen.
    void Reset();

private:
    struct Slot {
        bool packed = false;
        Place place;
    };
    // Room for a w x h block; its bottom-left texel, or none when the page is full.
    std::optional<glm::ivec2> Allocate(int w, int h);
    bool Pack(TextureId id, Place& place);
    uint8_t* Pixels();

    int size_, largest_;
    bool smooth_;
    TextureId texture_ = 0;
    std::unordered_map<TextureId, Slot> slots_;
    std::optional<Vec2> whiteUv_;
    bool whiteTried_ = false;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    // Texels written since the last Upload: from dirtyLo_ (inclusive) to dirtyHi_ (not).
    bool dirty_ = false;
    glm::ivec2 dirtyLo_{0}, dirtyHi_{0};
};

}  // namespace engine
