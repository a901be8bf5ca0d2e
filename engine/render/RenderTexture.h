#pragma once
// A texture that a camera draws into (Camera::targetTexture): colour (RGBA8) and
// depth, in pixels. Its colour is an ordinary texture, so sprites and UI images can
// show it; its content stays from frame to frame until a camera draws over it. Read it
// back with ScreenCapture::CaptureRenderTexture.
//
//   auto target = engine::MakeRenderTexture(256, 256);
//   camera->targetTexture = target;  // drawn before the screen's cameras, not on screen
#include <memory>

#include "engine/render/ScreenQuads.h"

namespace engine {

class RenderTexture {
public:
    // Sizes are clamped to 1..16384 pixels.
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // The colour texture, for sprites and images.
    TextureId texture() const { return texture_; }
    // Changes the size in pixels; the content is lost.
    void Resize(int width, int height);

private:
    int width_ = 0, height_ = 0;
    TextureId texture_ = 0;
};

using RenderTextureRef = std::shared_ptr<RenderTexture>;

// A shared render texture of this size in pixels.
inline RenderTextureRef MakeRenderTexture(int width, int height) { return std::make_shared<RenderTexture>(width, height); }

}  // namespace engine
