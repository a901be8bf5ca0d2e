#pragma once
// The CPU side of textures made in code (see ScreenQuads.h for the public calls).
// Pixels stay in memory so that any backend, created before or after the texture,
// can upload them; a version number tells a backend when to upload again.
#include <cstdint>
#include <optional>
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
    // Rows from the bottom: all of them, except in a texture with a sampledPart, which
    // may hold only the rows up to the top of that part (the rest are never read).
    std::vector<uint8_t> pixels;
    bool smooth = true;
    uint32_t version = 1;
    // Drawn into by cameras (a RenderTexture): backends keep the pixels, rgba is empty.
    bool renderTarget = false;
    // When version came from ChangedPart: the only texels (x, y, width, height) that
    // differ from version - 1, so a backend holding that version may upload just them.
    glm::ivec4 changedPart{0};
    uint32_t changedPartVersion = 0;
    // When set, the only texels ever sampled (x, y, width, height): a backend need not
    // upload the rest, which may stay undefined on the GPU (a sprite page's free space).
    std::optional<glm::ivec4> sampledPart;
};

// Bumps the version of a texture whose pixels changed inside this rectangle (x, y,
// width, height) only. Any other bump of the version means the whole texture.
void ChangedPart(TextureData& texture, glm::ivec4 rect);
// The rectangle by which `version` differs from the version before it, or none
// (the whole texture may differ).
std::optional<glm::ivec4> ChangeSincePrevious(const TextureData& texture);

// The texture behind an id (0 is the built-in white pixel), or null.
const TextureData* FindTexture(TextureId id);
// A width x height texture of which nothing is sampled yet (an empty sampledPart) and
// no pixel rows are held: its owner writes into it in place (MutableTexture), adds rows
// as it writes them and widens the sampled part, so space it never uses costs no
// memory (a sprite page, the glyph atlas).
TextureId CreateSparseTexture(int width, int height, bool smooth = true, TextureFormat format = TextureFormat::Rgba8);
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
