/*
 * Builds a demo scene that exercises the UI kit on one screen canvas, and registers it with the
 * scene catalogue. The builder creates widgets from top to bottom, then wires them together with
 * named handlers: the button feeds a counter and a label, the toggle and the carousel each feed a
 * text. Two tweens animate the bottom panel and its timer. Callbacks hold widgets through Ref and
 * test them before use, since they can run after a widget has gone.
 */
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
    const kit::Kit ui;
    const Palette& palette = ui.palette();
    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();

    ui.Image(root, {.name = "Background", .color = palette.background, .raycastTarget = true, .stretch = true});

    ui.Title(root, {.text = "FUNFAIR UI", .position = {0, -200}});

    ScoreCounter* counter = ui.ScoreCounter(root, {.name = "Counter", .fontSize = 120, .position = {0, -400}});
    // Widgets with anchor {0.5, 1} are placed from the middle of the top edge, so a more negative
    // y puts them lower on the screen.
    Text* clicks = ui.Text(root, {.name = "ClickLabel", .text = "Clicks: 0", .fontSize = 56, .size = {800, 80},
                                  .position = {0, -520}, .anchor = {0.5f, 1}});
    ui.Button(root, {.name = "CountButton",
                     .label = "TAP ME",
                     .size = {560, 160},
                     .position = {0, -700},
                     .anchor = {0.5f, 1},
                     .onClick = {"CountClick", [counter = Ref<ScoreCounter>(counter), clicks = Ref<Text>(clicks)] {
                                     if (!counter || !clicks) return;
                                     // The counter holds the number and the label is written from
                                     // it, so the two cannot drift apart: the first click on a
                                     // counter at 0 sets 1 and shows "Clicks: 1".
                                     counter->SetValue(counter->value() + 1);
                                     clicks->SetText(fmt::format("Clicks: {}", counter->value()));
                                 }}});

    auto toggle = ui.Toggle(root, {.name = "SoundToggle", .label = "Sound", .position = {-180, -880}, .anchor = {0.5f, 1}});
    Text* state = ui.Text(root, {.name = "ToggleState", .text = "on", .color = palette.accent, .fontSize = 52,
                                 .size = {200, 80}, .position = {220, -880}, .anchor = {0.5f, 1}});
    // The label starts as "on" by its own text; this handler rewrites it when the toggle reports a
    // change, so the starting text has to match the toggle's starting state.
    toggle.toggle->onValueChanged.Add("ShowSound", [state = Ref<Text>(state)](bool on) {
        if (state) state->SetText(on ? "on" : "off");
    });

    // Four cells 200 units apart, centred on x = 0. They get no onClick here, so a click on them
    // changes nothing in this scene.
    struct IconCell { const char* name; Icon icon; float x; } icons[] = {
        {"SoundButton", Icon::SoundOn, -300}, {"MuteButton", Icon::SoundOff, -100},
        {"PauseButton", Icon::Pause, 100},    {"BackButton", Icon::Back, 300},
    };
    for (const IconCell& c : icons)
        ui.IconButton(root, {.name = c.name, .icon = c.icon, .size = 130, .position = {c.x, -1040}, .anchor = {0.5f, 1}});

    // A carousel: items half a viewport apart from the edges so each can be centred.
    constexpr int kItems = 8;
    constexpr float kItem = 260, kGap = 40;
    Vec2 viewSize{900, 320};
    auto carousel = ui.ScrollView(root, {.name = "Carousel", .horizontal = true, .size = viewSize,
                                         .position = {0, -1300}, .anchor = {0.5f, 1}});
    ScrollRect* scroll = carousel.scroll;
    scroll->snapToItems = true;
    RectTransform* content = carousel.content;
    float inner = viewSize.x - 24;
    // The space left on either side of a centred item: (876 - 260) / 2 = 308. The first item's
    // centre is then at 308 + 130 = 438, half of 876, so it is centred with the content at its
    // start.
    float pad = (inner - kItem) * 0.5f;
    // Both pads, the items and the gaps between them: 616 + 8 * 260 + 7 * 40 = 2976. The last
    // item's centre, 308 + 7 * 300 + 130 = 2538, is again 438 from the far end. A change to
    // kItems, kItem or kGap carries through, as the item positions use the same values.
    content->sizeDelta = {pad * 2 + kItems * kItem + (kItems - 1) * kGap, 0};
    for (int i = 0; i < kItems; ++i) {
        auto item = ui.Panel(content, {.name = fmt::format("Item{}", i),
                                       .color = i % 2 ? palette.primary : palette.accent,
                                       .size = {kItem, kItem},
                                       .position = {pad + i * (kItem + kGap), 0},
                                       .anchor = {0, 0.5f}});
        // With the pivot on the left edge, the x given above is where the item begins, which the
        // padding sums assume.
        item.image->rectTransform().pivot = {0, 0.5f};
        ui.Text(item, {.name = "Label", .text = fmt::format("{}", i + 1), .color = palette.onSecondary,
                       .fontSize = 110, .size = {kItem, kItem}});
    }
    Text* current = ui.Text(root, {.name = "CarouselIndex", .text = "Item 1", .fontSize = 48, .size = {600, 70},
                                   .position = {0, -1660}, .anchor = {0.5f, 1}});
    // The index counts from 0 and the item labels from 1, so index 0 shows "Item 1", the same as
    // the label's first text.
    scroll->onSnapped.Add("ShowIndex", [current = Ref<Text>(current)](int index) {
        if (current) current->SetText(fmt::format("Item {}", index + 1));
    });

    auto panel = ui.Panel(root, {.name = "Panel", .size = {900, 150}, .position = {0, 60}, .anchor = {0.5f, 0}});
    ui.Text(panel, {.name = "Info",
                    .text = "Drag the carousel; it snaps to the nearest item. Long lines wrap inside the panel.",
                    .size = {860, 130}});
    Image* timer = ui.Image(panel, {.name = "Timer",
                                    .sprite = kit::CircleSprite(),
                                    .color = palette.accent,
                                    .type = ImageType::Filled,
                                    .fillAmount = 0.7f,
                                    .size = {90, 90},
                                    .position = {-10, 100},
                                    .anchor = {1, 1}});

    // The panel rises into place once the layout has settled; the timer fills and
    // empties for ever.
    RectTransform* panelRect = &panel.image->rectTransform();
    // Read before the panel is moved, because it is the tween's target.
    Vec2 rest = panelRect->anchoredPosition();
    // Lowered at once, not by the tween, so the panel does not show in its final place during the
    // 0.3 second delay.
    panelRect->SetAnchoredPosition(rest - Vec2(0, 260));
    Tween::To(
        panel.image, [r = Ref<RectTransform>(panelRect)] { return r ? r->anchoredPosition().y : 0.0f; },
        [r = Ref<RectTransform>(panelRect)](float y) {
            // Writes y alone and takes x from the panel as it is now, so the tween leaves sideways
            // placement to others.
            if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        rest.y, 0.6f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.3f);
    // The getter gives the current fill, 0.7, as the start, so the loop swings between 0.7 and
    // 1.0.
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
