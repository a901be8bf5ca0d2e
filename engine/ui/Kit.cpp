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

Image* CreatePanel(Transform* parent, std::string name, const Palette& palette, Vec2 size, Vec2 position, Vec2 anchor) {
    SceneObject* o = MakeObject(parent, std::move(name), size, position, anchor);
    auto* image = o->AddComponent<Image>();
    image->sprite = RoundedRectSprite(palette.cornerRadius);
    image->type = ImageType::Sliced;
    image->color = palette.panel;
    o->AddComponent<CanvasGroup>();
    return image;
}

Text* CreateText(Transform* parent, std::string name, std::string_view text, Color color, float fontSize, Vec2 size,
                 Vec2 position, Vec2 anchor, TextAnchor alignment) {
    SceneObject* o = MakeObject(parent, std::move(name), size, position, anchor);
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->color = color;
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

Text* CreateTitle(Transform* parent, std::string name, std::string_view text, const Palette& palette, Vec2 position,
                  Vec2 anchor) {
    Text* t = CreateText(parent, std::move(name), text, palette.text, 120, {980, 260}, position, anchor);
    t->fontStyle = FontStyle::Bold;
    t->bestFit = true;
    t->minSize = 48;
    t->maxSize = 140;
    t->effect = TextEffect::Shadow;
    t->effectColor = palette.shadow;
    t->effectDistance = {0, -8};
    return t;
}

Button* CreateButton(Transform* parent, std::string name, std::string_view label, const Palette& palette, Vec2 size,
                     Vec2 position, Vec2 anchor) {
    SceneObject* o = MakeObject(parent, std::move(name), size, position, anchor);
    auto* image = o->AddComponent<Image>();
    image->sprite = RoundedRectSprite(palette.cornerRadius);
    image->type = ImageType::Sliced;
    image->color = palette.primary;
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    button->colors.pressedColor = {0.85f, 0.85f, 0.85f, 1};
    o->AddComponent<PressScale>();
    Text* text = CreateText(&o->transform(), "Label", label, palette.onPrimary, size.y * 0.4f, size - Vec2(40, 20));
    text->fontStyle = FontStyle::Bold;
    text->bestFit = true;
    text->minSize = 20;
    text->maxSize = int(size.y * 0.42f);
    return button;
}

Button* CreateIconButton(Transform* parent, std::string name, Icon icon, const Palette& palette, float size,
                         Vec2 position, Vec2 anchor) {
    SceneObject* o = MakeObject(parent, std::move(name), {size, size}, position, anchor);
    auto* image = o->AddComponent<Image>();
    image->sprite = CircleSprite();
    image->color = palette.secondary;
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    o->AddComponent<PressScale>();
    SceneObject* glyph = MakeObject(&o->transform(), "Icon", Vec2(size * 0.62f), {0, 0}, {0.5f, 0.5f});
    auto* iconImage = glyph->AddComponent<Image>();
    iconImage->sprite = IconSprite(icon);
    iconImage->color = palette.onSecondary;
    iconImage->raycastTarget = false;
    return button;
}

ScoreCounter* CreateScoreCounter(Transform* parent, std::string name, const Palette& palette, float fontSize,
                                 Vec2 position, Vec2 anchor) {
    Text* t = CreateText(parent, std::move(name), "0", palette.text, fontSize, {600, fontSize * 1.3f}, position, anchor);
    t->fontStyle = FontStyle::Bold;
    t->effect = TextEffect::Outline;
    t->effectColor = palette.shadow;
    t->effectDistance = {3, 3};
    auto* counter = t->sceneObject().AddComponent<ScoreCounter>();
    counter->text = t;
    return counter;
}

Toggle* CreateToggle(Transform* parent, std::string name, std::string_view label, const Palette& palette,
                     Vec2 position, Vec2 anchor) {
    SceneObject* o = MakeObject(parent, std::move(name), {520, 110}, position, anchor);
    // The whole row takes the pointer; the box shows the state.
    auto* hit = o->AddComponent<Image>();
    hit->color = Colors::Clear;
    SceneObject* box = MakeObject(&o->transform(), "Box", {90, 90}, {10, 0}, {0, 0.5f});
    auto* boxImage = box->AddComponent<Image>();
    boxImage->sprite = RoundedRectSprite(24);
    boxImage->type = ImageType::Sliced;
    boxImage->color = palette.secondary;
    SceneObject* check = MakeObject(&box->transform(), "Check", {62, 62}, {0, 0}, {0.5f, 0.5f});
    auto* checkImage = check->AddComponent<Image>();
    checkImage->sprite = RoundedRectSprite(16);
    checkImage->type = ImageType::Sliced;
    checkImage->color = palette.primary;
    checkImage->raycastTarget = false;
    auto* toggle = o->AddComponent<Toggle>();
    toggle->targetGraphic = boxImage;
    toggle->graphic = checkImage;
    CreateText(&o->transform(), "Label", label, palette.text, 52, {400, 100}, {120, 0}, {0, 0.5f},
               TextAnchor::MiddleLeft);
    return toggle;
}

ScrollRect* CreateScrollView(Transform* parent, std::string name, const Palette& palette, Vec2 size, bool horizontal,
                             Vec2 position, Vec2 anchor) {
    SceneObject* o = MakeObject(parent, std::move(name), size, position, anchor);
    auto* background = o->AddComponent<Image>();
    background->sprite = RoundedRectSprite(palette.cornerRadius);
    background->type = ImageType::Sliced;
    background->color = Darker(palette.panel, 0.8f);
    SceneObject* view = CreateObject("Viewport", &o->transform());
    EnsureRectTransform(*view).Stretch(12, 12, 12, 12);
    view->AddComponent<RectMask>();
    SceneObject* content = CreateObject("Content", &view->transform());
    RectTransform& crt = EnsureRectTransform(*content);
    // Content starts at the viewport's left (or top) edge and is sized by the caller.
    if (horizontal) {
        crt.anchorMin = {0, 0};
        crt.anchorMax = {0, 1};
        crt.pivot = {0, 0.5f};
        crt.sizeDelta = {size.x, 0};
    } else {
        crt.anchorMin = {0, 1};
        crt.anchorMax = {1, 1};
        crt.pivot = {0.5f, 1};
        crt.sizeDelta = {0, size.y};
    }
    crt.SetAnchoredPosition({0, 0});
    auto* scroll = o->AddComponent<ScrollRect>();
    scroll->content = &crt;
    scroll->viewport = &EnsureRectTransform(*view);
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    return scroll;
}

}  // namespace kit

}  // namespace engine
