#pragma once
// A texture atlas of coverage masks: small one-channel images packed into shelves of
// one texture (drawn as white with that alpha, tinted by the quad's colour). The
// shared atlas holds the glyphs of every font and the small procedural sprites of the
// UI, so that text and shapes draw from one texture (one draw call for a whole screen
// of widgets). Its pixels live in the texture itself, made on the first image added
// or the first texture() call: a scene with no text or kit sprite pays nothing. The
// texture holds rows only up to the top shelf, and a flush tells backends which
// rectangle changed, so a new glyph uploads its own texels, not the whole atlas.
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

    // Copies a w x h coverage mask (rows from the bottom, `stride` bytes apart) into a
    // free place and returns its pixel rectangle (x, y, w, h); empty when the atlas is
    // full.
    std::optional<glm::ivec4> AddAlpha(int w, int h, const uint8_t* alpha, int stride);

    // The texture, made on first use. Call Flush() before drawing.
    TextureId texture();
    // Tells the renderer to upload what changed since the last Flush; cheap when
    // nothing did.
    void Flush();
    glm::ivec2 size() const { return {width_, height_}; }
    // A texture coordinate inside a block of white pixels, for untextured shapes.
    Vec2 WhiteUv() const;
    // Pixels to texture coordinates (the atlas may grow, so convert when drawing).
    Vec2 InverseSize() const { return {1.0f / width_, 1.0f / height_}; }
    // Moves on whenever pixels change.
    uint64_t version() const { return version_; }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    std::optional<glm::ivec2> Place(int w, int h);
    bool Grow();
    // The texture's pixels, holding every row up to the top shelf; makes the texture
    // (with its white block) first.
    std::vector<uint8_t>& Pixels();
    // Notes texels (x, y, width, height) written since the last Flush.
    void Changed(glm::ivec4 rect);

    int width_, height_, maxHeight_;
    std::vector<Shelf> shelves_;
    int usedHeight_ = 0;
    glm::ivec4 white_{0};
    TextureId texture_ = 0;
    // Texels written since the last Flush: none, a rectangle (x, y, width, height), or
    // the whole texture after it grew.
    bool dirty_ = false, grown_ = false;
    glm::ivec4 changed_{0};
    uint64_t version_ = 1;
};

// The atlas shared by fonts and UI sprites (1024 x 1024, growing to 1024 x 4096).
TextureAtlas& SharedAtlas();

}  // namespace engine
