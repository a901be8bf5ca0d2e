#include "engine/ui/SpritePage.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr int kPageSize = 512;
// Larger textures (backgrounds) gain little and would fill the page.
constexpr int kLargest = 256;
}  // namespace

SpritePage::~SpritePage() {
    if (texture_) DestroyTexture(texture_);
}

void SpritePage::Reset() {
    places_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

bool SpritePage::Pack(TextureId id, Place& place) {
    const detail::TextureData* t = detail::FindTexture(id);
    // Only colour textures copy texel for texel into the page.
    if (!t || t->renderTarget || t->format != detail::TextureFormat::Rgba8 || !t->smooth || t->version != 1 ||
        t->width > kLargest || t->height > kLargest)
        return false;
    int w = t->width + 2, h = t->height + 2;  // with the border
    if (shelfX_ + w > kPageSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kPageSize) return false;
    if (pixels_.empty()) pixels_.assign(size_t(kPageSize) * kPageSize * 4, 0);
    for (int y = 0; y < h; ++y) {
        int sy = (y - 1 + t->height) % t->height;  // the border repeats the far edge
        for (int x = 0; x < w; ++x) {
            int sx = (x - 1 + t->width) % t->width;
            std::memcpy(&pixels_[(size_t(shelfY_ + y) * kPageSize + size_t(shelfX_ + x)) * 4],
                        &t->pixels[(size_t(sy) * t->width + size_t(sx)) * 4], 4);
        }
    }
    place.packed = true;
    place.scale = Vec2(float(t->width), float(t->height)) / float(kPageSize);
    place.offset = Vec2(float(shelfX_ + 1), float(shelfY_ + 1)) / float(kPageSize);
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    dirty_ = true;
    return true;
}

namespace {
bool UvInside(const ScreenQuad& q) {
    for (const Vec2& uv : q.uv)
        if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return false;
    return true;
}
}  // namespace

const SpritePage::Place* SpritePage::Find(TextureId id) {
    if (id == 0 || (texture_ && id == texture_)) return nullptr;
    auto [it, added] = places_.try_emplace(id);
    if (added) Pack(id, it->second);
    if (!it->second.packed) return nullptr;
    // A texture whose pixels changed after the copy draws from itself.
    const detail::TextureData* t = detail::FindTexture(id);
    return t && t->version == 1 ? &it->second : nullptr;
}

void SpritePage::Remap(std::vector<ScreenQuad>& quads) {
    // Quads come in runs of one texture: look each run's texture up once.
    TextureId lastId = 0;
    const Place* last = nullptr;
    auto placeOf = [&](TextureId id) {
        if (id != lastId || !last) {
            lastId = id;
            last = Find(id);
        }
        return last;
    };
    // Copy the textures seen for the first time, then upload the page once.
    for (const ScreenQuad& q : quads) placeOf(q.texture);
    if (dirty_) {
        if (!texture_) texture_ = CreateTexture(kPageSize, kPageSize, pixels_.data());
        else UpdateTexture(texture_, kPageSize, kPageSize, pixels_.data());
        dirty_ = false;
    }
    if (!texture_) return;
    lastId = 0;
    last = nullptr;
    for (ScreenQuad& q : quads) {
        const Place* place = placeOf(q.texture);
        if (!place || !UvInside(q)) continue;
        for (Vec2& uv : q.uv) uv = place->offset + uv * place->scale;
        q.texture = texture_;
    }
}

}  // namespace engine
