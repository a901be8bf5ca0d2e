#pragma once
// The UI kit: widgets in one rounded style, coloured by a per-game palette. A scene
// holds the palette in a kit::Kit and builds each widget from a definition whose
// fields default to the common case, getting back the parts it keeps:
//
//   kit::Kit ui{palette};
//   auto restart = ui.Button(gameOver, {.name = "RestartButton", .label = "RESTART",
//                                       .size = {260, 120}, .position = {0, -190},
//                                       .onClick = {manager, "RestartGame"}});
//   auto sound = ui.IconButton(panel, {.name = "SoundUI", .icon = Icon::SoundOn,
//                                      .onClick = {manager, "Sound"}});  // sound.icon: the glyph
//   Text* score = ui.Text(header, {.name = "Score", .text = "0", .fontSize = 150, .bold = true});
//
// Widgets are plain scene objects (found by name and path like any other) with a rect
// transform placed at `anchor` of the parent (anchors and pivot there) and offset by
// `position`, canvas units. Fields of a definition are listed in one order, which
// designated initialisers keep: name, content, look, size, position, anchor, handler.
// Shapes and icons are drawn in code into the shared atlas, so a whole screen of kit
// widgets and text batches together.
#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Palette.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/ScoreCounter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Toggle;

namespace kit {

// A screen canvas over everything.
Canvas* CreateScreenCanvas(std::string name, int sortingOrder = 0);

// ---- definitions --------------------------------------------------------------------

// A colour a definition may leave unset, for the palette's: `.color = palette.accent`,
// `.color = {1, 1, 1, 0.4f}` or nothing.
class OptionalColor {
public:
    OptionalColor() = default;
    OptionalColor(Color c) : value_(c), set_(true) {}
    OptionalColor(float r, float g, float b, float a = 1) : OptionalColor(Color{r, g, b, a}) {}
    Color value_or(Color fallback) const { return set_ ? value_ : fallback; }

private:
    Color value_{0};
    bool set_ = false;
};

// Where a widget goes: under a transform, an object, a component's object or another
// widget's object.
class Parent {
public:
    Parent(Transform* transform) : transform_(transform) {}
    Parent(Transform& transform) : transform_(&transform) {}
    Parent(SceneObject* object);
    Parent(const Component* component);
    template <class Widget>
        requires requires(const Widget& w) {
            { w.object } -> std::convertible_to<SceneObject*>;
        }
    Parent(const Widget& widget) : Parent(widget.object) {}
    Transform* transform() const { return transform_; }

private:
    Transform* transform_;
};

// What a click runs, under the name scripts and tests click it by. Usually a method
// of a component, by name: `{manager, "RestartGame"}` (a method taking no argument,
// found in the component's method table; see UiEvent::AddMethod). Where no such
// method fits, a named call: `{"SwitchFormat", panel, [panel] { ... }}`, dropped once
// its owner is destroyed.
class Handler {
public:
    Handler() = default;
    Handler(Component* target, std::string method) : name_(std::move(method)), target_(target), byMethod_(true) {}
    Handler(std::string name, std::function<void()> call) : name_(std::move(name)), call_(std::move(call)) {}
    Handler(std::string name, Object* owner, std::function<void()> call)
        : name_(std::move(name)), owner_(owner), call_(std::move(call)) {}

