#include "engine/ui/Kit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/font/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine {

// ---- press animation and score counter ---------------------------------------------

void PressScale::Awake() { restScale_ = transform().localScale(); }

void PressScale::OnPointerDown(PointerEventData&) {
    auto* s = GetComponent<Selectable>();
    if (!s || s->IsInteractable()) pressed_ = true;
}

void PressScale::LateUpdate() {
    float target = pressed_ ? 1.0f : 0.0f;
    if (amount_ == target) return;
    float step = duration > 0 ? Time::UnscaledDeltaTime() / duration : 1;
    amount_ = Mathf::MoveTowards(amount_, target, step);
    // Ease out: quick at first, settling at the end.
    float eased = 1 - (1 - amount_) * (1 - amount_);
    transform().SetLocalScale(restScale_ * Mathf::LerpUnclamped(1, pressedScale, eased));
}

void PressScale::OnDisable() {
    pressed_ = false;
    if (amount_ != 0) transform().SetLocalScale(restScale_);
    amount_ = 0;
}

void ScoreCounter::SetValue(int v) {
    if (Text* t = text.Get()) t->SetText(v);
    if (v != value_) popLeft_ = popDuration;
    value_ = v;
}

void ScoreCounter::LateUpdate() {
    Text* t = text.Get();
    if (!t || popLeft_ <= 0) return;
    popLeft_ = std::max(0.0f, popLeft_ - Time::UnscaledDeltaTime());
    float k = popDuration > 0 ? popLeft_ / popDuration : 0;
    float s = 1 + popScale * k * k;
    t->transform().SetLocalScale({s, s, 1});
}

