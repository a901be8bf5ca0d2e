#pragma once
// The render system: the Render hook of the frame. Each frame it tests every
// renderer's world bounds against every camera's view (headless too) and tells the
// objects whose visibility changed; draws the cameras (those with target textures
// first, into them), each group in depth order, sorted and batched (opaque things by
// material state and mesh, instanced, small meshes of one state merged into one;
// transparent things back to front, merged per texture, small sprites' textures
// sharing one page, and gathered into runs where they do not overlap on screen);
// draws the UI's screen quads; and, in EndFrame, takes any capture asked
// for (of the screen or a render texture) and presents. Particle systems advance in Animate.
// On a backend that keeps its picture (GL), a frame is recorded first, compared with
// the last one, and drawn over only the part of the screen that differs.
//
//   rt.AddSystem(std::make_unique<engine::RenderSystem>());              // headless
//   rt.AddSystem(std::make_unique<engine::RenderSystem>(MakeGlBackend(window)));
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawRuns.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/MeshMerger.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpritePage.h"

namespace engine {

class Camera;
class Component;
class SceneObject;
class Light;
class Renderer;
class ParticleSystem;

// What the last frame drew.
struct RenderStats {
    int drawCalls = 0;      // backend draw calls (both backends count the same)
    int meshDraws = 0;      // of which instanced mesh draws
    int meshInstances = 0;  // meshes drawn, over all mesh draws
    int vertexDraws = 0;    // of which dynamic geometry (sprites, lines, particles, UI)
    int triangles = 0;
    int cameras = 0;
    int screenQuads = 0;
    int visibleRenderers = 0;  // seen by at least one camera
    float redrawnShare = 1;    // of the screen's pixels, the share drawn again (0..1)
    // Why that share was drawn (windowed frames; None when nothing changed).
    detail::DamageReason damageReason = detail::DamageReason::Resized;
};

class RenderSystem final : public System {
public:
    // Without a backend: the null backend (draws nothing, counts everything).
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;

    std::string_view Name() const override { return "render"; }
    // After the UI's systems, which submit their quads in their own Render hook.
    int Order() const override { return 1000; }
    void BeginFrame() override;
    void Animate() override;
    void Render() override;
    void EndFrame() override;
    void SceneUnloading() override;

    // The system of the current runtime, or null.
    static RenderSystem* Current();
    RenderBackend& backend() { return *backend_; }
    // True when frames become pictures (screen capture works).
    bool HasPicture() const;
    const RenderStats& stats() const { return stats_; }

    // A check of redrawing only what changed: each frame drawn over part of the screen
    // is drawn again whole, and the two pictures compared. Slow; for tests.
    void SetDamageCheck(bool on) { damageCheck_ = on; }
    // Frames whose partly redrawn picture differed from the whole redraw, so far.
    int damageMismatches() const { return damageMismatches_; }

    // Capture requests, served in EndFrame: the screen's picture, or the texture's.
    void RequestCapture(std::string path, std::shared_ptr<ScreenImage> image, RenderTextureRef texture = nullptr);
    // The camera alone, drawn once more this frame into a texture at the screen's size
    // (asked for after this frame's Render: the next frame's picture).
    void RequestCameraCapture(Camera& camera, std::shared_ptr<ScreenImage> image);

private:
    // Draws into the target texture, or on the screen when it is null.
    void DrawCamera(Camera& camera, const RenderTexture* target, std::vector<char>& seen);
    // The camera's rectangle in pixels of a target of this size.
    static glm::ivec4 ViewportOf(const Camera& camera, glm::ivec2 size);
    // True when the camera's pass sets every pixel's colour and depth of a target of
    // this size before drawing, so nothing drawn before it can show.
    static bool CoversAllOfItsTarget(const Camera& camera, glm::ivec2 size);
    // viewport: the pass's, in pixels of its target.
    void FlushItems(const Mat4& viewProjection, glm::ivec4 viewport);
    void SortItems();
    // Moves sprites, particles and untextured ribbons onto the pages where they can.
    void MoveOntoPage(const Mat4& viewProjection, glm::ivec4 viewport);
    void DrawMeshRun(std::span<const uint32_t> run);
    void DrawVertexRun(std::span<const uint32_t> run);
    void DrawScreenQuads();
    void DrawCameraCaptures();
    void SendVisibilityNotices(const std::vector<char>& seen);
    void DrawVertexBatch(const VertexBatch& batch);
    // meshes: how many renderers' meshes the batch shows.
    void DrawMeshBatch(const MeshBatch& batch, int meshes);
    // To the backend, or to this frame's record when frames are redrawn by damage.
    void BeginPass(const PassInfo& pass);
    // Compares the recorded frame with the last one and draws it where it differs.
    void DrawRecordedFrame();
    void CheckDamagedFrame(glm::ivec4 drawn);

    std::unique_ptr<RenderBackend> backend_;
    RenderStats stats_;
    bool drewFrame_ = false;
    // Reused every frame, so that a steady frame allocates nothing.
    detail::DrawList list_;
    // Small world sprites' textures, copied so that neighbours in the drawing order
    // share one texture (4 MiB: a scene's painted sprites fit), and pixel art apart,
    // used where nearest sampling is sure to pick the same texels.
    SpritePage page_{1024, 256}, pixelPage_{512, 128, false};
    detail::MeshMerger merger_;
    detail::DrawRuns runs_;
    std::vector<uint32_t> order_;
    std::vector<MeshInstance> instances_;
    std::vector<DynamicVertex> batchVertices_;
    std::vector<uint32_t> batchIndices_;
    std::vector<Bounds> worldBounds_;
    std::vector<Camera*> cameras_;
    std::vector<char> seen_;  // per renderer: seen by some camera this frame
    // The objects whose visibility changed this frame and the components told, kept
    // between frames so the notices allocate nothing once these have grown.
    struct VisibilityChange {
        Ref<SceneObject> object;
        bool visible;
    };
    std::vector<VisibilityChange> visibilityChanges_;
    std::vector<Ref<Component>> noticeTargets_;
    struct Capture {
        std::string path;
        std::shared_ptr<ScreenImage> image;
        RenderTextureRef texture;  // null = the screen
        // A capture of one camera: drawn into texture for this capture alone.
        bool ofCamera = false;
        Ref<Camera> camera;
        bool drawn = false;  // this frame
    };
    std::vector<Capture> captures_;
    // Redrawing by damage: this frame's record and the last one's.
    bool recording_ = false;
    // Of the screen's area: a damaged rectangle above this share, twice running, is
    // drawn straight to the window, whole.
    static constexpr float kDirectShare = 0.25f;
    bool lastWasLarge_ = true;
    bool hasLastRecord_ = false;
    detail::FrameRecord record_, lastRecord_;
    bool damageCheck_ = false;
    int damageMismatches_ = 0;
};

namespace detail {
// Renderers, cameras, lights and particle systems register while enabled.
struct RenderRegistry {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particles;
    uint64_t nextSerial = 1;
};
RenderRegistry& Registry();
template <class T>
void Unregister(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == item) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            return;
        }
}
// The planes of a view-projection matrix's frustum, normals pointing inwards.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& viewProjection);
    bool Intersects(const Bounds& b) const;
};
}  // namespace detail

}  // namespace engine
