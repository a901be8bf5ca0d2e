#pragma once
// The CPU side of textures made in code (see ScreenQuads.h for the public calls).
// Pixels stay in memory so that any backend, created before or after the texture,
// can upload them; a version number tells a backend when to upload again.
#include <cstdint>
#include <vector>

#include "engine/render/ScreenQuads.h"

namespace engine::detail {

// How a texture's pixels are laid out in memory.
enum class TextureFormat {
    Rgba8,   // four bytes a pixel
    Alpha8,  // one byte a pixel: white with that alpha (masks such as glyphs)
};

struct TextureData {
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    std::vector<uint8_t> pixels;  // rows from the bottom
    bool smooth = true;
    uint32_t version = 1;
    // Drawn into by cameras (a RenderTexture): backends keep the pixels, rgba is empty.
    bool renderTarget = false;
};

// The texture behind an id (0 is the built-in white pixel), or null.
const TextureData* FindTexture(TextureId id);
// A width x height one-channel texture, all clear, for its owner to write into in
// place (MutableTexture) rather than keep a copy of its own.
TextureId CreateAlphaTexture(int width, int height, bool smooth = true);
// The texture made in code behind an id, for its owner to change in place (size and
// pixels); bump its version after a change so backends upload again. Null for
// unknown ids, the white pixel and render textures.
TextureData* MutableTexture(TextureId id);
// Ids destroyed since the last call, for backends to free their copies.
std::vector<TextureId> TakeDestroyedTextures();
// The colour texture of a RenderTexture: no pixels in memory, drawn by backends.
TextureId CreateTargetTexture(int width, int height);
void ResizeTargetTexture(TextureId id, int width, int height);

}  // namespace engine::detail
