#pragma once
// The UI kit: widgets in one rounded style, coloured by a per-game palette. Every
// helper makes plain scene objects (found by name and path like any other) with a
// rect transform placed at `anchor` of the parent (anchors and pivot there) and
// offset by `position`, canvas units. Shapes and icons are drawn in code into the
// shared atlas, so a whole screen of kit widgets and text batches together.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace engine {

class Button;
class Canvas;
class Image;
class ScrollRect;
class Toggle;

struct Palette {
    Color background = Rgb255(34, 40, 49);
    Color panel = Rgb255(57, 62, 70);
    Color primary = Rgb255(0, 173, 181);
    Color onPrimary = Colors::White;
    Color secondary = Rgb255(238, 238, 238);
    Color onSecondary = Rgb255(34, 40, 49);
    Color accent = Rgb255(255, 200, 87);
    Color text = Colors::White;
    Color shadow{0, 0, 0, 0.35f};
    // Corner radius of buttons and panels, canvas units.
    float cornerRadius = 36;
};

enum class Icon { SoundOn, SoundOff, Pause, Play, Back, Close };

// Shrinks its object while pressed and springs back on release (real time, so it
// works in a paused game). Added to kit buttons.
class PressScale final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerExitHandler {
public:
    // Scale while held, relative to the resting scale.
    float pressedScale = 0.92f;
    // Seconds to reach the pressed scale or come back.
    float duration = 0.08f;

    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override { pressed_ = false; }
    void OnPointerExit(PointerEventData& e) override { pressed_ = false; }
    void OnDisable() override;

private:
    Vec3 restScale_{1};
    float amount_ = 0;  // 0 resting .. 1 fully pressed
    bool pressed_ = false;
};

// A number on a text that pops (grows and settles) when it changes.
class ScoreCounter final : public Component {
public:
    Ref<Text> text;
    // Extra scale at the start of a pop, and its length in seconds.
    float popScale = 0.2f;
    float popDuration = 0.2f;

    int value() const { return value_; }
    // Shows the value (without allocating); pops when it changed.
    void SetValue(int value);
    void LateUpdate() override;

private:
    int value_ = 0;
    float popLeft_ = 0;
};

namespace kit {

// A sliced white rounded rectangle (radius in sprite pixels = canvas units at 1:1).
SpriteRef RoundedRectSprite(float radius = 36);
SpriteRef CircleSprite();
SpriteRef IconSprite(Icon icon);

// A screen canvas over everything.
Canvas* CreateScreenCanvas(std::string name, int sortingOrder = 0);
// A rounded panel in the palette's panel colour with a CanvasGroup (for fades).
Image* CreatePanel(Transform* parent, std::string name, const Palette& palette, Vec2 size, Vec2 position = {0, 0},
                   Vec2 anchor = {0.5f, 0.5f});
// A text (no pointer catching).
Text* CreateText(Transform* parent, std::string name, std::string_view text, Color color, float fontSize, Vec2 size,
                 Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f}, TextAnchor alignment = TextAnchor::MiddleCenter);
// A big bold title with a soft shadow.
Text* CreateTitle(Transform* parent, std::string name, std::string_view text, const Palette& palette,
                  Vec2 position = {0, -260}, Vec2 anchor = {0.5f, 1});
// A rounded button with a label (child "Label") and a press animation.
Button* CreateButton(Transform* parent, std::string name, std::string_view label, const Palette& palette,
                     Vec2 size = {520, 150}, Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f});
// A round button with an icon (child "Icon").
Button* CreateIconButton(Transform* parent, std::string name, Icon icon, const Palette& palette, float size = 140,
                         Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f});
// A bold number that pops when it changes (the score in a game's header).
ScoreCounter* CreateScoreCounter(Transform* parent, std::string name, const Palette& palette, float fontSize = 140,
                                 Vec2 position = {0, -160}, Vec2 anchor = {0.5f, 1});
// A switch: a rounded box with a check (child "Check") and a label.
Toggle* CreateToggle(Transform* parent, std::string name, std::string_view label, const Palette& palette,
                     Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f});
// A clipped scroll view; its content ("Viewport/Content") is sized by the caller.
ScrollRect* CreateScrollView(Transform* parent, std::string name, const Palette& palette, Vec2 size,
                             bool horizontal, Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f});

}  // namespace kit

}  // namespace engine
