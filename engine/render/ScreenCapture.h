#pragma once
// Screen capture: the picture of the current frame (or of a render texture), taken
// once it is drawn (at the end of the frame), as an RGB image or a PNG file. Needs a renderer: with the null
// backend nothing is captured and the log says "screenshot needs a renderer".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;

// 24-bit RGB pixels, rows from the bottom (as the screen's y).
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // Set at the end of the frame in which the capture was asked for.
    bool ready = false;
    bool failed = false;

    // The pixel at (x, y) from the bottom left; black outside.
    Color Pixel(int x, int y) const;
    // Writes a PNG (top row first, as image files have it). False on failure, logged.
    bool WritePng(const std::string& path) const;
    // Converts to RGBA rows for CreateTexture.
    std::vector<uint8_t> ToRgba() const;
};

namespace ScreenCapture {
// Writes this frame's picture to a PNG file at the end of the frame. False at once
// (and logged) when there is no renderer; a failure to write is logged then.
bool CaptureToFile(const std::string& path);
// This frame's picture, filled in at the end of the frame (ready or failed).
std::shared_ptr<ScreenImage> CaptureImage();
// The render texture's pixels at the end of this frame (ready or failed), after every
// camera drew into it.
std::shared_ptr<ScreenImage> CaptureRenderTexture(RenderTextureRef texture);
// What this camera alone sees this frame, at the screen's size (no UI, no other
// camera), filled in at the end of the frame. A capture asked for after the frame's
// Render step is of the next frame. Fails (logged) without a camera.
std::shared_ptr<ScreenImage> CaptureCamera(Camera* camera);
}  // namespace ScreenCapture

}  // namespace engine
