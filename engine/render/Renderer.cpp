/*
 * Turns renderers into draw items for one camera at a time. An enabled renderer stands in the
 * shared registry under a fresh serial; its Collect appends to a DrawList, meshes as one item per
 * material with a model matrix, sprites, lines and trails as vertices already in world space.
 * BeginDynamic has to open an item before AddQuad or AddRibbon, since both write to the last item
 * of the list. Materials stay shared between renderers until material() or materials() gives one
 * renderer its own copies.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SpareLists.h"
#include "engine/core/Time.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// ---- defaults ---------------------------------------------------------------

namespace detail {
// Built at the first call and then shared, so a change to this object shows on each renderer that
// has not taken its own copy.
const MaterialRef& DefaultMeshMaterial() {
    static MaterialRef m = MakeMaterial("Default-Material", Colors::White, ShaderKind::Lit);
    return m;
}
const MaterialRef& DefaultSpriteMaterial() {
    static MaterialRef m = MakeMaterial("Sprites-Default", Colors::White, ShaderKind::Unlit, BlendMode::Alpha);
    return m;
}
const MaterialRef& DefaultLineMaterial() {
    static MaterialRef m = MakeMaterial("Default-Line", Colors::White, ShaderKind::Unlit, BlendMode::Alpha);
    return m;
}
const MaterialRef& DefaultParticleMaterial() {
    // The texture is set inside the initialiser, so it happens once and no caller sees the
    // material without it.
    static MaterialRef m = [] {
        MaterialRef p = MakeMaterial("Default-Particle", Colors::White, ShaderKind::Unlit, BlendMode::Alpha);
        p->SetMainTexture(ProceduralSprites::SoftDot()->texture);
        return p;
    }();
    return m;
}

DrawItem& DrawList::BeginDynamic(const Material& material, TextureId texture, int sortingOrder, float depth,
                                 uint64_t serial) {
    DrawItem& it = items.emplace_back();
    it.isMesh = false;
    it.queue = material.renderQueue();
    it.sortingOrder = sortingOrder;
    it.depth = depth;
    it.serial = serial;
    it.texture = texture;
    it.blend = material.blend;
    it.depthTest = true;
    // Indices count from the item's own first vertex, so an item that starts at vertex 40 still
    // begins with index 0.
    it.firstVertex = uint32_t(vertices.size());
    it.firstIndex = uint32_t(indices.size());
    it.key = DynamicKey(texture, material.blend);
    return it;
}

void DrawList::AddQuad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Color c, Vec2 uv0, Vec2 uv1, Vec2 uv2, Vec2 uv3) {
    DrawItem& it = items.back();
    // Taken before the count grows, so several quads can share one item: the second has base 4 and
    // adds indices 4, 5, 6, 4, 6, 7.
    uint32_t base = it.vertexCount;
    vertices.push_back({p0, c, uv0});
    vertices.push_back({p1, c, uv1});
    vertices.push_back({p2, c, uv2});
    vertices.push_back({p3, c, uv3});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    it.vertexCount += 4;
    it.indexCount += 6;
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& model, int sortingOrder, float depth,
                       uint64_t serial) {
    DrawItem& it = items.emplace_back();
    it.isMesh = true;
    it.queue = material.renderQueue();
    it.sortingOrder = sortingOrder;
    it.depth = depth;
    it.serial = serial;
    // Only the addresses are kept, so the mesh and the material must outlive the use of the list.
    it.mesh = &mesh;
    it.material = &material;
    it.blend = material.blend;
    it.instance.model = model;
    it.instance.color = material.color();
    it.state = material.StateKey();
    // Items of one material state and mesh get the same key. Different pairs can meet too: state 2
    // with mesh 5 and state 1 with mesh 36 both give 67.
    it.key = it.state * 31 + mesh.id();
}

// Lays a pair of vertices across each point, turned to face the camera, and joins neighbouring
// pairs with two triangles. widths and colors need an entry for each point. With fewer than two
// points nothing is added.
void AddRibbon(DrawList& list, const CameraView& view, std::span<const Vec3> points, std::span<const float> widths,
               std::span<const Color> colors, bool loop) {
    size_t n = points.size();
    if (n < 2) return;
    DrawItem& it = list.items.back();
    // A loop comes back to its first point: 4 points give 4 segments and 5 pairs, the first point
    // appearing with u = 0 and again with u = 1.
    size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i <= segments; ++i) {
        size_t k = i % n;
        Vec3 p = points[k];
        // Adding n before taking 1 away keeps the unsigned index from wrapping at k = 0.
        Vec3 prev = points[(k + n - 1) % n], next = points[(k + 1) % n];
        Vec3 tangent;
        // The ends of an open line have one neighbour each, so their tangent is that one segment;
        // other points take the sum of both directions, which splits the bend evenly.
        if (!loop && k == 0) tangent = next - p;
        else if (!loop && k == n - 1) tangent = p - prev;
        else tangent = Normalized(next - p) + Normalized(p - prev);
        // Orthographic view rays are parallel, so one direction serves all points; in perspective
        // it differs from point to point.
        Vec3 toCamera = view.orthographic ? -view.forward : Normalized(view.position - p);
        Vec3 side = Normalized(glm::cross(tangent, toCamera));
        // A segment pointing straight at the camera, or points that coincide, leave no sideways
        // direction; the camera's up stands in so the ribbon keeps its width.
        if (side == Vec3(0)) side = view.up;
        float half = widths[k] * 0.5f;
        float u = segments ? float(i) / float(segments) : 0;
        list.vertices.push_back({p - side * half, colors[k], {u, 0}});
        list.vertices.push_back({p + side * half, colors[k], {u, 1}});
        if (i > 0) {
            // This point's pair is not counted yet, so b is the first vertex of the previous pair.
            // At i = 1 the count is 2, b is 0, and the triangles are 0, 2, 3 and 0, 3, 1.
            uint32_t b = it.vertexCount - 2;
            for (uint32_t d : {0u, 2u, 3u, 0u, 3u, 1u}) list.indices.push_back(b + d);
            it.indexCount += 6;
        }
        it.vertexCount += 2;
    }
}
}  // namespace detail

namespace detail {
// Dynamic items store no colour of their own, so callers multiply this into the vertex colours.
Color MaterialTint(const Material& m) { return m.color() * m.GetColor("_TintColor"); }
// Distance along the view direction, not in a straight line: from the origin looking along +z, the
// point (3, 0, 4) has depth 4, not 5. Points behind the camera are negative.
float ViewDepth(const CameraView& view, Vec3 p) { return glm::dot(p - view.position, view.forward); }
}  // namespace detail
using detail::MaterialTint;
using detail::ViewDepth;

// ---- Renderer ---------------------------------------------------------------

// The material lists take the room of a destroyed renderer's, so spawning allocates nothing.
Renderer::Renderer(MaterialRef defaultMaterial)
    : materials_(detail::SpareLists<std::vector<MaterialRef>>::Take()),
      instanced_(detail::SpareLists<std::vector<bool>>::Take()) {
    // instanced_[i] tells whether materials_[i] is this renderer's own copy, so the two lists must
    // keep the same length.
    materials_.push_back(std::move(defaultMaterial));
    instanced_.push_back(false);
}

Renderer::~Renderer() {
    // A renderer destroyed while still enabled would otherwise leave a dangling pointer in the
    // registry.
    if (registered_) detail::Unregister(detail::Registry().renderers, this);
    detail::SpareLists<std::vector<MaterialRef>>::Give(materials_);
    detail::SpareLists<std::vector<bool>>::Give(instanced_);
}

void Renderer::OnEnable() {
    // A second entry would outlive OnDisable, because Unregister removes only the first match.
    if (registered_) return;
    registered_ = true;
    visible_ = false;
    // Each enabling takes a new serial, so a renderer switched off and on again comes after those
    // enabled meanwhile.
    serial_ = detail::Registry().nextSerial++;
    detail::Registry().renderers.push_back(this);
}

void Renderer::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    // Leaving quietly: a disabled renderer sends no became-invisible notice.
    visible_ = false;
    detail::Unregister(detail::Registry().renderers, this);
}

const MaterialRef& Renderer::sharedMaterial() const {
    // Gives the reference something lasting to point at when the list is empty.
    static const MaterialRef none;
    return materials_.empty() ? none : materials_[0];
}

void Renderer::SetSharedMaterial(MaterialRef material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        instanced_.push_back(false);
    }
    materials_[0] = std::move(material);
    // The new material belongs to the caller, so the next material() call must copy it again
    // before it is changed.
    instanced_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialRef> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

// Copies the first material on the first call and returns that same copy afterwards, until a
// shared material is set again. A null or missing one is filled with a copy of DrawMaterial's
// fallback.
Material& Renderer::material() {
    if (materials_.empty()) SetSharedMaterial(nullptr);
    if (!instanced_[0]) {
        const Material& from = materials_[0] ? *materials_[0] : DrawMaterial(0);
        auto copy = std::make_shared<Material>(from);
        copy->name = from.name + " (Instance)";
        // Comes last, because from may refer to the very material this assignment releases.
        materials_[0] = std::move(copy);
        instanced_[0] = true;
    }
    return *materials_[0];
}

// Gives the renderer its own copy of each material still shared. Null slots stay null, unlike in
// material().
const std::vector<MaterialRef>& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!instanced_[i] && materials_[i]) {
            auto copy = std::make_shared<Material>(*materials_[i]);
            copy->name = materials_[i]->name + " (Instance)";
            materials_[i] = std::move(copy);
            instanced_[i] = true;
        }
    return materials_;
}

Color Renderer::GetColor() const { return DrawMaterial(0).color(); }
// Goes through material(), so the first call makes a copy and other users of the shared material
// keep their colour; GetColor copies nothing.
void Renderer::SetColor(Color c) { material().SetColor(c); }

// An index past the end or a null slot falls back to the default mesh material, so drawing has a
// material in either case.
const Material& Renderer::DrawMaterial(size_t i) const {
    if (i < materials_.size() && materials_[i]) return *materials_[i];
    return *detail::DefaultMeshMaterial();
}

// ---- MeshRenderer -----------------------------------------------------------

MeshRenderer::MeshRenderer() : Renderer(detail::DefaultMeshMaterial()) {}
MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material)
    : Renderer(material ? std::move(material) : detail::DefaultMeshMaterial()), mesh_(std::move(mesh)) {}

Bounds MeshRenderer::localBounds() const { return mesh_ ? mesh_->bounds() : Bounds(); }

Bounds MeshRenderer::bounds() const {
    Bounds local = localBounds();
    return local.Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Collect(detail::DrawList& list, const detail::CameraView& view) const {
    if (!mesh_ || mesh_->triangles.empty()) return;
    const Mat4& model = transform().localToWorldMatrix();
    float depth = ViewDepth(view, Vec3(model * Vec4(mesh_->bounds().center, 1)));
    // Each material draws the whole mesh again, so 3 materials make 3 items. An empty list still
    // makes one, with the fallback material.
    size_t count = std::max<size_t>(sharedMaterials().size(), 1);
    for (size_t i = 0; i < count; ++i) list.AddMesh(*mesh_, DrawMaterial(i), model, sortingOrder, depth, serial());
}

// ---- SpriteRenderer ---------------------------------------------------------

SpriteRenderer::SpriteRenderer() : Renderer(detail::DefaultSpriteMaterial()) {}
SpriteRenderer::SpriteRenderer(SpriteRef s, Color c) : Renderer(detail::DefaultSpriteMaterial()), sprite(std::move(s)), color(c) {}

// Corners in local space, counter-clockwise from the lower left; sprite must not be null. The
// pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0) runs from (-1, 0) to (1,
// 1).
void SpriteRenderer::Corners(Vec3 out[4]) const {
    Vec2 size = sprite->WorldSize();
    Vec2 lo = -sprite->pivot * size, hi = lo + size;
    out[0] = {lo.x, lo.y, 0};
    out[1] = {hi.x, lo.y, 0};
    out[2] = {hi.x, hi.y, 0};
    out[3] = {lo.x, hi.y, 0};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform().position(), Vec3(0));
    Vec3 c[4];
    Corners(c);
    return Bounds::FromMinMax(c[0], c[2]).Transformed(transform().localToWorldMatrix());
}

void SpriteRenderer::Collect(detail::DrawList& list, const detail::CameraView& view) const {
    if (!sprite) return;
    const Material& m = DrawMaterial(0);
    const Mat4& model = transform().localToWorldMatrix();
    Vec3 c[4];
    Corners(c);
    for (Vec3& p : c) p = Vec3(model * Vec4(p, 1));
    Vec4 r = sprite->UvRect();
    float u0 = r.x, u1 = r.z, v0 = r.y, v1 = r.w;
    // Flipping swaps texture coordinates and leaves the corners alone, so the bounds and pivot do
    // not move.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // The sprite's own texture is drawn, not the material's main texture as for lines and trails.
    TextureId tex = sprite->texture;
    list.BeginDynamic(m, tex, sortingOrder, ViewDepth(view, (c[0] + c[2]) * 0.5f), serial());
    list.AddQuad(c[0], c[1], c[2], c[3], color * MaterialTint(m), {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1});
}

// ---- LineRenderer -----------------------------------------------------------

LineRenderer::LineRenderer() : Renderer(detail::DefaultLineMaterial()) {}

// An index out of range is ignored here, and reads as zero in GetPosition.
void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[size_t(index)] = p;
}
Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[size_t(index)] : Vec3(0);
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds(transform().position(), Vec3(0));
    const Mat4& model = transform().localToWorldMatrix();
    auto world = [&](Vec3 p) { return useWorldSpace ? p : Vec3(model * Vec4(p, 1)); };
    // Starts at the first point rather than the origin, which would otherwise be drawn into the
    // box.
    Bounds b(world(positions[0]), Vec3(0));
    for (Vec3 p : positions) b.Encapsulate(world(p));
    // The ribbon reaches sideways past its points, so the box grows by the width of the wider end.
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void LineRenderer::Collect(detail::DrawList& list, const detail::CameraView& view) const {
    size_t n = positions.size();
    if (n < 2) return;
    // Scratch kept per thread of drawing, so lines allocate nothing once warm.
    static thread_local std::vector<Vec3> pts;
    static thread_local std::vector<float> widths;
    static thread_local std::vector<Color> colors;
    const Material& m = DrawMaterial(0);
    const Mat4& model = transform().localToWorldMatrix();
    pts.resize(n);
    widths.resize(n);
    colors.resize(n);
    Color tint = MaterialTint(m);
    for (size_t i = 0; i < n; ++i) {
        pts[i] = useWorldSpace ? positions[i] : Vec3(model * Vec4(positions[i], 1));
        // Runs by index, not by length: 3 points get 0, 0.5 and 1 wherever the middle one lies.
        // Widths 1 to 3 with a multiplier of 2 then give 2, 4 and 6.
        float t = n > 1 ? float(i) / float(n - 1) : 0;
        widths[i] = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier;
        colors[i] = Lerp(startColor, endColor, t) * tint;
    }
    Bounds b = bounds();
    list.BeginDynamic(m, m.mainTexture(), sortingOrder, ViewDepth(view, b.center), serial());
    detail::AddRibbon(list, view, pts, widths, colors, loop);
}

// ---- TrailRenderer ----------------------------------------------------------

TrailRenderer::TrailRenderer() : Renderer(detail::DefaultLineMaterial()) {}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Without this, a trail enabled again elsewhere would stretch from its old points to the new
    // place.
    points_.clear();
}

// Points are stored oldest first, so expired ones leave from the front. This runs before the
// emitting test, so a trail that has stopped emitting still fades away.
void TrailRenderer::PreRender() {
    double now = Time::GameTimeExact();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (!emitting) return;
    Vec3 p = transform().position();
    // A new point is stored only once the object has moved far enough from the last, which bounds
    // how many points a slow object leaves.
    if (points_.empty() || Distance(points_.back().position, p) >= minVertexDistance) points_.push_back({p, now});
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform().position(), Vec3(0));
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void TrailRenderer::Collect(detail::DrawList& list, const detail::CameraView& view) const {
    static thread_local std::vector<Vec3> pts;
    static thread_local std::vector<float> widths;
    static thread_local std::vector<Color> colors;
    pts.clear();
    widths.clear();
    colors.clear();
    double now = Time::GameTimeExact();
    const Material& m = DrawMaterial(0);
    Color tint = MaterialTint(m);
    // Newest first: the head is at the object, the tail fades.
    auto add = [&](Vec3 p, double born) {
        // Share of its lifetime a point has used: born 0.5 seconds ago with time = 2 gives 0.25. A
        // time of zero or less counts as fully aged, which avoids dividing by zero.
        float age = time > 0 ? float(std::clamp((now - born) / time, 0.0, 1.0)) : 1.0f;
        pts.push_back(p);
        widths.push_back(Mathf::LerpUnclamped(startWidth, endWidth, age) * widthMultiplier);
        colors.push_back(Lerp(startColor, endColor, age) * tint);
    };
    Vec3 head = transform().position();
    // Joins the trail to the object between stored points. Left out when the newest point is
    // already there, as it would add a segment of no length.
    if (emitting && (points_.empty() || points_.back().position != head)) add(head, now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->time);
    // Tested before BeginDynamic, so a trail too short to draw leaves no empty item in the list.
    if (pts.size() < 2) return;
    list.BeginDynamic(m, m.mainTexture(), sortingOrder, ViewDepth(view, head), serial());
    detail::AddRibbon(list, view, pts, widths, colors, false);
}

}  // namespace engine
