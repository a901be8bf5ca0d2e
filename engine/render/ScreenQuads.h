#pragma once
// The meeting point of the UI and the renderer: textures made in code and
// screen-space quads. The UI submits its quads every frame before the renderer's
// Render hook; the renderer draws them after every camera, in submission order
// (already sorted by the UI), batched per texture and clip rectangle, then presents.
// Screen positions are pixels, origin at the bottom left.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine {

// A texture handle; 0 is a built-in 1 x 1 white texture (untextured quads).
using TextureId = uint32_t;

// Creates a texture from RGBA8 pixels, rows from the bottom. Returns 0 on failure.
TextureId CreateTexture(int width, int height, const uint8_t* rgba, bool smooth = true);
// Replaces a texture's pixels (same or new size).
void UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba);
void DestroyTexture(TextureId id);
// The size of a texture in pixels; {0, 0} when unknown.
glm::ivec2 TextureSize(TextureId id);

struct ScreenQuad {
    // Corners in pixels: bottom-left, bottom-right, top-right, top-left.
    Vec2 corner[4];
    // Texture coordinates of the same corners (0..1, v up).
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color color = Colors::White;
    TextureId texture = 0;
    // Pixels outside this rectangle (x, y, width, height) are not drawn; width < 0
    // means no clipping.
    Vec4 clip{0, 0, -1, -1};
};

// A busy screen's worth of UI quads (tiles, icons, labels): the lists that carry
// quads from frame to frame start with room for this many, so the first busy screen
// does not grow them a step at a time.
inline constexpr size_t kTypicalScreenQuads = 512;

// Queues quads for this frame's UI pass (after all cameras).
void SubmitScreenQuads(std::span<const ScreenQuad> quads);

}  // namespace engine
