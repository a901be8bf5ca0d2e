/*
 * Builds UI widgets as small trees of scene objects. A Parent argument is reduced to a transform,
 * an object is created and placed under it, components are added and wired to each other, and raw
 * pointers to the parts go back to the caller. Colours left unset in a definition come from the
 * palette, the only state a Kit has. Larger widgets make their labels and glyphs through Text and
 * Image, so a changed default in TextDef or ImageDef reaches them too.
 */
#include "engine/ui/Kit.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine::kit {

namespace {

// One anchor value serves as both anchors and pivot: {0, 0.5f} puts the object's left middle on
// the parent's left middle, and position then shifts it from there.
SceneObject* MakeObject(Transform* parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) {
    SceneObject* o = CreateObject(std::move(name), parent);
    EnsureRectTransform(*o).Place(anchor, size, position);
    return o;
}

// Scales the colour channels but not alpha, so a translucent panel colour stays as translucent.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

Canvas* CreateScreenCanvas(std::string name, int sortingOrder) {
    SceneObject* o = CreateObject(std::move(name));
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

// ---- definitions --------------------------------------------------------------------

Parent::Parent(SceneObject* object) : transform_(object ? &object->transform() : nullptr) {}
// A null component gives a null transform instead of being dereferenced, as for a null object
// above.
Parent::Parent(const Component* component) : transform_(component ? &component->transform() : nullptr) {}

// A method handler is bound by name on its target; otherwise the stored call is added with its
// owner, which is null for the form without one. A default Handler has neither, so the event is
// left as it was.
void Handler::AddTo(UiEvent<>& event) const {
    if (byMethod_) {
        event.AddMethod(name_, target_);
    } else if (call_) {
        event.Add(name_, owner_, call_);
    }
}

// ---- the builder --------------------------------------------------------------------

engine::Text* Kit::Text(Parent parent, const TextDef& def) const {
    // Each axis falls back separately, and negative values count as unset: with fontSize 40 and no
    // size the box is 900 x 60.
    Vec2 size{def.size.x > 0 ? def.size.x : 900, def.size.y > 0 ? def.size.y : def.fontSize * 1.5f};
    SceneObject* o = MakeObject(parent.transform(), def.name, size, def.position, def.anchor);
    // The engine:: prefix is needed: inside Kit, plain Text, Image or Button names the builder
    // method, not the component.
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(def.text);
    t->color = def.color.value_or(palette_.text);
    t->fontSize = def.fontSize;
    t->fontStyle = def.bold ? FontStyle::Bold : FontStyle::Regular;
    t->alignment = def.alignment;
    t->wrap = def.wrap;
    t->bestFit = def.bestFit;
    t->minSize = def.minSize;
    // The upper limit is a whole number, so an unset one takes fontSize rounded to the nearest,
    // halves going up.
    t->maxSize = def.maxSize.value_or(int(std::lround(def.fontSize)));
    t->lineSpacing = def.lineSpacing;
    t->effect = def.effect;
    t->effectColor = def.effectColor.value_or(palette_.shadow);
    t->effectDistance = def.effectDistance;
    t->raycastTarget = def.raycastTarget;
    return t;
}

engine::Text* Kit::Title(Parent parent, const TitleDef& def) const {
    // maxSize is passed every time, so Text does not fall back to the fontSize of 120 and the
    // limit may exceed it, as the default 140 does. The shadow colour is left unset and comes from
    // the palette.
    return Text(parent, {.name = def.name,
                         .text = def.text,
                         .color = def.color,
                         .fontSize = 120,
                         .bold = true,
                         .wrap = def.wrap,
                         .bestFit = true,
                         .minSize = 48,
                         .maxSize = def.maxSize,
                         .effect = TextEffect::Shadow,
                         .effectDistance = {0, -8},
                         .size = def.size,
                         .position = def.position,
                         .anchor = def.anchor});
}

ButtonWidget Kit::Button(Parent parent, const ButtonDef& def) const {
    bool primary = def.style == ButtonStyle::Primary;
    SceneObject* o = MakeObject(parent.transform(), def.name, def.size, def.position, def.anchor);
    auto* face = o->AddComponent<engine::Image>();
    face->sprite = RoundedRectSprite(palette_.cornerRadius);
    face->type = ImageType::Sliced;
    face->color = def.faceColor.value_or(primary ? palette_.primary : palette_.secondary);
    auto* button = o->AddComponent<engine::Button>();
    // The button's colour transition sets this graphic's tint, which multiplies the face colour;
    // the label is a separate graphic and is not its target.
    button->targetGraphic = face;
    button->colors.pressedColor = {0.85f, 0.85f, 0.85f, 1};
    o->AddComponent<PressScale>();
    // The label best fits inside a margin, at most a little under half the height.
    engine::Text* label = Text(o, {.name = "Label",
                                   .text = def.label,
                                   .color = def.labelColor.value_or(primary ? palette_.onPrimary : palette_.onSecondary),
                                   .fontSize = def.size.y * 0.4f,
                                   .bold = true,
                                   .bestFit = true,
                                   .minSize = 20,
                                   .maxSize = int(def.size.y * 0.42f),
                                   .size = def.size - Vec2(40, 20)});
    // With no onClick in the definition this adds nothing, and the caller can still attach a call
    // through the returned button.
    def.onClick.AddTo(button->onClick);
    return {button, face, label, o};
}

IconButtonWidget Kit::IconButton(Parent parent, const IconButtonDef& def) const {
    // One number gives both sides, so the circle sprite is stretched over a square and stays
    // round.
    SceneObject* o = MakeObject(parent.transform(), def.name, Vec2(def.size), def.position, def.anchor);
    auto* face = o->AddComponent<engine::Image>();
    face->sprite = CircleSprite();
    face->color = def.faceColor.value_or(palette_.secondary);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    o->AddComponent<PressScale>();
    engine::Image* icon = nullptr;
    // A sprite wins over a drawn icon. The icon is dereferenced only when the sprite is empty, and
    // this condition then guarantees it is set. With neither, the returned icon stays null, so
    // callers must check it. The glyph lets the pointer through to the face, as ImageDef's
    // raycastTarget is false by default.
    if (def.sprite || def.icon) {
        icon = Image(o, {.name = "Icon",
                         .sprite = def.sprite ? def.sprite : IconSprite(*def.icon),
                         .color = def.iconColor.value_or(palette_.onSecondary),
                         .size = Vec2(def.iconSize.value_or(def.size * 0.62f))});
    }
    def.onClick.AddTo(button->onClick);
    return {button, face, icon, o};
}

PanelWidget Kit::Panel(Parent parent, const PanelDef& def) const {
    SceneObject* o = MakeObject(parent.transform(), def.name, def.size, def.position, def.anchor);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = RoundedRectSprite(def.cornerRadius.value_or(palette_.cornerRadius));
    image->type = ImageType::Sliced;
    image->color = def.color.value_or(palette_.panel);
    image->raycastTarget = def.raycastTarget;
    // The group's alpha multiplies into the graphics below it, so a fade of the panel takes its
    // children along.
    auto* group = o->AddComponent<CanvasGroup>();
    return {image, group, o};
}

engine::Image* Kit::Image(Parent parent, const ImageDef& def) const {
    SceneObject* o;
    // The stretched case skips MakeObject, which would give the object a fixed size and a single
    // anchor point.
    if (def.stretch) {
        o = CreateObject(def.name, parent.transform());
        EnsureRectTransform(*o).Stretch();
    } else {
        o = MakeObject(parent.transform(), def.name, def.size, def.position, def.anchor);
    }
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = def.sprite;
    image->color = def.color;
    image->type = def.type;
    // The definition has no fill origin or direction, so Image's defaults hold: origin 0,
    // clockwise. A radial fillAmount of 0.25 then sweeps from the bottom to the left and shows the
    // lower left quarter. For another start, set the fields on the returned image.
    image->fillMethod = def.fillMethod;
    image->fillAmount = def.fillAmount;
    image->raycastTarget = def.raycastTarget;
    return image;
}

engine::ScoreCounter* Kit::ScoreCounter(Parent parent, const ScoreCounterDef& def) const {
    engine::Text* t = Text(parent, {.name = def.name,
                                    .text = "0",
                                    .color = def.color,
                                    .fontSize = def.fontSize,
                                    .bold = true,
                                    .effect = TextEffect::Outline,
                                    .effectDistance = {3, 3},
                                    .size = {600, def.fontSize * 1.3f},
                                    .position = def.position,
                                    .anchor = def.anchor});
    // The counter sits on the text's own object and works on it through this pointer, so the two
    // share one name and path.
    auto* counter = t->sceneObject().AddComponent<engine::ScoreCounter>();
    counter->text = t;
    return counter;
}

// The row's own image is there for the pointer: Image::Populate appends nothing at zero alpha,
// while Graphic::Raycast looks at the rectangle alone.
ToggleWidget Kit::Toggle(Parent parent, const ToggleDef& def) const {
    SceneObject* o = MakeObject(parent.transform(), def.name, {520, 110}, def.position, def.anchor);
    // The whole row takes the pointer; the box shows the state.
    o->AddComponent<engine::Image>()->color = Colors::Clear;
    // Covers x from 10 to 100 in the 520 wide row, centred in its height of 110 with 10 free above
    // and below.
    SceneObject* box = MakeObject(&o->transform(), "Box", {90, 90}, {10, 0}, {0, 0.5f});
    auto* boxImage = box->AddComponent<engine::Image>();
    boxImage->sprite = RoundedRectSprite(24);
    boxImage->type = ImageType::Sliced;
    boxImage->color = palette_.secondary;
    engine::Image* check = Image(box, {.name = "Check",
                                       .sprite = RoundedRectSprite(16),
                                       .color = palette_.primary,
                                       .type = ImageType::Sliced,
                                       .size = {62, 62}});
    auto* toggle = o->AddComponent<engine::Toggle>();
    toggle->targetGraphic = boxImage;
    toggle->graphic = check;
    // Sets the starting state without running listeners, so building a screen does not count as
    // the user switching something.
    toggle->SetIsOnWithoutNotify(def.isOn);
    // Starts at x 120, 20 past the box, and its width of 400 ends exactly at the row's 520; a
    // wider box or row needs these numbers changed as well.
    engine::Text* label = Text(o, {.name = "Label",
                                   .text = def.label,
                                   .fontSize = 52,
                                   .alignment = TextAnchor::MiddleLeft,
                                   .size = {400, 100},
                                   .position = {120, 0},
                                   .anchor = {0, 0.5f}});
    return {toggle, boxImage, check, label, o};
}

ScrollViewWidget Kit::ScrollView(Parent parent, const ScrollViewDef& def) const {
    SceneObject* o = MakeObject(parent.transform(), def.name, def.size, def.position, def.anchor);
    auto* background = o->AddComponent<engine::Image>();
    background->sprite = RoundedRectSprite(palette_.cornerRadius);
    background->type = ImageType::Sliced;
    // Only the palette's colour is darkened; one given in the definition is used as it is.
    background->color = def.color.value_or(Darker(palette_.panel, 0.8f));
    SceneObject* view = CreateObject("Viewport", &o->transform());
    // The inset of 12 on each side leaves a 876 x 576 viewport in the default 900 x 600 view. The
    // mask goes on this child, not on the outer object, so the background's rounded edge stays
    // outside the clipping.
    EnsureRectTransform(*view).Stretch(12, 12, 12, 12);
    view->AddComponent<RectMask>();
    SceneObject* content = CreateObject("Content", &view->transform());
    RectTransform& crt = EnsureRectTransform(*content);
    // Content starts at the viewport's left (or top) edge and is sized by the caller.
    if (def.horizontal) {
        // The anchors span the viewport's height, so sizeDelta adds nothing in y; its x is a
        // starting width taken from the outer size, 24 more than the viewport's, until the caller
        // sets the real one.
        crt.anchorMin = {0, 0};
        crt.anchorMax = {0, 1};
        crt.pivot = {0, 0.5f};
        crt.sizeDelta = {def.size.x, 0};
    } else {
        // The same turned by a quarter: the anchors span the width along the top edge, and with
        // the pivot at the top a taller content grows downwards.
        crt.anchorMin = {0, 1};
        crt.anchorMax = {1, 1};
        crt.pivot = {0.5f, 1};
        crt.sizeDelta = {0, def.size.y};
    }
    // Zero puts the pivot right on the anchors chosen above, so scrolling begins at the first
    // item.
    crt.SetAnchoredPosition({0, 0});
    auto* scroll = o->AddComponent<ScrollRect>();
    scroll->content = &crt;
    scroll->viewport = &EnsureRectTransform(*view);
    // Exactly one axis scrolls, the one along which the content was left free to grow.
    scroll->horizontal = def.horizontal;
    scroll->vertical = !def.horizontal;
    return {scroll, &crt, background, o};
}

}  // namespace engine::kit
