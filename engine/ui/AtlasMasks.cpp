/*
 * Moves UI quads from their own textures onto shared atlas copies. Remap looks up each quad's
 * texture through Find, which runs Pack the first time it meets an id and keeps the outcome in
 * slots_, refusals included, so a texture is scanned and copied at most once. Quads without a
 * usable slot keep their texture and uv.
 */
#include "engine/ui/AtlasMasks.h"

#include "engine/render/Texture.h"
#include "engine/render/font/Atlas.h"

namespace engine {

namespace {
bool AllWhite(const detail::TextureData& t) {
    for (size_t i = 0; i < t.pixels.size(); i += 4)
        if (t.pixels[i] != 255 || t.pixels[i + 1] != 255 || t.pixels[i + 2] != 255) return false;
    return true;
}
bool UvInside(const ScreenQuad& q) {
    for (const Vec2& uv : q.uv)
        if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return false;
    return true;
}
}  // namespace

bool AtlasMasks::Pack(TextureId id, TextureAtlas& atlas, Slot& slot) {
    const detail::TextureData* t = detail::FindTexture(id);
    if (!t || t->renderTarget || t->format != detail::TextureFormat::Rgba8 || !t->smooth || t->version != 1 ||
        t->width > kLargest || t->height > kLargest || !AllWhite(*t))
        return false;
    int w = t->width + 2, h = t->height + 2;  // with the border
    // The border counts too: a 128 x 128 sprite costs 130 * 130 = 16900 texels, so 15 of them fit
    // and a 16th is refused.
    if (spent_ + w * h > kBudget) return false;
    scratch_.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        // Adding the height first keeps the remainder from going negative: with height 4, y = 0
        // reads row 3, y = 1 row 0 and y = 5 row 0 again.
        int sy = (y - 1 + t->height) % t->height;  // the border repeats the far edge
        for (int x = 0; x < w; ++x) {
            int sx = (x - 1 + t->width) % t->width;
            scratch_[size_t(y) * w + x] = t->pixels[(size_t(sy) * t->width + size_t(sx)) * 4 + 3];
        }
    }
    std::optional<glm::ivec4> at = atlas.AddAlpha(w, h, scratch_.data(), w);
    if (!at) return false;
    spent_ += w * h;
    slot.rect = {at->x + 1, at->y + 1, t->width, t->height};
    return true;
}

const AtlasMasks::Slot* AtlasMasks::Find(TextureId id, TextureAtlas& atlas) {
    if (id == 0) return nullptr;
    auto [it, added] = slots_.try_emplace(id);
    if (added) it->second.packed = Pack(id, atlas, it->second);
    if (!it->second.packed) return nullptr;
    // A texture whose pixels changed after the copy draws from itself.
    const detail::TextureData* t = detail::FindTexture(id);
    return t && t->version == 1 ? &it->second : nullptr;
}

void AtlasMasks::Remap(std::vector<ScreenQuad>& quads, TextureAtlas& atlas) {
    TextureId lastId = 0;
    const Slot* last = nullptr;
    for (ScreenQuad& q : quads) {
        if (q.texture != lastId) {
            lastId = q.texture;
            last = Find(q.texture, atlas);
        }
        // A uv outside 0..1 relies on the texture repeating; in the atlas it would reach
        // neighbouring shapes.
        if (!last || !UvInside(q)) continue;
        // Converted now: the atlas may have grown since the copy.
        Vec2 inverse = atlas.InverseSize();
        Vec2 offset = Vec2(last->rect.x, last->rect.y) * inverse, scale = Vec2(last->rect.z, last->rect.w) * inverse;
        for (Vec2& uv : q.uv) uv = offset + uv * scale;
        q.texture = atlas.texture();
    }
}

}  // namespace engine
