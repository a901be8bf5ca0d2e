#pragma once
// Renderers: components that draw their object. Every renderer has materials
// (shared until material() asks for its own instance), world bounds, a sorting order
// among transparent things, and a visibility flag kept by the render system (the
// object's components get OnBecameVisible / OnBecameInvisible when it changes).
// Disabling a renderer (SetEnabled(false)) hides it without a notice.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer : public Component, public Colorable {
public:
    // Among things in the same render queue, higher orders draw later (on top).
    int sortingOrder = 0;

    // The world-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;
    // Seen by at least one camera in the last frame drawn.
    bool isVisible() const { return visible_; }

    // The first shared material (null when none).
    const MaterialRef& sharedMaterial() const;
    void SetSharedMaterial(MaterialRef material);
    const std::vector<MaterialRef>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialRef> materials);
    // This renderer's own copy of its first material, made on the first call
    // (named "<name> (Instance)"); later changes touch this renderer only.
    Material& material();
    // Own copies of every material.
    const std::vector<MaterialRef>& materials();

    // Colorable: the main colour of the first material ("_Color"); setting it makes
    // an instance.
    Color GetColor() const override;
    void SetColor(Color c) override;

    void OnEnable() override;
    void OnDisable() override;
    ~Renderer() override;

    // Internal, for the render system.
    virtual void Collect(detail::DrawList& list, const detail::CameraView& view) const = 0;
    // Before visibility each frame (trails sample their object's position).
    virtual void PreRender() {}
    uint64_t serial() const { return serial_; }
    void SetVisibleFlag(bool v) { visible_ = v; }
    bool registered() const { return registered_; }

protected:
    explicit Renderer(MaterialRef defaultMaterial);
    // The material to draw with at index i; a default when none is set.
    const Material& DrawMaterial(size_t i = 0) const;

private:
    std::vector<MaterialRef> materials_;
    std::vector<bool> instanced_;
    bool visible_ = false;
    bool registered_ = false;
    uint64_t serial_ = 0;
};

// Draws a mesh with its materials (one draw of the whole mesh per material).
class MeshRenderer final : public Renderer {
public:
    MeshRenderer();
    explicit MeshRenderer(MeshRef mesh, MaterialRef material = nullptr);

    // The mesh shown; swap it at any time. Null draws nothing.
    const MeshRef& mesh() const { return mesh_; }
    void SetMesh(MeshRef mesh) { mesh_ = std::move(mesh); }
    // The mesh's bounds in local space.
    Bounds localBounds() const;

    Bounds bounds() const override;
    void Collect(detail::DrawList& list, const detail::CameraView& view) const override;

private:
    MeshRef mesh_;
};

// Draws a sprite as a quad in the object's XY plane, sized by its pixels per unit.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    explicit SpriteRenderer(SpriteRef sprite, Color color = Colors::White);

    SpriteRef sprite;
    // Multiplied with the texture and the material colour.
    Color color = Colors::White;
    // Mirrors the picture across its vertical (flipX) or horizontal (flipY) axis.
    bool flipX = false, flipY = false;

    Bounds bounds() const override;
    void Collect(detail::DrawList& list, const detail::CameraView& view) const override;
    // Colorable drives the sprite colour.
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

private:
    // The four corners in local space (bottom-left, bottom-right, top-right, top-left).
    void Corners(Vec3 out[4]) const;
};

// A ribbon through a list of points, always facing the camera.
class LineRenderer final : public Renderer {
public:
    LineRenderer();

    // Points in world space (useWorldSpace) or in the object's local space.
    std::vector<Vec3> positions;
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor = Colors::White, endColor = Colors::White;
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return int(positions.size()); }
    void SetPositionCount(int count) { positions.resize(size_t(std::max(count, 0))); }
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }
    // Sets the width at both ends.
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    Bounds bounds() const override;
    void Collect(detail::DrawList& list, const detail::CameraView& view) const override;
};

// A ribbon left behind the moving object; points fade out after `time` seconds.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer();

    // Seconds a point lives.
    float time = 1;
    float startWidth = 0.2f, endWidth = 0;
    float widthMultiplier = 1;
    Color startColor = Colors::White, endColor{1, 1, 1, 0};
    // A new point is added once the object has moved this far.
    float minVertexDistance = 0.1f;
    // While false no new points are added; the old ones still fade.
    bool emitting = true;

    // Removes every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }

    Bounds bounds() const override;
    void Collect(detail::DrawList& list, const detail::CameraView& view) const override;
    void PreRender() override;
    void OnEnable() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::deque<Point> points_;
};

namespace detail {
// The colour a material multiplies a renderer's own colour by.
Color MaterialTint(const Material& m);
// Distance along the camera's view direction, for sorting transparent draws.
float ViewDepth(const CameraView& view, Vec3 p);
// Builds a camera-facing ribbon through points with width and colour per point.
void AddRibbon(DrawList& list, const CameraView& view, std::span<const Vec3> points, std::span<const float> widths,
               std::span<const Color> colors, bool loop);
// The materials renderers fall back on.
const MaterialRef& DefaultMeshMaterial();
const MaterialRef& DefaultSpriteMaterial();
const MaterialRef& DefaultLineMaterial();
const MaterialRef& DefaultParticleMaterial();
}  // namespace detail

}  // namespace engine
