#include "engine/render/SpritePage.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

namespace {
// The white block: its middle texel and every texel around it are white, so any
// filtering at its centre reads exactly white.
constexpr int kWhiteBlock = 4;
}  // namespace

SpritePage::SpritePage(int size, int largest, bool smooth) : size_(size), largest_(largest), smooth_(smooth) {}

SpritePage::~SpritePage() {
    if (texture_) DestroyTexture(texture_);
}

void SpritePage::Reset() {
    slots_.clear();
    whiteUv_.reset();
    whiteTried_ = false;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

uint8_t* SpritePage::Pixels() {
    // Written in place: the page keeps no copy of its own, and holds rows only up to
    // the top of its shelves (a 1024-texel page takes 4 MiB when full).
    if (!texture_) texture_ = detail::CreateSparseTexture(size_, size_, smooth_);
    detail::TextureData* t = detail::MutableTexture(texture_);
    if (!t) return nullptr;
    const size_t rows = size_t(shelfY_ + shelfHeight_);
    if (t->pixels.size() < rows * size_t(size_) * 4) t->pixels.resize(rows * size_t(size_) * 4, 0);
    return t->pixels.data();
}

std::optional<glm::ivec2> SpritePage::Allocate(int w, int h) {
    if (w > size_) return std::nullopt;
    if (shelfX_ + w > size_) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > size_) return std::nullopt;
    glm::ivec2 at(shelfX_, shelfY_);
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    dirtyLo_ = dirty_ ? glm::min(dirtyLo_, at) : at;
    dirtyHi_ = dirty_ ? glm::max(dirtyHi_, at + glm::ivec2(w, h)) : at + glm::ivec2(w, h);
    dirty_ = true;
    return at;
}

bool SpritePage::Pack(TextureId id, Place& place) {
    const detail::TextureData* t = detail::FindTexture(id);
    // Only colour textures copy texel for texel into the page.
    if (!t || t->renderTarget || t->format != detail::TextureFormat::Rgba8 || t->smooth != smooth_ || t->version != 1 ||
        t->width > largest_ || t->height > largest_)
        return false;
    std::optional<glm::ivec2> at = Allocate(t->width + 2, t->height + 2);  // with the border
    uint8_t* pixels = at ? Pixels() : nullptr;
    if (!pixels) return false;
    // A row at a time; the border repeats the far edge (row and column).
    const size_t rowBytes = size_t(t->width) * 4;
    for (int y = 0; y < t->height + 2; ++y) {
        const uint8_t* from = &t->pixels[size_t((y - 1 + t->height) % t->height) * rowBytes];
        uint8_t* to = &pixels[(size_t(at->y + y) * size_t(size_) + size_t(at->x)) * 4];
        std::memcpy(to, from + rowBytes - 4, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from, 4);
    }
    place.scale = Vec2(float(t->width), float(t->height)) / float(size_);
    place.offset = Vec2(float(at->x + 1), float(at->y + 1)) / float(size_);
    return true;
}

const SpritePage::Place* SpritePage::Find(TextureId id) {
    if (id == 0 || (texture_ && id == texture_)) return nullptr;
    auto [it, added] = slots_.try_emplace(id);
    if (added) it->second.packed = Pack(id, it->second.place);
    if (!it->second.packed) return nullptr;
    // A texture whose pixels changed after the copy draws from itself.
    const detail::TextureData* t = detail::FindTexture(id);
    return t && t->version == 1 ? &it->second.place : nullptr;
}

std::optional<Vec2> SpritePage::WhiteUv() {
    if (whiteTried_) return whiteUv_;
    whiteTried_ = true;
    std::optional<glm::ivec2> at = Allocate(kWhiteBlock, kWhiteBlock);
    uint8_t* pixels = at ? Pixels() : nullptr;
    if (!pixels) return std::nullopt;
    for (int y = 0; y < kWhiteBlock; ++y)
        std::memset(&pixels[(size_t(at->y + y) * size_t(size_) + size_t(at->x)) * 4], 255, size_t(kWhiteBlock) * 4);
    whiteUv_ = (Vec2(*at) + Vec2(kWhiteBlock * 0.5f)) / float(size_);
    return whiteUv_;
}

void SpritePage::Upload() {
    if (!dirty_) return;
    dirty_ = false;
    // Only the new copies need reach the GPU, not the whole page; nothing samples its
    // free space.
    detail::TextureData* t = detail::MutableTexture(texture_);
    if (!t) return;
    detail::ChangedPart(*t, {dirtyLo_, dirtyHi_ - dirtyLo_});
    glm::ivec2 lo = dirtyLo_, hi = dirtyHi_;
    if (t->sampledPart && t->sampledPart->z > 0) {
        lo = glm::min(lo, glm::ivec2(t->sampledPart->x, t->sampledPart->y));
        hi = glm::max(hi, glm::ivec2(t->sampledPart->x + t->sampledPart->z, t->sampledPart->y + t->sampledPart->w));
    }
    t->sampledPart = glm::ivec4(lo, hi - lo);
}

namespace {
bool UvInside(const ScreenQuad& q) {
    for (const Vec2& uv : q.uv)
        if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return false;
    return true;
}
}  // namespace

void SpritePage::Remap(std::vector<ScreenQuad>& quads) {
    // Quads come in runs of one texture: look each run's texture up once.
    TextureId lastId = 0;
    const Place* last = nullptr;
    for (ScreenQuad& q : quads) {
        if (q.texture != lastId || !last) {
            lastId = q.texture;
            last = Find(q.texture);
        }
        if (!last || !UvInside(q)) continue;
        for (Vec2& uv : q.uv) uv = last->offset + uv * last->scale;
        q.texture = texture_;
    }
    Upload();
}

}  // namespace engine
