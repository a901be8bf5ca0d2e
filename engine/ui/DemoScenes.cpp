#include "engine/ui/DemoScenes.h"

#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Kit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

void BuildUiDemo() {
    Palette palette;
    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();

    SceneObject* background = CreateObject("Background", root);
    EnsureRectTransform(*background).Stretch();
    background->AddComponent<Image>()->color = palette.background;

    kit::CreateTitle(root, "Title", "FUNFAIR UI", palette, {0, -200});

    ScoreCounter* counter = kit::CreateScoreCounter(root, "Counter", palette, 120, {0, -400});
    Text* clicks = kit::CreateText(root, "ClickLabel", "Clicks: 0", palette.text, 56, {800, 80}, {0, -520}, {0.5f, 1});
    Button* count = kit::CreateButton(root, "CountButton", "TAP ME", palette, {560, 160}, {0, -700}, {0.5f, 1});
    count->onClick.Add("CountClick", [counter = Ref<ScoreCounter>(counter), clicks = Ref<Text>(clicks)] {
        if (!counter || !clicks) return;
        counter->SetValue(counter->value() + 1);
        clicks->SetText(fmt::format("Clicks: {}", counter->value()));
    });

    Toggle* toggle = kit::CreateToggle(root, "SoundToggle", "Sound", palette, {-180, -880}, {0.5f, 1});
    Text* state = kit::CreateText(root, "ToggleState", "on", palette.accent, 52, {200, 80}, {220, -880}, {0.5f, 1});
    toggle->onValueChanged.Add("ShowSound", [state = Ref<Text>(state)](bool on) {
        if (state) state->SetText(on ? "on" : "off");
    });

    kit::CreateIconButton(root, "SoundButton", Icon::SoundOn, palette, 130, {-300, -1040}, {0.5f, 1});
    kit::CreateIconButton(root, "MuteButton", Icon::SoundOff, palette, 130, {-100, -1040}, {0.5f, 1});
    kit::CreateIconButton(root, "PauseButton", Icon::Pause, palette, 130, {100, -1040}, {0.5f, 1});
    kit::CreateIconButton(root, "BackButton", Icon::Back, palette, 130, {300, -1040}, {0.5f, 1});

    // A carousel: items half a viewport apart from the edges so each can be centred.
    constexpr int kItems = 8;
    constexpr float kItem = 260, kGap = 40;
    Vec2 viewSize{900, 320};
    ScrollRect* scroll = kit::CreateScrollView(root, "Carousel", palette, viewSize, true, {0, -1300}, {0.5f, 1});
    scroll->snapToItems = true;
    RectTransform* content = scroll->content.Get();
    float inner = viewSize.x - 24;
    float pad = (inner - kItem) * 0.5f;
    content->sizeDelta = {pad * 2 + kItems * kItem + (kItems - 1) * kGap, 0};
    for (int i = 0; i < kItems; ++i) {
        Image* item = kit::CreatePanel(&content->transform(), fmt::format("Item{}", i), palette, {kItem, kItem},
                                       {pad + i * (kItem + kGap), 0}, {0, 0.5f});
        item->color = i % 2 ? palette.primary : palette.accent;
        item->rectTransform().pivot = {0, 0.5f};
        kit::CreateText(&item->transform(), "Label", fmt::format("{}", i + 1), palette.onSecondary, 110, {kItem, kItem});
    }
    Text* current = kit::CreateText(root, "CarouselIndex", "Item 1", palette.text, 48, {600, 70}, {0, -1660}, {0.5f, 1});
    scroll->onSnapped.Add("ShowIndex", [current = Ref<Text>(current)](int index) {
        if (current) current->SetText(fmt::format("Item {}", index + 1));
    });

    Image* panel = kit::CreatePanel(root, "Panel", palette, {900, 150}, {0, 60}, {0.5f, 0});
    Text* info = kit::CreateText(&panel->transform(), "Info",
                                 "Drag the carousel; it snaps to the nearest item. Long lines wrap inside the panel.",
                                 palette.text, 40, {860, 130});
    info->wrap = true;
    Image* timer = kit::CreatePanel(&panel->transform(), "Timer", palette, {0, 0});
    timer->sprite = kit::CircleSprite();
    timer->type = ImageType::Filled;
    timer->fillAmount = 0.7f;
    timer->color = palette.accent;
    timer->rectTransform().Place({1, 1}, {90, 90}, {-10, 100});

    // The panel rises into place once the layout has settled; the timer fills and
    // empties for ever.
    RectTransform* panelRect = &panel->rectTransform();
    Vec2 rest = panelRect->anchoredPosition();
    panelRect->SetAnchoredPosition(rest - Vec2(0, 260));
    Tween::To(
        panel, [r = Ref<RectTransform>(panelRect)] { return r ? r->anchoredPosition().y : 0.0f; },
        [r = Ref<RectTransform>(panelRect)](float y) {
            if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        rest.y, 0.6f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.3f);
    Tween::To(
        timer, [timer = Ref<Image>(timer)] { return timer ? timer->fillAmount : 0.0f; },
        [timer = Ref<Image>(timer)](float v) {
            if (timer) timer->fillAmount = v;
        },
        1.0f, 1.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
}

}  // namespace

void RegisterUiDemoScenes(SceneCatalogue& catalogue) { catalogue.Add("demo-ui", 901, BuildUiDemo); }

}  // namespace engine
