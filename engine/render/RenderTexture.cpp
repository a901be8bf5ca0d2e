/*
 * Creates a colour and depth target, resizes it in place and destroys it with its owner, keeping
 * both sides in a fixed range.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {
int ClampSize(int pixels) { return std::clamp(pixels, 1, 16384); }
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(ClampSize(width)), height_(ClampSize(height)), texture_(detail::CreateTargetTexture(width_, height_)) {}

RenderTexture::~RenderTexture() { DestroyTexture(texture_); }

void RenderTexture::Resize(int width, int height) {
    width = ClampSize(width);
    height = ClampSize(height);
    // Compared after clamping, so asking 0 of a 1-pixel side keeps the content.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    detail::ResizeTargetTexture(texture_, width_, height_);
}

}  // namespace engine