namespace kit {

namespace {

// ---- shapes drawn by signed distance (pixels; negative inside) ----------------------

float RoundBox(Vec2 p, Vec2 center, Vec2 half, float r) {
    Vec2 q = glm::abs(p - center) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    float h = Mathf::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - halfWidth;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * Mathf::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::length(b));
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

// A ring of radius r around c, limited to within `halfAngle` degrees of +X.
float Arc(Vec2 p, Vec2 c, float r, float halfWidth, float halfAngle) {
    Vec2 d = p - c;
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    if (std::fabs(angle) <= halfAngle) return std::fabs(glm::length(d) - r) - halfWidth;
    float a = halfAngle * Mathf::Deg2Rad;
    Vec2 end1 = c + r * Vec2(std::cos(a), std::sin(a)), end2 = c + r * Vec2(std::cos(a), -std::sin(a));
    return std::min(glm::length(p - end1), glm::length(p - end2)) - halfWidth;
}

// Renders a w x h white shape with anti-aliased edges into the shared atlas.
SpriteRef Rasterize(std::string name, int w, int h, Vec4 border, const std::function<float(Vec2)>& distance) {
    std::vector<uint8_t> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = distance({x + 0.5f, y + 0.5f});
            alpha[size_t(y) * w + x] = uint8_t(Mathf::Clamp01(0.5f - d) * 255 + 0.5f);
        }
    TextureAtlas& atlas = SharedAtlas();
    auto rect = atlas.AddAlpha(w, h, alpha.data(), w);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = atlas.texture();
    if (rect) sprite->rect = Vec4(*rect);
    sprite->border = border;
    return sprite;
}

float IconDistance(Icon icon, Vec2 p) {
    const std::vector<Vec2> speaker = {{14, 36}, {32, 36}, {52, 18}, {52, 78}, {32, 60}, {14, 60}};
    switch (icon) {
        case Icon::SoundOn:
            return std::min({Polygon(p, speaker), Arc(p, {52, 48}, 16, 3.5f, 50), Arc(p, {52, 48}, 30, 3.5f, 50)});
        case Icon::SoundOff:
            return std::min({Polygon(p, speaker), Segment(p, {62, 36}, {84, 60}, 4), Segment(p, {62, 60}, {84, 36}, 4)});
        case Icon::Pause:
            return std::min(RoundBox(p, {36, 48}, {9, 28}, 3), RoundBox(p, {60, 48}, {9, 28}, 3));
        case Icon::Play:
            return Polygon(p, {{30, 20}, {78, 48}, {30, 76}}) - 1;
        case Icon::Back:
            return std::min({Segment(p, {26, 48}, {48, 70}, 5), Segment(p, {26, 48}, {48, 26}, 5),
                             Segment(p, {26, 48}, {72, 48}, 5)});
        case Icon::Close:
            return std::min(Segment(p, {28, 28}, {68, 68}, 5), Segment(p, {28, 68}, {68, 28}, 5));
    }
    return 1;
}

SceneObject* MakeObject(Transform* parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) {
    SceneObject* o = CreateObject(std::move(name), parent);
    EnsureRectTransform(*o).Place(anchor, size, position);
    return o;
}

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

SpriteRef RoundedRectSprite(float radius) {
    static std::map<int, SpriteRef> cache;
    int r = std::max(2, int(std::lround(radius)));
    if (auto it = cache.find(r); it != cache.end()) return it->second;
    int size = 2 * r + 4;
    Vec2 half{size * 0.5f - 1};
    float b = float(r + 1);
    SpriteRef s = Rasterize("RoundedRect", size, size, {b, b, b, b},
                            [&](Vec2 p) { return RoundBox(p, Vec2(size * 0.5f), half, float(r)); });
    cache[r] = s;
    return s;
}

SpriteRef CircleSprite() {
    static SpriteRef s = Rasterize("Circle", 96, 96, {0, 0, 0, 0}, [](Vec2 p) { return glm::length(p - Vec2(48)) - 46; });
    return s;
}

SpriteRef IconSprite(Icon icon) {
    static std::map<Icon, SpriteRef> cache;
    if (auto it = cache.find(icon); it != cache.end()) return it->second;
    SpriteRef s = Rasterize("Icon", 96, 96, {0, 0, 0, 0}, [icon](Vec2 p) { return IconDistance(icon, p); });
    cache[icon] = s;
    return s;
}

Canvas* CreateScreenCanvas(std::string name, int sortingOrder) {
    SceneObject* o = CreateObject(std::move(name));
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

// ---- definitions --------------------------------------------------------------------

Parent::Parent(SceneObject* object) : transform_(object ? &object->transform() : nullptr) {}
Parent::Parent(const Component* component) : transform_(component ? &component->transform() : nullptr) {}

void Handler::AddTo(UiEvent<>& event) const {
    if (byMethod_) {
        event.AddMethod(name_, target_);
    } else if (call_) {
        event.Add(name_, owner_, call_);
    }
}

// ---- the builder --------------------------------------------------------------------

engine::Text* Kit::Text(Parent parent, const TextDef& def) const {
    Vec2 size = def.size.value_or(Vec2(900, def.fontSize * 1.5f));
    SceneObject* o = MakeObject(parent.transform(), def.name, size, def.position, def.anchor);
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(def.text);
    t->color = def.color.value_or(palette_.text);
    t->fontSize = def.fontSize;
    t->fontStyle = def.bold ? FontStyle::Bold : FontStyle::Regular;
    t->alignment = def.alignment;
    t->wrap = def.wrap;
    t->bestFit = def.bestFit;
    t->minSize = def.minSize;
    t->maxSize = def.maxSize.value_or(int(std::lround(def.fontSize)));
    t->lineSpacing = def.lineSpacing;
    t->effect = def.effect;
    t->effectColor = def.effectColor.value_or(palette_.shadow);
    t->effectDistance = def.effectDistance;
    t->raycastTarget = def.raycastTarget;
    return t;
}

engine::Text* Kit::Title(Parent parent, const TitleDef& def) const {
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
    def.onClick.AddTo(button->onClick);
    return {button, face, label, o};
}

IconButtonWidget Kit::IconButton(Parent parent, const IconButtonDef& def) const {
    SceneObject* o = MakeObject(parent.transform(), def.name, Vec2(def.size), def.position, def.anchor);
    auto* face = o->AddComponent<engine::Image>();
    face->sprite = CircleSprite();
    face->color = def.faceColor.value_or(palette_.secondary);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    o->AddComponent<PressScale>();
    engine::Image* icon = nullptr;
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
    auto* group = o->AddComponent<CanvasGroup>();
    return {image, group, o};
}

engine::Image* Kit::Image(Parent parent, const ImageDef& def) const {
    SceneObject* o;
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
                                    .size = Vec2(600, def.fontSize * 1.3f),
                                    .position = def.position,
                                    .anchor = def.anchor});
    auto* counter = t->sceneObject().AddComponent<engine::ScoreCounter>();
    counter->text = t;
    return counter;
}

ToggleWidget Kit::Toggle(Parent parent, const ToggleDef& def) const {
    SceneObject* o = MakeObject(parent.transform(), def.name, {520, 110}, def.position, def.anchor);
    // The whole row takes the pointer; the box shows the state.
    o->AddComponent<engine::Image>()->color = Colors::Clear;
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
    toggle->SetIsOnWithoutNotify(def.isOn);
    engine::Text* label = Text(o, {.name = "Label",
                                   .text = def.label,
                                   .fontSize = 52,
                                   .alignment = TextAnchor::MiddleLeft,
                                   .size = Vec2(400, 100),
                                   .position = {120, 0},
                                   .anchor = {0, 0.5f}});
    return {toggle, boxImage, check, label, o};
}

