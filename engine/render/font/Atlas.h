#pragma once
// A texture atlas kept in memory: small RGBA images packed into shelves of one
// texture, uploaded once per frame when something was added. The shared atlas holds
// the glyphs of every font and the small procedural sprites of the UI, so that text
// and shapes draw from one texture (one draw call for a whole screen of widgets).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenQuads.h"

namespace engine {

class TextureAtlas {
public:
    // Starts at width x height pixels and doubles its height when full, up to maxHeight.
    TextureAtlas(int width, int height, int maxHeight);

    // Copies a w x h RGBA image (rows from the bottom) into a free place and returns
    // its pixel rectangle (x, y, w, h); empty when the atlas is full.
    std::optional<glm::ivec4> Add(int w, int h, const uint8_t* rgba);
    // The same for a coverage mask: white pixels with alpha from `alpha` (rows from
    // the bottom, `stride` bytes apart).
    std::optional<glm::ivec4> AddAlpha(int w, int h, const uint8_t* alpha, int stride);

    // The texture, created on first use. Call Flush() before drawing.
    TextureId texture();
    // Uploads pending changes; cheap when there are none.
    void Flush();
    glm::ivec2 size() const { return {width_, height_}; }
    // A texture coordinate inside a block of white pixels, for untextured shapes.
    Vec2 WhiteUv() const;
    // Pixels to texture coordinates (the atlas may grow, so convert when drawing).
    Vec2 InverseSize() const { return {1.0f / width_, 1.0f / height_}; }
    // Moves on whenever pixels change.
    uint64_t version() const { return version_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    std::optional<glm::ivec2> Place(int w, int h);
    bool Grow();

    int width_, height_, maxHeight_;
    std::vector<uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    int usedHeight_ = 0;
    glm::ivec4 white_{0};
    TextureId texture_ = 0;
    bool dirty_ = true;
    bool sizeChanged_ = false;
    uint64_t version_ = 1;
};

// The atlas shared by fonts and UI sprites (1024 x 1024, growing to 1024 x 4096).
TextureAtlas& SharedAtlas();

}  // namespace engine
