#pragma once
// A camera: looks along its object's forward (+Z) axis and draws the renderers on
// the layers of its culling mask into its viewport rectangle, on the screen or, with a
// target texture, into that texture instead. Cameras with targets draw first, then
// the screen's; each group in order of depth (lowest first). Screen points are pixels
// from the bottom left of the screen (of the target texture, for a camera with one),
// viewport points 0..1 across the camera's rectangle; the z of a point is its distance
// in world units in front of the camera.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,      // a vertical gradient from skyBottom to skyTop
    SolidColor,  // backgroundColor
    Depth,       // keeps what earlier cameras drew, clears depth
    Nothing,
};

class Camera final : public Component {
public:
    bool orthographic = false;
    // Half the view's height in world units (orthographic).
    float orthographicSize = 5;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Rgb255(49, 77, 121);
    Color skyTop = Rgb255(90, 140, 210);
    Color skyBottom = Rgb255(200, 220, 240);
    // Cameras draw in increasing depth.
    float depth = 0;
    // The part of the screen (or target texture) drawn into: x, y, width, height, 0..1.
    Vec4 rect{0, 0, 1, 1};
    // Where the camera draws: null = the screen.
    RenderTextureRef targetTexture;
    // Bit i set: objects on layer i are drawn.
    uint32_t cullingMask = 0xffffffffu;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera, in depth order.
    static std::vector<Camera*> allCameras();

    // The camera's rectangle in pixels of the screen or its target: x, y, width, height.
    Vec4 pixelRect() const;
    int pixelWidth() const { return int(pixelRect().z); }
    int pixelHeight() const { return int(pixelRect().w); }
    // Width over height of the rectangle.
    float aspect() const;

    // World to camera space (camera at the origin looking along +Z), and the
    // projection to clip space (OpenGL's -1..1 depth).
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // A ray from the near plane through the point, along the view.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ScreenPointToRay(Vec3 screen) const { return ScreenPointToRay(Vec2(screen)); }
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ViewportPointToRay(Vec3 viewport) const { return ViewportPointToRay(Vec2(viewport)); }

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    bool registered_ = false;
};

// The one directional light of the scene: it shines along its object's forward axis.
class Light final : public Component {
public:
    Color color = Colors::White;
    float intensity = 1;

    // The first enabled light, or null.
    static Light* main();
    Vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;

private:
    bool registered_ = false;
};

// A camera object from a definition whose fields default to a scene's main camera:
//   CreateCamera({.orthographic = true, .orthographicSize = 8, .backgroundColor = sky});
struct CameraDef {
    std::string name = "Main Camera";
    // "MainCamera" makes it Camera::main().
    std::string tag = "MainCamera";
    Vec3 position{0, 0, -10};
    // Degrees, applied Z, then X, then Y.
    Vec3 eulerAngles{0};
    bool orthographic = false;
    // Half the view's height in world units (orthographic); vertical degrees (perspective).
    float orthographicSize = 5;
    float fieldOfView = 60;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Rgb255(49, 77, 121);
    // The sky gradient of CameraClearFlags::Skybox.
    Color skyTop = Rgb255(90, 140, 210);
    Color skyBottom = Rgb255(200, 220, 240);
};
Camera* CreateCamera(const CameraDef& def);

}  // namespace engine
