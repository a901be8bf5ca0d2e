#pragma once
// What the render system hands to a backend. Batching, sorting and visibility are
// decided above this line, so both backends see the same draws: the GL backend
// issues exactly one draw call per DrawMeshes or DrawVertices call, and the null
// backend only counts them.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ScreenQuads.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// One camera (or the UI) pass: where it draws and how it clears.
struct PassInfo {
    TextureId target = 0;             // a render texture's colour texture; 0 = the screen
    glm::ivec4 viewport{0, 0, 1, 1};  // pixels of the target: x, y, width, height
    bool clearColor = false, clearDepth = false;
    Color clear = Colors::Black;
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    // Lighting for lit materials.
    Color ambient{0.4f, 0.4f, 0.4f, 1};
    Vec3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor{0, 0, 0, 1};   // colour times intensity; black = no light
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f, fogStart = 0, fogEnd = 300;
};

// One instance of an instanced mesh draw.
struct MeshInstance {
    Mat4 model{1};
    Color color = Colors::White;  // the material colour, per instance
};

// A mesh drawn once per instance with one material: one draw call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::span<const MeshInstance> instances;
};

// A vertex of dynamic geometry (sprites, lines, trails, particles, text, UI), in
// world space (pixels for the UI pass), colour already multiplied in.
struct DynamicVertex {
    Vec3 position;
    Color color;
    Vec2 uv;
};

// Dynamic triangles sharing one texture and blend mode: one draw call.
struct VertexBatch {
    std::span<const DynamicVertex> vertices;
    std::span<const uint32_t> indices;
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
    Vec4 clip{0, 0, -1, -1};  // scissor in pixels; width < 0 = none
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view Name() const = 0;
    // True when frames become pictures that ReadPixels can return.
    virtual bool HasPicture() const = 0;
    // The size of the picture in pixels.
    virtual glm::ivec2 DrawableSize() const = 0;
    virtual void BeginFrame() = 0;
    virtual void BeginPass(const PassInfo& pass) = 0;
    virtual void DrawMeshes(const MeshBatch& batch) = 0;
    virtual void DrawVertices(const VertexBatch& batch) = 0;
    // Reads the finished picture of the screen (target 0, before Present) or of a
    // render texture; false when there is none.
    virtual bool ReadPixels(TextureId target, ScreenImage& out) = 0;
    virtual void Present() = 0;

    // Redrawing part of the screen. A backend that keeps the last finished picture
    // between frames can draw a frame over only the part that changed.
    virtual bool KeepsPicture() const { return false; }
    // Called after BeginFrame and before the frame's first pass: this frame's screen
    // passes draw into the kept picture, inside rect alone (pixels: x, y, width, height),
    // and everything outside stays as the last frame left it. Returns the rectangle it
    // will draw: the whole screen when the kept picture is missing, stale or of another
    // size. In a frame without this call the backend draws the whole screen as usual
    // (and its kept picture goes stale). May be called again within the frame.
    virtual glm::ivec4 RedrawOnly(glm::ivec4 rect) { return rect; }
};

namespace detail {
// This frame's UI quads, in submission order.
std::span<const ScreenQuad> QueuedScreenQuads();
void ClearScreenQuads();
}  // namespace detail

}  // namespace engine
