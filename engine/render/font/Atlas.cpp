#include "engine/render/font/Atlas.h"

#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Free pixels kept around every image, so smooth sampling never bleeds a neighbour in.
constexpr int kPadding = 1;
constexpr int kWhiteSize = 4;
}  // namespace

TextureAtlas::TextureAtlas(int width, int height, int maxHeight)
    : width_(width), height_(height), maxHeight_(maxHeight), pixels_(size_t(width) * height * 4, 0) {
    std::vector<uint8_t> white(kWhiteSize * kWhiteSize * 4, 255);
    if (auto r = Add(kWhiteSize, kWhiteSize, white.data())) white_ = *r;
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
    pixels_.resize(size_t(width_) * height_ * 4, 0);
    sizeChanged_ = dirty_ = true;
    ++version_;
    return true;
}

std::optional<glm::ivec4> TextureAtlas::Add(int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0) return glm::ivec4(white_.x, white_.y, 0, 0);
    auto at = Place(w, h);
    if (!at) {
        LogError("texture atlas is full: no room for {} x {}", w, h);
        return std::nullopt;
    }
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[(size_t(at->y + row) * width_ + at->x) * 4], rgba + size_t(row) * w * 4, size_t(w) * 4);
    dirty_ = true;
    ++version_;
    return glm::ivec4(at->x, at->y, w, h);
}

std::optional<glm::ivec4> TextureAtlas::AddAlpha(int w, int h, const uint8_t* alpha, int stride) {
    if (w <= 0 || h <= 0) return glm::ivec4(white_.x, white_.y, 0, 0);
    auto at = Place(w, h);
    if (!at) {
        LogError("texture atlas is full: no room for {} x {}", w, h);
        return std::nullopt;
    }
    for (int row = 0; row < h; ++row) {
        uint8_t* dst = &pixels_[(size_t(at->y + row) * width_ + at->x) * 4];
        const uint8_t* src = alpha + std::ptrdiff_t(row) * stride;
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = src[x];
        }
    }
    dirty_ = true;
    ++version_;
    return glm::ivec4(at->x, at->y, w, h);
}

TextureId TextureAtlas::texture() {
    if (!texture_) {
        texture_ = CreateTexture(width_, height_, pixels_.data(), true);
        dirty_ = sizeChanged_ = false;
    }
    return texture_;
}

void TextureAtlas::Flush() {
    if (!texture_) {
        texture();
        return;
    }
    if (!dirty_) return;
    UpdateTexture(texture_, width_, height_, pixels_.data());
    dirty_ = sizeChanged_ = false;
}

Vec2 TextureAtlas::WhiteUv() const {
    return {(white_.x + white_.z * 0.5f) / width_, (white_.y + white_.w * 0.5f) / height_};
}

TextureAtlas& SharedAtlas() {
    static TextureAtlas atlas(1024, 1024, 4096);
    return atlas;
}

}  // namespace engine
