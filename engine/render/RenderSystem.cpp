/*
 * Draws a frame through a RenderBackend. Render works camera by camera: renderers in view put
 * items in one shared draw list, which is sorted, moved onto shared sprite pages where possible
 * and cut into runs that become batches. Screen quads and camera captures follow. If the backend
 * keeps its picture, passes and batches go into a record first, which is compared with the last
 * frame's so that only the changed rectangle need be redrawn. EndFrame reads the captures and
 * presents, and does so only after Render has drawn.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/StableSort.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/GrowingAssign.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenQuads.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullBackend.h"

namespace engine {

namespace detail {
RenderRegistry& Registry() {
    static RenderRegistry r;
    return r;
}

// In clip space a point is inside when x, y and z each lie between -w and w, so each plane is the
// last row plus or minus one of the others. glm stores columns, hence m[column][row]. The planes
// are not normalised: Intersects uses only the sign.
Frustum::Frustum(const Mat4& m) {
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
}

// Tests the box corner that reaches furthest along each plane's normal. For the plane x + 1 >= 0,
// a box centred at x = -3 with extent 1.5 gives -3 + 1 + 1.5 = -0.5 and is outside. A box near a
// frustum corner may pass without being in view, which costs a draw but loses nothing.
bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& p : planes) {
        Vec3 n(p);
        if (glm::dot(n, b.center) + p.w + glm::dot(glm::abs(n), b.extents) < 0) return false;
    }
    return true;
}
}  // namespace detail

// Repeats the initial values in RenderSettings.h; a default changed there has to be changed here
// too, because the constructor and each scene unload go through this.
void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = Rgb255(128, 128, 128);
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    ambientLight = Rgb255(102, 102, 110);
}

// Falls back to the null backend when given none, so the methods below use backend_ without a
// check. The settings are static and would otherwise carry over from an earlier system.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : MakeNullBackend()) {
    RenderSettings::Reset();
    // Four corners and two triangles per screen quad.
    batchVertices_.reserve(4 * kTypicalScreenQuads);
    batchIndices_.reserve(6 * kTypicalScreenQuads);
    // A scene's worth of sprites and particles, so the first busy frames do not grow
    // the draw list a step at a time.
    list_.items.reserve(256);
    list_.vertices.reserve(1024);
    list_.indices.reserve(1536);
}

// Whoever shares the image of a waiting capture learns here that no picture will come.
RenderSystem::~RenderSystem() {
    for (Capture& c : captures_)
        if (c.image) c.image->failed = true;
}

RenderSystem* RenderSystem::Current() {
    return Runtime::Exists() ? Runtime::Current().GetSystem<RenderSystem>() : nullptr;
}

bool RenderSystem::HasPicture() const { return backend_->HasPicture(); }

void RenderSystem::BeginFrame() {
    // The window's drawable size is the screen the game sees; headless keeps its own.
    if (backend_->HasPicture()) {
        glm::ivec2 size = backend_->DrawableSize();
        // A zero size is ignored, so the game keeps its last screen size.
        if (size.x > 0 && size.y > 0 && (size.x != Screen::width() || size.y != Screen::height()))
            Screen::SetSize(size.x, size.y);
    }
}

void RenderSystem::Animate() {
    auto& list = detail::Registry().particles;
    float dt = Time::DeltaTime();
    // Stepping may destroy an object (destroyWhenDone), which is deferred: the list holds.
    for (size_t i = 0; i < list.size(); ++i) list[i]->Step(dt);
}

void RenderSystem::SceneUnloading() {
    RenderSettings::Reset();
    page_.Reset();
    pixelPage_.Reset();
    merger_.Clear();
}

// worldBounds_ and seen_ are indexed by a renderer's place in the registry, so from the moment
// they are filled that list must keep its order and size until SendVisibilityNotices has read
// them.
void RenderSystem::Render() {
    stats_ = {};
    merger_.BeginFrame();
    auto& renderers = detail::Registry().renderers;
    // PreRender runs for the whole list before any bounds are taken, so changes it makes to a
    // renderer count in culling. The size is read on each turn, so a list that grows meanwhile is
    // walked to its new end.
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->PreRender();
    worldBounds_.resize(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) worldBounds_[i] = renderers[i]->bounds();
    detail::AssignGrowing(seen_, renderers.size(), char(0));

    cameras_.clear();
    for (Camera* c : detail::Registry().cameras)
        if (c->isActiveAndEnabled()) cameras_.push_back(c);
    // Cameras with targets first (the screen's cameras may show their textures), each
    // group by depth.
    StableSortInPlace(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        return ta != tb ? ta : a->depth < b->depth;
    });

    backend_->BeginFrame();
    // While this is set, BeginPass and the two batch methods write to record_ instead of the
    // backend; DrawRecordedFrame ends it.
    recording_ = backend_->KeepsPicture();
    if (recording_) record_.Clear(backend_->DrawableSize());
    size_t firstOnScreen = 0;
    // The sort put cameras with targets in front, so this stops at the first camera of the screen.
    while (firstOnScreen < cameras_.size() && cameras_[firstOnScreen]->targetTexture) {
        Camera* c = cameras_[firstOnScreen++];
        DrawCamera(*c, c->targetTexture.get(), seen_);
    }
    glm::ivec2 size = backend_->DrawableSize();
    PassInfo first;
    first.viewport = {0, 0, size.x, size.y};
    // Black under everything, unless the first camera on the screen covers it all anyway
    // (a software driver pays for each clear by the pixel).
    bool covered = firstOnScreen < cameras_.size() && CoversAllOfItsTarget(*cameras_[firstOnScreen], size);
    first.clearColor = first.clearDepth = !covered;
    first.clear = Colors::Black;
    BeginPass(first);
    for (size_t i = firstOnScreen; i < cameras_.size(); ++i) DrawCamera(*cameras_[i], nullptr, seen_);
    DrawScreenQuads();
    DrawCameraCaptures();
    if (recording_) DrawRecordedFrame();
    drewFrame_ = true;
    // Comes last because handlers run game code, which may change the scene.
    SendVisibilityNotices(seen_);
}

// Sets up a pass from the camera and the scene's lighting, collects the renderers it sees and
// flushes them. It only ever sets flags in seen, so a renderer counts as visible when at least one
// camera of the frame collected it, texture cameras and captures included.
void RenderSystem::DrawCamera(Camera& camera, const RenderTexture* target, std::vector<char>& seen) {
    ++stats_.cameras;
    // The camera's rectangle across the drawable screen or the whole target texture.
    glm::ivec2 size = target ? glm::ivec2(target->width(), target->height()) : backend_->DrawableSize();
    PassInfo pass;
    // 0 stands for the screen, here as in ReadPixels.
    pass.target = target ? target->texture() : 0;
    pass.viewport = ViewportOf(camera, size);
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor:
            pass.clearColor = pass.clearDepth = true;
            pass.clear = camera.backgroundColor;
            break;
        case CameraClearFlags::Skybox:
            pass.clearColor = pass.clearDepth = true;
            pass.clear = camera.skyBottom;
            break;
        case CameraClearFlags::Depth: pass.clearDepth = true; break;
        case CameraClearFlags::Nothing: break;
    }
    pass.ambient = RenderSettings::ambientLight;
    if (Light* light = Light::main()) {
        pass.lightDirection = light->direction();
        pass.lightColor = light->color * light->intensity;
        // The intensity scaled alpha along with the colour; this puts it back.
        pass.lightColor.a = 1;
    } else {
        // With no main light, black adds nothing to the ambient light.
        pass.lightColor = Colors::Black;
    }
    pass.fog = RenderSettings::fog;
    pass.fogMode = RenderSettings::fogMode;
    pass.fogColor = RenderSettings::fogColor;
    pass.fogDensity = RenderSettings::fogDensity;
    pass.fogStart = RenderSettings::fogStartDistance;
    pass.fogEnd = RenderSettings::fogEndDistance;
    pass.cameraPosition = camera.transform().position();

    if (camera.clearFlags == CameraClearFlags::Skybox) {
        // The gradient: a full-viewport quad in clip space, before anything else. It
        // writes every pixel of the viewport, so only the depth needs clearing.
        pass.clearColor = false;
        BeginPass(pass);
        DynamicVertex quad[4] = {{{-1, -1, 0}, camera.skyBottom, {0, 0}},
                                 {{1, -1, 0}, camera.skyBottom, {1, 0}},
                                 {{1, 1, 0}, camera.skyTop, {1, 1}},
                                 {{-1, 1, 0}, camera.skyTop, {0, 1}}};
        uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        VertexBatch sky;
        sky.vertices = quad;
        sky.indices = idx;
        sky.blend = BlendMode::Opaque;
        sky.depthTest = false;
        DrawVertexBatch(sky);
        // The camera's own pass follows over the same viewport; clearing again would wipe out the
        // gradient.
        pass.clearColor = pass.clearDepth = false;
    }
    // Set only now, because the sky's corners are already in clip space and must not be moved by
    // the camera.
    pass.viewProjection = camera.viewProjectionMatrix();
    BeginPass(pass);

    detail::CameraView view;
    view.view = camera.worldToCameraMatrix();
    view.viewProjection = pass.viewProjection;
    const Transform& t = camera.transform();
    view.position = t.position();
    view.forward = t.forward();
    view.up = t.up();
    view.right = t.right();
    view.orthographic = camera.orthographic;

    list_.Clear();
    detail::Frustum frustum(pass.viewProjection);
    auto& renderers = detail::Registry().renderers;
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        // Shifting a 32-bit value by 32 or more is undefined, so the layer is kept in range: layer
        // 5 tests bit 5, layer 40 is treated as 31.
        int layer = std::clamp(r->sceneObject().layer, 0, 31);
        if (!(camera.cullingMask & (1u << layer))) continue;
        if (!frustum.Intersects(worldBounds_[i])) continue;
        seen[i] = 1;
        r->Collect(list_, view);
    }
    FlushItems(pass.viewProjection, pass.viewport);
}

// The order of steps matters. Sorting uses the items' own textures, MoveOntoPage then rewrites
// textures and keys, and only after that are runs gathered and compared by key, so sprites with
// different textures on one page can share a draw.
void RenderSystem::FlushItems(const Mat4& viewProjection, glm::ivec4 viewport) {
    SortItems();
    MoveOntoPage(viewProjection, viewport);
    runs_.Gather(list_, viewProjection, {viewport.z, viewport.w}, order_);
    const auto& items = list_.items;
    for (size_t i = 0; i < order_.size();) {
        const detail::DrawItem& head = items[order_[i]];
        size_t j = i + 1;
        while (j < order_.size()) {
            const detail::DrawItem& next = items[order_[j]];
            if (next.isMesh != head.isMesh || next.queue != head.queue) break;
            // Meshes need only the same state, as DrawMeshRun can deal with several meshes in a
            // run; quads must match in key, which is built from texture and blend.
            if (head.isMesh ? next.state != head.state : next.key != head.key) break;
            ++j;
        }
        std::span<const uint32_t> run(order_.data() + i, j - i);
        if (head.isMesh) DrawMeshRun(run);
        else DrawVertexRun(run);
        i = j;
    }
}

void RenderSystem::SortItems() {
    const auto& items = list_.items;
    // Sorts indices and leaves the items in place, since the later steps look them up through
    // order_.
    order_.resize(items.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](uint32_t ia, uint32_t ib) {
        const detail::DrawItem& a = items[ia];
        const detail::DrawItem& b = items[ib];
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue <= RenderQueue::AlphaTest + 50) {
            // Opaque: by state, then mesh (so that like meshes instance and like states
            // merge), then near to far.
            if (a.isMesh != b.isMesh) return a.isMesh;
            if (a.state != b.state) return a.state < b.state;
            if (a.key != b.key) return a.key < b.key;
            // Near first, so that the depth test can reject hidden pixels before they are shaded.
            if (a.depth != b.depth) return a.depth < b.depth;
        } else {
            // Transparent: by sorting order, then far to near; like state on ties.
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            // Far first, because blending needs what lies behind to be drawn already.
            if (a.depth != b.depth) return a.depth > b.depth;
            if (a.isMesh != b.isMesh) return a.isMesh;
            if (a.key != b.key) return a.key < b.key;
        }
        // Serial and then index settle the remaining ties. std::sort is not stable, and without
        // them equal items could swap places between frames and flicker.
        if (a.serial != b.serial) return a.serial < b.serial;
        return ia < ib;
    });
}

// Turns the camera's rectangle, given as fractions, into pixels and cuts it off at the target's
// edge: x = 0.5 with width 1 on an 800 x 600 target keeps a width of 0.5 and gives (400, 0, 400,
// 600).
glm::ivec4 RenderSystem::ViewportOf(const Camera& camera, glm::ivec2 size) {
    Vec4 r = glm::clamp(camera.rect, Vec4(0), Vec4(1));
    r.z = std::min(r.z, 1 - r.x);
    r.w = std::min(r.w, 1 - r.y);
    return glm::ivec4(std::lround(r.x * size.x), std::lround(r.y * size.y), std::lround(r.z * size.x),
                      std::lround(r.w * size.y));
}

// Used to skip the black clear. A camera that clears only depth, or nothing, lets what is below
// show through, so it does not count even at full size.
bool RenderSystem::CoversAllOfItsTarget(const Camera& camera, glm::ivec2 size) {
    bool clearsColour = camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
    return clearsColour && ViewportOf(camera, size) == glm::ivec4(0, 0, size.x, size.y);
}

namespace {

// True when nearest sampling reads the same texels from a page as from the texture
// itself: the item is a quad shown upright (or turned by quarter turns) on screen and
// no texel edge passes near a pixel centre, where the page's coordinates, rounded a
// hair apart, could pick the neighbouring texel.
bool SamplesAlikeFromAPage(std::span<const DynamicVertex> quad, glm::ivec2 textureSize, const Mat4& viewProjection,
                           glm::ivec4 viewport) {
    if (quad.size() != 4) return false;
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        Vec4 clip = viewProjection * Vec4(quad[size_t(i)].position, 1);
        // A corner at or behind the camera has no usable screen position after the division by w.
        if (clip.w <= 1e-6f) return false;
        Vec2 ndc = Vec2(clip) / clip.w;
        screen[i] = (ndc * 0.5f + 0.5f) * Vec2(viewport.z, viewport.w) + Vec2(viewport.x, viewport.y);
    }
    // Along an edge of the quad one screen axis and one texture axis change, each alone.
    auto edgeIsSafe = [&](int a, int b) {
        Vec2 ds = screen[b] - screen[a];
        Vec2 dt = (quad[size_t(b)].uv - quad[size_t(a)].uv) * Vec2(textureSize);
        int axis = std::abs(ds.x) > std::abs(ds.y) ? 0 : 1;
        int texAxis = std::abs(dt.x) > std::abs(dt.y) ? 0 : 1;
        // Refuses edges that slant on the screen or in the texture, and those along which the
        // texture does not change, which would divide by almost zero below.
        if (std::abs(ds[1 - axis]) > 1e-3f || std::abs(dt[1 - texAxis]) > 1e-4f || std::abs(dt[texAxis]) < 1e-4f)
            return false;
        float t0 = quad[size_t(a)].uv[texAxis] * float(textureSize[texAxis]), t1 = t0 + dt[texAxis];
        float pixelsPerTexel = std::abs(ds[axis] / dt[texAxis]);
        // Many times the page's rounding (a few hundred-thousandths of a texel) and
        // this estimate's own (a ten-thousandth of a pixel).
        float margin = 0.002f + 2e-4f * pixelsPerTexel;
        // Walks the texel borders along the edge and finds where each falls on screen. The half
        // pixel is taken off so that a whole number means a pixel centre. With 16 texels over 64
        // pixels from x = 10, border 1 lies at 14 and gives 13.5, far from a centre; from x = 10.5
        // it gives 14 and the quad is refused.
        for (float k = std::ceil(std::min(t0, t1)); k <= std::max(t0, t1); ++k) {
            float x = screen[a][axis] + (k - t0) / dt[texAxis] * ds[axis] - 0.5f;
            if (std::abs(x - std::round(x)) < margin) return false;
        }
        return true;
    };
    return edgeIsSafe(0, 1) && edgeIsSafe(1, 2);
}

}  // namespace

void RenderSystem::MoveOntoPage(const Mat4& viewProjection, glm::ivec4 viewport) {
    // After sorting, which the items' own textures decided: the order stays as it was,
    // and neighbours whose textures now share the page merge into one draw.
    for (detail::DrawItem& it : list_.items) {
        if (it.isMesh) continue;
        // A view into the shared vertex list: the coordinates rewritten here are the ones
        // DrawVertexRun copies later.
        std::span<DynamicVertex> vertices(list_.vertices.data() + it.firstVertex, it.vertexCount);
        if (it.texture == 0) {
            // The built-in white: any texture coordinate reads white, so does the page's white block.
            std::optional<Vec2> white = page_.WhiteUv();
            if (!white) continue;
            for (DynamicVertex& v : vertices) v.uv = *white;
            it.texture = page_.texture();
        } else {
            SpritePage* page = &page_;
            const SpritePage::Place* place = page->Find(it.texture);
            // The second page is tried only for textures the first does not hold, and only when
            // the quad passes the sampling test. The page pointer changes together with the
            // lookup, so the texture set below belongs to the place found.
            if (!place && SamplesAlikeFromAPage(vertices, TextureSize(it.texture), viewProjection, viewport))
                place = (page = &pixelPage_)->Find(it.texture);
            if (!place) continue;
            bool inside = std::all_of(vertices.begin(), vertices.end(), [](const DynamicVertex& v) {
                return v.uv.x >= 0 && v.uv.y >= 0 && v.uv.x <= 1 && v.uv.y <= 1;
            });
            if (!inside) continue;  // repeats across its texture: only its own wraps so
            // Maps 0..1 of the texture onto its place on the page: with offset 0.25 and scale 0.5,
            // a coordinate of 1 becomes 0.75.
            for (DynamicVertex& v : vertices) v.uv = place->offset + v.uv * place->scale;
            it.texture = page->texture();
        }
        // The key must follow the new texture, or FlushItems would still split the run by the old
        // one.
        it.key = detail::DynamicKey(it.texture, it.blend);
    }
    // Once per camera flush, after the lookups and before the batches that sample the pages are
    // issued.
    page_.Upload();
    pixelPage_.Upload();
}

// Tries to turn a run of different meshes into one merged mesh. If Merge returns null, or the run
// holds just one mesh, it draws instanced, mesh by mesh.
void RenderSystem::DrawMeshRun(std::span<const uint32_t> run) {
    const auto& items = list_.items;
    const detail::DrawItem& head = items[run.front()];
    bool oneMesh = std::all_of(run.begin(), run.end(), [&](uint32_t k) { return items[k].mesh == head.mesh; });
    if (!oneMesh) {
        if (const Mesh* merged = merger_.Merge(items, run)) {
            // The merged mesh gets one default instance. The items' own instances are not passed
            // to the draw, so their placement has to be in the merged vertices already.
            const MeshInstance identity;
            MeshBatch batch;
            batch.mesh = merged;
            batch.material = head.material;
            batch.instances = std::span<const MeshInstance>(&identity, 1);
            DrawMeshBatch(batch, int(run.size()));
            return;
        }
    }
    // One instanced draw per mesh: like meshes are neighbours in the run.
    for (size_t i = 0; i < run.size();) {
        const detail::DrawItem& first = items[run[i]];
        instances_.clear();
        size_t j = i;
        for (; j < run.size() && items[run[j]].mesh == first.mesh; ++j) instances_.push_back(items[run[j]].instance);
        MeshBatch batch;
        batch.mesh = first.mesh;
        batch.material = first.material;
        batch.instances = instances_;
        DrawMeshBatch(batch, int(instances_.size()));
        i = j;
    }
}

void RenderSystem::DrawVertexRun(std::span<const uint32_t> run) {
    const auto& items = list_.items;
    const detail::DrawItem& head = items[run.front()];
    batchVertices_.clear();
    batchIndices_.clear();
    for (uint32_t k : run) {
        const detail::DrawItem& it = items[k];
        // An item's indices count from its own first vertex, so they are shifted by what is
        // already in the batch: a second quad after four vertices turns 0, 1, 2 into 4, 5, 6.
        uint32_t base = uint32_t(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), list_.vertices.begin() + it.firstVertex,
                              list_.vertices.begin() + it.firstVertex + it.vertexCount);
        for (uint32_t n = 0; n < it.indexCount; ++n) batchIndices_.push_back(base + list_.indices[it.firstIndex + n]);
    }
    if (batchIndices_.empty()) return;
    VertexBatch batch;
    batch.vertices = batchVertices_;
    batch.indices = batchIndices_;
    batch.texture = head.texture;
    batch.blend = head.blend;
    batch.depthTest = head.depthTest;
    DrawVertexBatch(batch);
}

// The count of meshes is passed in because a merged batch has one instance but stands for several
// objects: merging 5 objects of 100 triangles adds 5 to meshInstances and 500 * 1 to triangles.
void RenderSystem::DrawMeshBatch(const MeshBatch& batch, int meshes) {
    ++stats_.drawCalls;
    ++stats_.meshDraws;
    stats_.meshInstances += meshes;
    stats_.triangles += batch.mesh->triangleCount() * int(batch.instances.size());
    if (recording_) record_.DrawMeshes(batch);
    else backend_->DrawMeshes(batch);
}

void RenderSystem::DrawVertexBatch(const VertexBatch& batch) {
    ++stats_.drawCalls;
    ++stats_.vertexDraws;
    stats_.triangles += int(batch.indices.size() / 3);
    if (recording_) record_.DrawVertices(batch);
    else backend_->DrawVertices(batch);
}

void RenderSystem::BeginPass(const PassInfo& pass) {
    if (recording_) record_.BeginPass(pass);
    else backend_->BeginPass(pass);
}

// Compares this frame's record with the last one, asks the backend to limit drawing to the changed
// rectangle and replays the record. When nothing has to be drawn, the replay is skipped
// altogether.
void RenderSystem::DrawRecordedFrame() {
    recording_ = false;
    glm::ivec2 size = record_.screen;
    glm::ivec4 whole(0, 0, size.x, size.y);
    // Without an earlier record to compare with, the whole screen counts as changed.
    detail::FrameDamageResult found =
        hasLastRecord_ ? detail::FrameDamage(lastRecord_, record_) : detail::FrameDamageResult{whole, detail::DamageReason::Resized};
    glm::ivec4 damage = found.rect;
    stats_.damageReason = found.reason;
    float screenArea = float(std::max(size.x, 1)) * float(std::max(size.y, 1));
    bool large = float(damage.z) * float(damage.w) > kDirectShare * screenArea;
    glm::ivec4 drawn = whole;
    // Large changes twice running: straight to the window. Copying the kept picture
    // there costs a software driver about what drawing a quarter of the screen does.
    if (!(large && lastWasLarge_)) drawn = backend_->RedrawOnly(damage);
    // A single large change still goes through RedrawOnly; only the second in a row is drawn
    // directly.
    lastWasLarge_ = large;
    bool any = drawn.z > 0 && drawn.w > 0;
    stats_.redrawnShare = any ? float(drawn.z) * float(drawn.w) / screenArea : 0;
    if (any) record_.Replay(*backend_);
    if (damageCheck_ && drawn != whole) CheckDamagedFrame(drawn);
    // Swapping instead of copying lets both records keep their buffers; the old one, now in
    // record_, is cleared by the next Render.
    std::swap(record_, lastRecord_);
    hasLastRecord_ = true;
}

// Reads back the partly redrawn picture, draws the same record over the whole screen and compares
// the two. It ends on the full redraw, so that is the picture left in the backend.
void RenderSystem::CheckDamagedFrame(glm::ivec4 drawn) {
    ScreenImage partly, fully;
    bool ok = backend_->ReadPixels(0, partly);
    glm::ivec2 size = record_.screen;
    backend_->RedrawOnly({0, 0, size.x, size.y});
    record_.Replay(*backend_);
    // The read stands before ok, so it takes place even if the first one failed.
    ok = backend_->ReadPixels(0, fully) && ok;
    if (ok && partly.rgb == fully.rgb) return;
    ++damageMismatches_;
    LogWarning("render: a frame redrawn over ({}, {}, {} x {}) differs from its whole redraw", drawn.x, drawn.y, drawn.z,
               drawn.w);
}

void RenderSystem::DrawScreenQuads() {
    std::span<const ScreenQuad> quads = detail::QueuedScreenQuads();
    stats_.screenQuads = int(quads.size());
    if (quads.empty()) return;
    glm::ivec2 size = backend_->DrawableSize();
    float sw = float(std::max(Screen::width(), 1)), sh = float(std::max(Screen::height(), 1));
    // Quads are placed in Screen units, while the viewport and clip rectangles are in drawable
    // pixels. The projection converts the corners; this factor is for the clips.
    Vec2 scale(size.x / sw, size.y / sh);
    PassInfo pass;
    pass.viewport = {0, 0, size.x, size.y};
    pass.viewProjection = glm::ortho(0.0f, sw, 0.0f, sh, -1.0f, 1.0f);
    BeginPass(pass);
    for (size_t i = 0; i < quads.size();) {
        const ScreenQuad& head = quads[i];
        batchVertices_.clear();
        batchIndices_.clear();
        size_t j = i;
        // Joins only neighbours with the same texture and clip, so the quads keep their queued
        // order and later ones stay on top.
        for (; j < quads.size() && quads[j].texture == head.texture && quads[j].clip == head.clip; ++j) {
            const ScreenQuad& q = quads[j];
            uint32_t base = uint32_t(batchVertices_.size());
            for (int k = 0; k < 4; ++k) batchVertices_.push_back({Vec3(q.corner[k], 0), q.color, q.uv[k]});
            for (uint32_t d : {0u, 1u, 2u, 0u, 2u, 3u}) batchIndices_.push_back(base + d);
        }
        VertexBatch batch;
        batch.vertices = batchVertices_;
        batch.indices = batchIndices_;
        batch.texture = head.texture;
        batch.blend = BlendMode::Alpha;
        batch.depthTest = false;
        // On an 800 unit wide screen with 1600 pixels, a clip at x = 100 becomes 200. A clip with
        // negative width is passed on unscaled.
        batch.clip = head.clip.z < 0 ? head.clip
                                     : Vec4(head.clip.x * scale.x, head.clip.y * scale.y, head.clip.z * scale.x, head.clip.w * scale.y);
        DrawVertexBatch(batch);
        i = j;
    }
    detail::ClearScreenQuads();
}

// Works in two steps: it first updates the flags and notes the changes for the whole list, then
// calls the handlers. A handler that alters the registry therefore cannot disturb the walk over
// it.
void RenderSystem::SendVisibilityNotices(const std::vector<char>& seen) {
    auto& renderers = detail::Registry().renderers;
    std::vector<VisibilityChange>& changes = visibilityChanges_;
    changes.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        bool now = seen[i] != 0;
        if (now) ++stats_.visibleRenderers;
        // Only a change is reported, so an object that stays in view gets no notice each frame.
        if (now == renderers[i]->isVisible()) continue;
        renderers[i]->SetVisibleFlag(now);
        changes.push_back({Ref<SceneObject>(&renderers[i]->sceneObject()), now});
    }
    // Handlers may destroy or disable things: walk handles, not pointers.
    std::vector<Ref<Component>>& targets = noticeTargets_;
    for (const VisibilityChange& c : changes) {
        SceneObject* o = c.object.Get();
        if (!o) continue;
        // The components are copied to handles first, as a handler may add or remove components on
        // the same object during the loop.
        targets.clear();
        for (auto& comp : o->components())
            if (comp->IsAlive()) targets.emplace_back(comp.get());
        for (auto& t : targets)
            if (Component* comp = t.Get()) {
                if (c.visible) comp->OnBecameVisible();
                else comp->OnBecameInvisible();
            }
    }
}

// Draws waiting camera captures into their own textures; EndFrame reads the pixels. Other captures
// are passed over, as they need no extra drawing.
void RenderSystem::DrawCameraCaptures() {
    for (size_t i = 0; i < captures_.size();) {
        Capture& c = captures_[i];
        if (!c.ofCamera) {
            ++i;
        } else if (Camera* camera = c.camera.Get()) {
            // Screen and texture have one size, so the camera sees what it sees on screen.
            c.texture->Resize(Screen::width(), Screen::height());
            DrawCamera(*camera, c.texture.get(), seen_);
            // Tells EndFrame that the texture now holds a picture; a capture without this mark
            // waits another frame.
            c.drawn = true;
            ++i;
        } else {
            Log::Warning("screenshot: the camera is gone");
            if (c.image) c.image->failed = true;
            // The next capture moves into this slot, so the index stays where it is.
            captures_.erase(captures_.begin() + std::ptrdiff_t(i));
        }
    }
}

void RenderSystem::RequestCameraCapture(Camera& camera, std::shared_ptr<ScreenImage> image) {
    Capture c;
    c.image = std::move(image);
    c.texture = MakeRenderTexture(Screen::width(), Screen::height());
    c.ofCamera = true;
    // Held as a handle, because the camera may be destroyed before the next Render gets to it.
    c.camera = Ref<Camera>(&camera);
    captures_.push_back(std::move(c));
}

void RenderSystem::RequestCapture(std::string path, std::shared_ptr<ScreenImage> image, RenderTextureRef texture) {
    captures_.push_back({std::move(path), std::move(image), std::move(texture)});
}

// Serves the captures and then presents. Reading comes before Present, while the frame just drawn
// is still there to be read. If Render has not run since the last call, captures stay queued and
// nothing is presented.
void RenderSystem::EndFrame() {
    if (!captures_.empty() && drewFrame_) {
        if (!backend_->HasPicture()) Log::Warning("screenshot needs a renderer");
        ScreenImage picture;
        size_t kept = 0;
        for (Capture& c : captures_) {
            if (c.ofCamera && !c.drawn) {
                // Asked for after Render: served at the end of the next frame.
                if (&captures_[kept] != &c) captures_[kept] = std::move(c);
                // Captures still waiting are packed at the front of the list, and the resize after
                // the loop drops those that were served.
                ++kept;
                continue;
            }
            bool ok = backend_->HasPicture() && backend_->ReadPixels(c.texture ? c.texture->texture() : 0, picture);
            if (c.image) {
                if (ok) {
                    *c.image = picture;
                    // Set after the pixels have been copied, so an image marked ready is complete.
                    c.image->ready = true;
                } else {
                    c.image->failed = true;
                }
            }
            if (ok && !c.path.empty()) picture.WritePng(c.path);
        }
        captures_.resize(kept);
    }
    if (drewFrame_) backend_->Present();
    drewFrame_ = false;
}

}  // namespace engine
