#pragma once
// The base of buttons and toggles: interactable or not (its own flag and the canvas
// groups above it), and a transition that shows its state on its target graphic:
// a colour tint (normal, highlighted, pressed, selected, disabled) or a sprite swap.
// Transitions run on real time, so menus react while the game is paused.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    Color normalColor = Colors::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    // Seconds to blend from one tint to the next.
    float fadeDuration = 0.1f;
};

// Sprites shown by a sprite swap; a missing one shows the image's own sprite.
struct SpriteState {
    SpriteRef highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic the transition acts on; a graphic on the same object when unset.
    Ref<Graphic> targetGraphic;

    // Its own flag and every canvas group above allow it.
    bool IsInteractable() const;
    // Makes it the event system's selected object.
    void Select();
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    bool isSelected() const { return selected_; }

    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    State CurrentState() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Graphic* Target() const;
    // Shows the current state (at once, or blending over fadeDuration).
    void ApplyState(bool instant);

private:
    bool pressed_ = false, hovered_ = false, selected_ = false;
};

}  // namespace engine
