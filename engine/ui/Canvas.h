#pragma once
// A canvas: the root of a UI hierarchy. A screen canvas lies over everything the
// cameras draw and lays out against a reference resolution (1080 x 1920) scaled to
// the screen; a world canvas is placed by its Transform in the world. Canvases draw
// in sorting order (higher on top); a canvas nested in another draws as part of its
// parent unless it overrides the sorting.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws on top and takes the pointer first.
    int sortingOrder = 0;
    // A nested canvas sorts by its own sortingOrder among the root canvases.
    bool overrideSorting = false;
    // The screen size the layout is made for, pixels.
    Vec2 referenceResolution{1080, 1920};
    // 0 scales by the width ratio, 1 by the height ratio, between: a blend (in log
    // space) of the two. 0.5 keeps portrait layouts readable in any window.
    float matchWidthOrHeight = 0.5f;
    // Pointer events reach this canvas's widgets (false: they are looked through).
    bool receivesPointer = true;

    // Screen pixels per canvas unit (screen canvases).
    float scaleFactor() const;
    // The outermost enabled canvas above (or this one).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Fits a root screen canvas to the screen; the UI runs it each frame.
    void FitToScreen();
    // Order of creation among canvases, to keep equal sorting orders stable.
    uint64_t sequence() const { return sequence_; }

private:
    uint64_t sequence_ = 0;
};

}  // namespace engine
