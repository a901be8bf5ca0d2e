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

void SetShown(engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Places a rect at a screen-pixel rectangle of a root canvas scaled by `scale`.
void PlaceAtPixels(engine::RectTransform& rt, const engine::AdRect& r, float scale) {
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {r.width / scale, r.height / scale};
    rt.SetAnchoredPosition({r.x / scale, r.y / scale});
}

}  // namespace

void AdOverlay::Awake() { canvas_ = GetComponent<engine::Canvas>(); }

void AdOverlay::LateUpdate() {
    engine::AdNetwork& ads = engine::Services().ads();
    float scale = canvas_ ? canvas_->scaleFactor() : 1.0f;
    if (scale <= 0) scale = 1;

    auto strip = ads.VisibleBanner();
    SetShown(banner, strip != nullptr);
    if (strip && banner)
        if (auto* rt = banner->GetComponent<engine::RectTransform>()) PlaceAtPixels(*rt, strip->Rect(), scale);

    bool showing = ads.InterstitialShowing();
    SetShown(card, showing);
    if (showing && closeButton) PlaceAtPixels(*closeButton, ads.InterstitialCloseButtonRect(), scale);
}

void AdOverlay::CloseInterstitial() { engine::Services().ads().Close(); }

AdOverlay* AdOverlay::Create(engine::Transform* parent) {
    using namespace engine;
    const Color stripColor = Rgb255(250, 250, 252), stripInk = Rgb255(40, 44, 60), adBadge = Rgb255(255, 196, 0);
    const Color cardColor = Rgb255(24, 26, 38), cardInk = Colors::White, cardAccent = Rgb255(255, 120, 90);

    Canvas* canvas = kit::CreateScreenCanvas("AdOverlay", kOverlaySortingOrder);
    canvas->transform().SetParent(parent, false);
    auto* overlay = canvas->sceneObject().AddComponent<AdOverlay>();
    Transform* root = &canvas->transform();

    // The banner: a light strip with an "Ad" badge, the size the network reports.
    SceneObject* strip = CreateObject("Banner", root);
    EnsureRectTransform(*strip).Place({0, 0}, {960, 150});
    auto* stripImage = strip->AddComponent<Image>();
    stripImage->color = stripColor;
    Image* badge = kit::CreatePanel(&strip->transform(), "Badge", Palette{}, {86, 50}, {14, -12}, {0, 1});
    badge->color = adBadge;
    kit::CreateText(&badge->transform(), "Label", "Ad", stripInk, 30, {86, 50})->fontStyle = FontStyle::Bold;
    Text* stripText = kit::CreateText(&strip->transform(), "Text", "Funfair  -  more games every week!", stripInk, 44,
                                      {0, 0});
    stripText->rectTransform().Stretch(120, 0, 20, 0);
    stripText->bestFit = true;
    stripText->minSize = 16;
    stripText->maxSize = 44;
    stripText->alignment = TextAnchor::MiddleCenter;
    strip->SetActive(false);

    // The interstitial: a full-screen card that takes every touch until closed.
    SceneObject* card = CreateObject("Interstitial", root);
    EnsureRectTransform(*card).Stretch();
    card->AddComponent<Image>()->color = cardColor;
    Image* glow = kit::CreatePanel(&card->transform(), "Art", Palette{}, {720, 720}, {0, 160});
    glow->sprite = ProceduralSprites::Star(256, 5, 0.5f);
    glow->type = ImageType::Simple;
    glow->color = cardAccent;
    Text* headline = kit::CreateText(&card->transform(), "Headline", "Advertisement", cardInk, 96, {960, 160},
                                     {0, -380});
    headline->fontStyle = FontStyle::Bold;
    kit::CreateText(&card->transform(), "Body", "Close the ad to go on playing.", Rgb255(200, 204, 220), 48,
                    {960, 100}, {0, -520});
    Palette closePalette;
    closePalette.secondary = Colors::White;
    closePalette.onSecondary = cardColor;
    Button* close = kit::CreateIconButton(&card->transform(), "CloseAd", Icon::Close, closePalette, 144);
    close->onClick.Add("CloseInterstitial", overlay, [o = Ref<AdOverlay>(overlay)] {
        if (o) o->CloseInterstitial();
    });
    card->SetActive(false);

    overlay->banner = strip;
    overlay->card = card;
    overlay->closeButton = &EnsureRectTransform(close->sceneObject());
    return overlay;
}

}  // namespace shell
