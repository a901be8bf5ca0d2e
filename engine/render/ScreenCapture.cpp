/*
 * Hands screenshot requests to the current RenderSystem and gives access to the pixels that come
 * back. The capture functions draw nothing themselves: they check that a renderer with a picture
 * exists, then pass on a path or a shared ScreenImage to be filled later. When a check fails, the
 * image functions still return a non-null image, with failed already set. Pixel, WritePng and
 * ToRgba expect tightly packed rows, so read the image once ready is set.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

#include <stb/stb_image_write.h>

namespace engine {

Color ScreenImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || rgb.size() < size_t(width) * height * 3) return Colors::Black;
    // Three bytes per pixel with no row padding: at width 4, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 3 = 27.
    const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

bool ScreenImage::WritePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgb.size() < size_t(width) * height * 3) {
        LogError("screenshot {}: no picture", path);
        return false;
    }
    // Image files start at the top row; ours start at the bottom.
    int stride = width * 3;
    // Start of the top row; the negative stride then steps down through memory. For 4 x 3 pixels
    // the rows are read at bytes 24, 12 and 0.
    const uint8_t* last = rgb.data() + size_t(height - 1) * stride;
    if (!stbi_write_png(path.c_str(), width, height, 3, last, -stride)) {
        LogError("screenshot {}: could not write the file", path);
        return false;
    }
    LogMessage("screenshot saved to {}", path);
    return true;
}

std::vector<uint8_t> ScreenImage::ToRgba() const {
    // Filling with 255 makes alpha opaque; pixels that rgb is too short to cover stay white.
    std::vector<uint8_t> out(size_t(width) * height * 4, 255);
    for (size_t i = 0; i < size_t(width) * height && i * 3 + 2 < rgb.size(); ++i) {
        out[i * 4] = rgb[i * 3];
        out[i * 4 + 1] = rgb[i * 3 + 1];
        out[i * 4 + 2] = rgb[i * 3 + 2];
    }
    return out;
}

namespace ScreenCapture {

bool CaptureToFile(const std::string& path) {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs || !rs->HasPicture()) {
        Log::Warning("screenshot needs a renderer");
        return false;
    }
    if (path.empty()) {
        Log::Error("screenshot: empty file name");
        return false;
    }
    // True means only that the request was passed on; a later write failure is not returned here.
    rs->RequestCapture(path, nullptr);
    return true;
}

std::shared_ptr<ScreenImage> CaptureImage() {
    auto image = std::make_shared<ScreenImage>();
    RenderSystem* rs = RenderSystem::Current();
    if (!rs || !rs->HasPicture()) {
        Log::Warning("screenshot needs a renderer");
        image->failed = true;
        return image;
    }
    rs->RequestCapture("", image);
    return image;
}

std::shared_ptr<ScreenImage> CaptureCamera(Camera* camera) {
    auto image = std::make_shared<ScreenImage>();
    RenderSystem* rs = RenderSystem::Current();
    if (!rs || !rs->HasPicture()) {
        Log::Warning("screenshot needs a renderer");
        image->failed = true;
    } else if (!camera) {
        Log::Warning("screenshot: no camera to capture");
        image->failed = true;
    } else {
        rs->RequestCameraCapture(*camera, image);
    }
    return image;
}

std::shared_ptr<ScreenImage> CaptureRenderTexture(RenderTextureRef texture) {
    auto image = std::make_shared<ScreenImage>();
    RenderSystem* rs = RenderSystem::Current();
    if (!texture) {
        Log::Error("CaptureRenderTexture: no texture");
        image->failed = true;
    } else if (!rs || !rs->HasPicture()) {
        Log::Warning("screenshot needs a renderer");
        image->failed = true;
    } else {
        rs->RequestCapture("", image, std::move(texture));
    }
    return image;
}

}  // namespace ScreenCapture
}  // namespace engine
