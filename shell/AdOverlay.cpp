/*
 * Mirrors the ad network's state onto a canvas every frame. Create builds the canvas with a banner
 * strip and a full-screen card, both inactive, and stores them in the component's references.
 * LateUpdate then polls the network, shows or hides each, and places the strip and the close
 * button at the pixel rectangles the network reports. The close button reaches CloseInterstitial
 * by name through the method table; that only tells the network to close, and the card goes away
 * at the next LateUpdate that finds no interstitial showing.
 */
#include "shell/AdOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"

namespace shell {

namespace {

// Above every scene's own canvases.
constexpr int kOverlaySortingOrder = 30000;

// Calls SetActive only on a change, so polling every frame does not touch an object already in the
// right state; a null reference is skipped.
void SetShown(engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Places a rect at a screen-pixel rectangle of a root canvas scaled by `scale`.
void PlaceAtPixels(engine::RectTransform& rt, const engine::AdRect& r, float scale) {
    // Zero anchors and pivot make the position count from the parent's lower-left corner. Dividing
    // by scale turns pixels into canvas units: at scale 2, a rectangle 300 pixels wide becomes 150
    // units wide.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {r.width / scale, r.height / scale};
    rt.SetAnchoredPosition({r.x / scale, r.y / scale});
}

}  // namespace

void AdOverlay::Awake() { canvas_ = GetComponent<engine::Canvas>(); }

void AdOverlay::LateUpdate() {
    engine::AdNetwork& ads = engine::Services().ads();
    float scale = canvas_ ? canvas_->scaleFactor() : 1.0f;
    // PlaceAtPixels divides by this value, so a zero or negative factor is replaced by 1.
    if (scale <= 0) scale = 1;

    auto strip = ads.VisibleBanner();
    SetShown(banner, strip != nullptr);
    if (strip && banner)
        if (auto* rt = banner->GetComponent<engine::RectTransform>()) PlaceAtPixels(*rt, strip->Rect(), scale);

    bool showing = ads.InterstitialShowing();
    SetShown(card, showing);
    // The button's parent is the card, which covers the whole canvas, so a screen rectangle can be
    // used without an offset.
    if (showing && closeButton) PlaceAtPixels(*closeButton, ads.InterstitialCloseButtonRect(), scale);
}

void AdOverlay::CloseInterstitial() { engine::Services().ads().Close(); }

AdOverlay* AdOverlay::Create(engine::Transform* parent) {
    using namespace engine;
    const Color stripColor = Rgb255(250, 250, 252), stripInk = Rgb255(40, 44, 60), adBadge = Rgb255(255, 196, 0);
    const Color cardColor = Rgb255(24, 26, 38), cardInk = Colors::White, cardAccent = Rgb255(255, 120, 90);

    Canvas* canvas = kit::CreateScreenCanvas("AdOverlay", kOverlaySortingOrder);
    canvas->transform().SetParent(parent, false);
    // Goes on the canvas's own object because Awake looks for the Canvas there.
    auto* overlay = canvas->sceneObject().AddComponent<AdOverlay>();
    Transform* root = &canvas->transform();

    // The banner: a light strip with an "Ad" badge, the size the network reports.
    SceneObject* strip = CreateObject("Banner", root);
    // A starting size only: LateUpdate overwrites it with the reported rectangle while a banner is
    // visible.
    EnsureRectTransform(*strip).Place({0, 0}, {960, 150});
    auto* stripImage = strip->AddComponent<Image>();
    stripImage->color = stripColor;
    const kit::Kit kit;
    auto badge = kit.Panel(strip, {.name = "Badge", .color = adBadge, .size = {86, 50}, .position = {14, -12},
                                   .anchor = {0, 1}});
    kit.Text(badge, {.name = "Label", .text = "Ad", .color = stripInk, .fontSize = 30, .bold = true, .size = Vec2{86, 50}});
    Text* stripText = kit.Text(strip, {.name = "Text", .text = "Funfair  -  more games every week!", .color = stripInk,
                                       .fontSize = 44, .bestFit = true, .minSize = 16, .maxSize = 44});
    stripText->rectTransform().Stretch(120, 0, 20, 0);
    strip->SetActive(false);

    // The interstitial: a full-screen card that takes every touch until closed.
    SceneObject* card = CreateObject("Interstitial", root);
    EnsureRectTransform(*card).Stretch();
    card->AddComponent<Image>()->color = cardColor;
    kit.Image(card, {.name = "Art", .sprite = ProceduralSprites::Star(256, 5, 0.5f), .color = cardAccent,
                     .size = {720, 720}, .position = {0, 160}});
    kit.Text(card, {.name = "Headline", .text = "Advertisement", .color = cardInk, .fontSize = 96, .bold = true,
                    .size = Vec2{960, 160}, .position = {0, -380}});
    kit.Text(card, {.name = "Body", .text = "Close the ad to go on playing.", .color = Rgb255(200, 204, 220),
                    .fontSize = 48, .size = Vec2{960, 100}, .position = {0, -520}});
    auto close = kit.IconButton(card, {.name = "CloseAd", .icon = Icon::Close, .faceColor = Colors::White,
                                       .iconColor = cardColor, .size = 144,
                                       .onClick = {overlay, "CloseInterstitial"}});
    card->SetActive(false);

    overlay->banner = strip;
    overlay->card = card;
    overlay->closeButton = &EnsureRectTransform(*close.object);
    return overlay;
}

const engine::MethodTable* AdOverlay::Methods() const {
    // The name must match the string Create gives to the close button's onClick.
    static const engine::MethodTable table{{{"CloseInterstitial", &AdOverlay::CloseInterstitial}}};
    return &table;
}

}  // namespace shell
