/*
 * Keeps enabled cameras and lights in shared registry lists, and converts points between world,
 * viewport and screen space. A world point goes through the view and projection matrices to
 * viewport coordinates, then through the pixel rectangle to the screen; the way back undoes this
 * using the point's depth, and rays build on it. The pixel rectangle also gives the aspect ratio,
 * so a new target, screen size or rect changes both projection and conversions.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Covers a camera destroyed while still listed, which would leave a dangling pointer in the
// registry; after OnDisable the flag is false and nothing is done.
Camera::~Camera() {
    if (registered_) detail::Unregister(detail::Registry().cameras, this);
}
void Camera::OnEnable() {
    if (!registered_) detail::Registry().cameras.push_back(this);
    registered_ = true;
}
void Camera::OnDisable() {
    if (registered_) detail::Unregister(detail::Registry().cameras, this);
    registered_ = false;
}

Camera* Camera::main() {
    for (Camera* c : detail::Registry().cameras)
        if (c->CompareTag("MainCamera") && c->isActiveAndEnabled()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : detail::Registry().cameras)
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep their registry order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Vec4 Camera::pixelRect() const {
    float w = float(targetTexture ? targetTexture->width() : Screen::width());
    float h = float(targetTexture ? targetTexture->height() : Screen::height());
    Vec4 r = glm::clamp(rect, Vec4(0), Vec4(1));
    // The size is cut to what remains beyond the corner: x 0.75 and width 0.5 on an 800 pixel
    // target start at 600 and give a width of 200, not 400.
    return {r.x * w, r.y * h, std::min(r.z, 1 - r.x) * w, std::min(r.w, 1 - r.y) * h};
}

float Camera::aspect() const {
    Vec4 r = pixelRect();
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The inverse of the camera's pose: the move to the origin applies first, then the conjugate,
    // which is the inverse of a unit quaternion. The object's scale takes no part.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(Mat4(1), -t.position());
}

Mat4 Camera::projectionMatrix() const {
    // Far is held at least 0.001 beyond near, since both projections divide by their difference.
    float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
    float a = aspect();
    if (orthographic) return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, n, f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), a, n, f);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    // Behind a perspective camera w is negative; the division still gives the
    // mirrored point, as game code expects, with a negative z to tell.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // z is the distance along the view, not clip depth: ViewportToWorldPoint needs it to undo the
    // projection.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Vec4 r = pixelRect();
    return {r.z > 0 ? (s.x - r.x) / r.z : 0, r.w > 0 ? (s.y - r.y) / r.w : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1, z = v.z;
    Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
    } else {
        // Half the view's height grows with depth: at 60 degrees and z 10 it is 10 * tan(30),
        // about 5.77, so viewport y 1 lies 5.77 units above the view axis.
        float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {nx * z * t * aspect(), ny * z * t, z};
    }
    const Transform& tr = transform();
    return tr.position() + tr.rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 v) const {
    Ray ray;
    ray.origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    ray.direction = orthographic ? transform().forward() : Normalized(ray.origin - transform().position());
    return ray;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(Vec2(ScreenToViewportPoint({screen, 0}))); }

// ---- Light ------------------------------------------------------------------

Light::~Light() {
    if (registered_) detail::Unregister(detail::Registry().lights, this);
}
void Light::OnEnable() {
    if (!registered_) detail::Registry().lights.push_back(this);
    registered_ = true;
}
void Light::OnDisable() {
    if (registered_) detail::Unregister(detail::Registry().lights, this);
    registered_ = false;
}
Light* Light::main() {
    for (Light* l : detail::Registry().lights)
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}
Vec3 Light::direction() const { return transform().forward(); }

Camera* CreateCamera(const CameraDef& def) {
    SceneObject* o = CreateObject(def.name);
    o->tag = def.tag;
    o->transform().SetPosition(def.position);
    o->transform().SetLocalEulerAngles(def.eulerAngles);
    // Near plane, depth, rect, culling mask and target keep Camera's own defaults, as the
    // definition has no fields for them.
    auto* camera = o->AddComponent<Camera>();
    camera->orthographic = def.orthographic;
    camera->orthographicSize = def.orthographicSize;
    camera->fieldOfView = def.fieldOfView;
    camera->farClipPlane = def.farClipPlane;
    camera->clearFlags = def.clearFlags;
    camera->backgroundColor = def.backgroundColor;
    camera->skyTop = def.skyTop;
    camera->skyBottom = def.skyBottom;
    return camera;
}

}  // namespace engine