    // Adds itself to the event; nothing when empty.
    void AddTo(UiEvent<>& event) const;

private:
    std::string name_;
    Component* target_ = nullptr;
    Object* owner_ = nullptr;
    std::function<void()> call_;
    bool byMethod_ = false;
};

struct TextDef {
    std::string name = "Text";
    std::string text;
    // Unset: the palette's text colour.
    OptionalColor color;
    // Em height, canvas units.
    float fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Break lines at the box's width.
    bool wrap = true;
    // Shrink to fit the box, from maxSize (unset: fontSize) down to minSize.
    bool bestFit = false;
    int minSize = 10;
    std::optional<int> maxSize;
    // 1 = the font's line height.
    float lineSpacing = 1;
    TextEffect effect = TextEffect::None;
    // Unset: the palette's shadow colour.
    OptionalColor effectColor;
    // Offset of the shadow, or thickness of the outline, canvas units.
    Vec2 effectDistance{2, -2};
    // Texts let the pointer through unless asked.
    bool raycastTarget = false;
    // The text's box; a zero width is 900, a zero height one line of fontSize.
    Vec2 size{0, 0};
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
};

// A big bold title with a soft shadow, best fitted in its box.
struct TitleDef {
    std::string name = "Title";
    std::string text;
    // Unset: the palette's text colour.
    OptionalColor color;
    // The largest size it is shown at (it shrinks to fit, down to 48).
    int maxSize = 140;
    bool wrap = true;
    Vec2 size{980, 260};
    Vec2 position{0, -260};
    Vec2 anchor{0.5f, 1};
};

enum class ButtonStyle {
    Primary,    // the palette's primary face, onPrimary label
    Secondary,  // the palette's secondary face, onSecondary label
};

// A rounded button with a bold label (child "Label") and a press animation.
struct ButtonDef {
    std::string name = "Button";
    std::string label;
    ButtonStyle style = ButtonStyle::Primary;
    // Unset: the style's colours.
    OptionalColor faceColor;
    OptionalColor labelColor;
    Vec2 size{520, 150};
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
    Handler onClick;
};

// A round button with a glyph (child "Icon") and a press animation.
struct IconButtonDef {
    std::string name = "IconButton";
    // A drawn icon, or art of the scene's own (sprite wins); neither: a plain disc.
    std::optional<Icon> icon;
    SpriteRef sprite;
    // Unset: the palette's secondary face, onSecondary glyph.
    OptionalColor faceColor;
    OptionalColor iconColor;
    // Diameter, canvas units.
    float size = 140;
    // The glyph's side; unset: 0.62 of the diameter.
    std::optional<float> iconSize;
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
    Handler onClick;
};

// A rounded panel with a CanvasGroup (for fades).
struct PanelDef {
    std::string name = "Panel";
    // Unset: the palette's panel colour.
    OptionalColor color;
    // Corner radius, canvas units; unset: the palette's.
    std::optional<float> cornerRadius;
    // Panels take the pointer (and hide what lies below) unless asked.
    bool raycastTarget = true;
    Vec2 size{800, 600};
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
};

// An image: a sprite, or a plain colour when it has none.
struct ImageDef {
    std::string name = "Image";
    SpriteRef sprite;
    Color color = Colors::White;
    ImageType type = ImageType::Simple;
    // For a filled image: how and how much of it is shown.
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    // Images are decoration unless asked.
    bool raycastTarget = false;
    // Covers the whole parent (size, position and anchor are then unused).
    bool stretch = false;
    Vec2 size{100, 100};
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
};

// A bold outlined number that pops when it changes (the score in a game's header).
struct ScoreCounterDef {
    std::string name = "Score";
    // Unset: the palette's text colour.
    OptionalColor color;
    float fontSize = 140;
    Vec2 position{0, -160};
    Vec2 anchor{0.5f, 1};
};

// A switch: a rounded box (child "Box") with a check ("Box/Check") and a label.
struct ToggleDef {
    std::string name = "Toggle";
    std::string label;
    bool isOn = true;
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
};

// A clipped scroll view; its content ("Viewport/Content") is sized by the caller.
struct ScrollViewDef {
    std::string name = "ScrollView";
    bool horizontal = false;
    // Unset: a shade darker than the palette's panel.
    OptionalColor color;
    Vec2 size{900, 600};
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
};

// ---- what the builder hands back ----------------------------------------------------

struct ButtonWidget {
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    engine::Text* label = nullptr;
    SceneObject* object = nullptr;
};
struct IconButtonWidget {
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    // Null for a plain disc.
    engine::Image* icon = nullptr;
    SceneObject* object = nullptr;
};
struct PanelWidget {
    engine::Image* image = nullptr;
    CanvasGroup* group = nullptr;
    SceneObject* object = nullptr;
};
struct ToggleWidget {
    engine::Toggle* toggle = nullptr;
    engine::Image* box = nullptr;
    engine::Image* check = nullptr;
    engine::Text* label = nullptr;
    SceneObject* object = nullptr;
};
struct ScrollViewWidget {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    engine::Image* background = nullptr;
    SceneObject* object = nullptr;
};

// ---- the builder --------------------------------------------------------------------

// Builds widgets in one palette; cheap to copy.
class Kit {
public:
    explicit Kit(Palette palette = {}) : palette_(palette) {}
    const Palette& palette() const { return palette_; }

    engine::Text* Text(Parent parent, const TextDef& def) const;
    engine::Text* Title(Parent parent, const TitleDef& def) const;
    ButtonWidget Button(Parent parent, const ButtonDef& def) const;
    IconButtonWidget IconButton(Parent parent, const IconButtonDef& def) const;
    PanelWidget Panel(Parent parent, const PanelDef& def) const;
    engine::Image* Image(Parent parent, const ImageDef& def) const;
    engine::ScoreCounter* ScoreCounter(Parent parent, const ScoreCounterDef& def) const;
    ToggleWidget Toggle(Parent parent, const ToggleDef& def) const;
    ScrollViewWidget ScrollView(Parent parent, const ScrollViewDef& def) const;

private:
    Palette palette_;
};

}  // namespace kit

}  // namespace engine
