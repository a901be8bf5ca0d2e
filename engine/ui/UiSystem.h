#pragma once
// The UI's place in the frame. In the UI events step (after animation, so widgets are
// hit where they are drawn) it routes this frame's pointer through its event system
// (EventSystem.h); in Render, before the renderer draws, it lays out every canvas, turns
// every graphic into screen quads (canvases by sorting order, each in hierarchy
// order) and submits them once. Text, plain colours, UI sprites and white painted
// shapes share one atlas texture (AtlasMasks.h), other small painted sprites are
// copied into one sprite page (SpritePage.h) and
// quads are ordered into runs (QuadBatches.h), so a screen of widgets batches into a
// few draw calls. The walk of the tree (layout and the hit-test list) is kept while
// nothing it read has changed (WalkRecord.h), so the events step, every hit test and
// the drawing share it; a still UI also keeps its quads.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/ScreenQuads.h"
#include "engine/render/SpritePage.h"
#include "engine/ui/AtlasMasks.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/QuadBatches.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNodes.h"
#include "engine/ui/WalkRecord.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;
class TextureAtlas;

class UiSystem final : public System {
public:
    UiSystem();
    ~UiSystem() override;

    // The current runtime's UI, added when missing. Add it before the first frame
    // (the app does); canvases add it on demand.
    static UiSystem& Install();
    // The current runtime's UI, or null.
    static UiSystem* Get();

    std::string_view Name() const override { return "ui"; }
    // Before the renderer (whose Render draws the quads submitted so far).
    int Order() const override { return 900; }
    void RouteUiEvents() override;
    void Render() override;
    void SceneUnloading() override;

    EventSystem& events() { return events_; }

    // Lays out and builds this frame's quads without submitting them (benchmarks,
    // tests); Render does this and submits. The last build's quads are kept while
    // the walk, every graphic and every texture they come from stay the same.
    const std::vector<ScreenQuad>& BuildQuads();
    // The quads of the last build, in drawing order.
    const std::vector<ScreenQuad>& quads() const { return quads_; }
    // Draw calls the last build needs: runs of quads sharing texture and clip.
    int drawCalls() const { return drawCalls_; }
    static int CountDrawCalls(const std::vector<ScreenQuad>& quads);

    // One drawn graphic with the state the canvases and groups above give it.
    struct Item {
        Graphic* graphic;
        UiSpace space;
        Vec4 rect;  // its rect transform's rect()
        float alpha;
        Vec4 clip;
        bool interactable;
        bool raycast;  // its canvas takes the pointer and no group lets it through
    };
    // Lays out every canvas and lists its graphics, bottom first. The list is kept
    // while nothing the walk read has changed, so every hit test and the drawing of
    // a frame share one walk.
    const std::vector<Item>& Collect();
    // Walks of the UI tree so far: a call of Collect after which nothing changed adds none.
    uint64_t walkCount() const { return walkCount_; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

private:
    // The canvases drawn as roots, in drawing order, each fitted to the screen.
    void FindRoots();
    // parentRect: the parent's rect(), null at the root of the walk.
    void Walk(SceneObject& object, const Canvas& root, WalkState state, const Vec4* parentRect);
    // Turns every collected graphic into quads.
    void PopulateQuads(TextureAtlas& atlas);
    // Would a build now make the quads the last one made?
    bool LastBuildHolds() const;
    // Notes the textures the populated quads come from (before any remapping).
    void NoteSources();

    EventSystem events_;
    UiNodes nodes_;
    // 4 MiB: the launcher's icons and a panel's art fit together.
    AtlasMasks masks_;
    SpritePage page_{1024, 256};
    QuadBatches batches_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<RootWalk> roots_;
    std::vector<Item> items_;
    // What the walk behind items_ read: while it holds, Collect reuses items_.
    WalkRecord walked_;
    uint64_t walkCount_ = 0;
    std::vector<ScreenQuad> quads_;
    int drawCalls_ = 0;
    // A texture the last build's quads come from, and its version then.
    struct Source {
        TextureId texture;
        uint32_t version;
    };
    std::vector<Source> sources_;
    uint64_t builtAtWalk_ = 0;  // walkCount_ at the last build; 0 = none since the scene loaded
};

}  // namespace engine