ScrollViewWidget Kit::ScrollView(Parent parent, const ScrollViewDef& def) const {
    SceneObject* o = MakeObject(parent.transform(), def.name, def.size, def.position, def.anchor);
    auto* background = o->AddComponent<engine::Image>();
    background->sprite = RoundedRectSprite(palette_.cornerRadius);
    background->type = ImageType::Sliced;
    background->color = def.color.value_or(Darker(palette_.panel, 0.8f));
    SceneObject* view = CreateObject("Viewport", &o->transform());
    EnsureRectTransform(*view).Stretch(12, 12, 12, 12);
    view->AddComponent<RectMask>();
    SceneObject* content = CreateObject("Content", &view->transform());
    RectTransform& crt = EnsureRectTransform(*content);
    // Content starts at the viewport's left (or top) edge and is sized by the caller.
    if (def.horizontal) {
        crt.anchorMin = {0, 0};
        crt.anchorMax = {0, 1};
        crt.pivot = {0, 0.5f};
        crt.sizeDelta = {def.size.x, 0};
    } else {
        crt.anchorMin = {0, 1};
        crt.anchorMax = {1, 1};
        crt.pivot = {0.5f, 1};
        crt.sizeDelta = {0, def.size.y};
    }
    crt.SetAnchoredPosition({0, 0});
    auto* scroll = o->AddComponent<ScrollRect>();
    scroll->content = &crt;
    scroll->viewport = &EnsureRectTransform(*view);
    scroll->horizontal = def.horizontal;
    scroll->vertical = !def.horizontal;
    return {scroll, &crt, background, o};
}

// ---- older calls --------------------------------------------------------------------

Image* CreatePanel(Transform* parent, std::string name, const Palette& palette, Vec2 size, Vec2 position, Vec2 anchor) {
    return Kit(palette).Panel(parent, {.name = std::move(name), .size = size, .position = position, .anchor = anchor}).image;
}

Text* CreateText(Transform* parent, std::string name, std::string_view text, Color color, float fontSize, Vec2 size,
                 Vec2 position, Vec2 anchor, TextAnchor alignment) {
    return Kit().Text(parent, {.name = std::move(name),
                               .text = std::string(text),
                               .color = color,
                               .fontSize = fontSize,
                               .alignment = alignment,
                               .maxSize = 40,
                               .size = size,
                               .position = position,
                               .anchor = anchor});
}

Text* CreateTitle(Transform* parent, std::string name, std::string_view text, const Palette& palette, Vec2 position,
                  Vec2 anchor) {
    return Kit(palette).Title(parent,
                              {.name = std::move(name), .text = std::string(text), .position = position, .anchor = anchor});
}

Button* CreateButton(Transform* parent, std::string name, std::string_view label, const Palette& palette, Vec2 size,
                     Vec2 position, Vec2 anchor) {
    return Kit(palette)
        .Button(parent, {.name = std::move(name), .label = std::string(label), .size = size, .position = position,
                         .anchor = anchor})
        .button;
}

Button* CreateIconButton(Transform* parent, std::string name, Icon icon, const Palette& palette, float size,
                         Vec2 position, Vec2 anchor) {
    return Kit(palette)
        .IconButton(parent, {.name = std::move(name), .icon = icon, .size = size, .position = position, .anchor = anchor})
        .button;
}

ScoreCounter* CreateScoreCounter(Transform* parent, std::string name, const Palette& palette, float fontSize,
                                 Vec2 position, Vec2 anchor) {
    return Kit(palette).ScoreCounter(
        parent, {.name = std::move(name), .fontSize = fontSize, .position = position, .anchor = anchor});
}

Toggle* CreateToggle(Transform* parent, std::string name, std::string_view label, const Palette& palette,
                     Vec2 position, Vec2 anchor) {
    return Kit(palette)
        .Toggle(parent, {.name = std::move(name), .label = std::string(label), .position = position, .anchor = anchor})
        .toggle;
}

ScrollRect* CreateScrollView(Transform* parent, std::string name, const Palette& palette, Vec2 size, bool horizontal,
                             Vec2 position, Vec2 anchor) {
    return Kit(palette)
        .ScrollView(parent, {.name = std::move(name), .horizontal = horizontal, .size = size, .position = position,
                             .anchor = anchor})
        .scroll;
}

}  // namespace kit

}  // namespace engine
