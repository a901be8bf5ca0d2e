#include "engine/render/font/Atlas.h"

#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Free pixels kept around every image, so smooth sampling never bleeds a neighbour in.
constexpr int kPadding = 1;
constexpr int kWhiteSize = 4;
}  // namespace

TextureAtlas::TextureAtlas(int width, int height, int maxHeight)
    : width_(width), height_(height), maxHeight_(maxHeight) {
    // Only its place now: the white pixels are written when the texture is made.
    if (auto at = Place(kWhiteSize, kWhiteSize)) white_ = {at->x, at->y, kWhiteSize, kWhiteSize};
}

std::optional<glm::ivec2> TextureAtlas::Place(int w, int h) {
    int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    if (pw > width_) return std::nullopt;
    // The lowest shelf that is tall enough without wasting more than a third.
    for (Shelf& s : shelves_) {
        if (s.height >= ph && s.height * 2 <= ph * 3 && s.x + pw <= width_) {
            glm::ivec2 at{s.x + kPadding, s.y + kPadding};
            s.x += pw;
            return at;
        }
    }
    while (usedHeight_ + ph > height_)
        if (!Grow()) return std::nullopt;
    shelves_.push_back({usedHeight_, ph, pw});
    glm::ivec2 at{kPadding, usedHeight_ + kPadding};
    usedHeight_ += ph;
    return at;
}

bool TextureAtlas::Grow() {
    if (height_ * 2 > maxHeight_) return false;
    // Rows run from the bottom, so existing pixel rectangles stay where they are.
    height_ *= 2;
    if (detail::TextureData* t = texture_ ? detail::MutableTexture(texture_) : nullptr) {
        t->height = height_;
        dirty_ = grown_ = true;
    }
    ++version_;
    return true;
}

std::vector<uint8_t>& TextureAtlas::Pixels() {
    detail::TextureData* t = detail::MutableTexture(texture());
    // New rows start clear: the padding around every image must read as nothing.
    if (t->pixels.size() < size_t(width_) * usedHeight_) t->pixels.resize(size_t(width_) * usedHeight_, 0);
    return t->pixels;
}

void TextureAtlas::Changed(glm::ivec4 rect) {
    if (dirty_) {
        glm::ivec2 lo = glm::min(glm::ivec2(changed_), glm::ivec2(rect));
        glm::ivec2 hi = glm::max(glm::ivec2(changed_) + glm::ivec2(changed_.z, changed_.w),
                                 glm::ivec2(rect) + glm::ivec2(rect.z, rect.w));
        rect = glm::ivec4(lo, hi - lo);
    }
    changed_ = rect;
    dirty_ = true;
    ++version_;
}

std::optional<glm::ivec4> TextureAtlas::AddAlpha(int w, int h, const uint8_t* alpha, int stride) {
    if (w <= 0 || h <= 0) return glm::ivec4(white_.x, white_.y, 0, 0);
    auto at = Place(w, h);
    if (!at) {
        LogError("texture atlas is full: no room for {} x {}", w, h);
        return std::nullopt;
    }
    std::vector<uint8_t>& pixels = Pixels();
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[size_t(at->y + row) * width_ + at->x], alpha + std::ptrdiff_t(row) * stride, size_t(w));
    // With its padding, which smooth sampling at the image's edges reads.
    Changed({at->x - kPadding, at->y - kPadding, w + 2 * kPadding, h + 2 * kPadding});
    return glm::ivec4(at->x, at->y, w, h);
}

TextureId TextureAtlas::texture() {
    if (!texture_) {
        texture_ = detail::CreateSparseTexture(width_, height_, true, detail::TextureFormat::Alpha8);
        std::vector<uint8_t>& pixels = Pixels();
        for (int row = 0; row < white_.w; ++row)
            std::memset(&pixels[size_t(white_.y + row) * width_ + white_.x], 255, size_t(white_.z));
        // Made with these pixels: only later writes are changes.
        detail::MutableTexture(texture_)->sampledPart = glm::ivec4(0, 0, width_, usedHeight_);
    }
    return texture_;
}

void TextureAtlas::Flush() {
    if (!dirty_) return;
    if (detail::TextureData* t = detail::MutableTexture(texture_)) {
        // Nothing above the top shelf is ever sampled.
        t->sampledPart = glm::ivec4(0, 0, width_, usedHeight_);
        if (grown_)
            ++t->version;
        else
            detail::ChangedPart(*t, changed_);
    }
    dirty_ = grown_ = false;
}

Vec2 TextureAtlas::WhiteUv() const {
    return {(white_.x + white_.z * 0.5f) / width_, (white_.y + white_.w * 0.5f) / height_};
}

TextureAtlas& SharedAtlas() {
    static TextureAtlas atlas(1024, 1024, 4096);
    return atlas;
}

}  // namespace engine
