#pragma once
// Fades and gates a whole UI subtree: alpha multiplies every descendant's colour;
// a group that is not interactable disables the buttons and toggles inside it (they
// still catch the pointer); one that does not block raycasts lets the pointer fall
// through its widgets to whatever lies below. Alpha is driven by tweens and clips
// through Colorable (its alpha channel).
#include "engine/core/Colorable.h"
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component, public Colorable {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    // Ignore the groups above this one.
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

    Color GetColor() const override { return {1, 1, 1, alpha_}; }
    void SetColor(Color c) override { SetAlpha(c.a); }

private:
    float alpha_ = 1;
};

// The combined state of the enabled groups on an object and its ancestors.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const SceneObject& object);

}  // namespace engine
