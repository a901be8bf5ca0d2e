/*
 * Takes a picture from the main camera when the player dies and later shows it on a panel that can
 * only pretend to share it. OnPlayerDied starts a capture, LateUpdate polls it and moves the
 * finished picture into CapturedScreenshot, and the panel reads whatever picture its ImgTex was
 * given. On the panel, Start sizes the views before the first Show, and Show picks the still or
 * the clip view by ImageType. The panel owns one GPU texture, which LoadStaticImage makes or
 * refills and OnDestroy frees.
 */
#include "framework/Share.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/Singleton.h"

namespace framework {

void PremiumFeaturesManager::Awake() { ClaimPersistentInstance(Instance, this); }

bool IsPremiumFeaturesEnabled() {
    auto* premium = PremiumFeaturesManager::Instance.Get();
    return premium && premium->enablePremiumFeatures;
}

void ScreenshotSharer::Awake() {
    // Only the copy that stays has its scene format replaced; a duplicate is left as it was until
    // the frame ends.
    if (ClaimPersistentInstance(Instance, this, false)) sharedImageFormat = SharedImageType::PNG;
}

// A second call before LateUpdate has collected the first capture replaces it, and the earlier
// picture never reaches CapturedScreenshot.
bool ScreenshotSharer::OnPlayerDied() {
    if (!SharingEnabled() || sharedImageFormat == SharedImageType::GIF) return false;
    // The main camera's picture alone (no header or panels over it), taken once the
    // frame of the death is drawn.
    pending_ = engine::ScreenCapture::CaptureCamera(engine::Camera::main());
    return true;
}

void ScreenshotSharer::LateUpdate() {
    if (!pending_ || (!pending_->ready && !pending_->failed)) return;
    // A failed capture skips this block, so the previous picture stays.
    if (pending_->ready) {
        // Later captures refill the same picture, so a panel showing it stays valid.
        if (!CapturedScreenshot) CapturedScreenshot = std::make_shared<engine::ScreenImage>();
        *CapturedScreenshot = std::move(*pending_);
    }
    // Dropped after success and failure alike, which is what makes Capturing() false again.
    pending_.reset();
}

namespace {
// An unset reference is ignored, so a scene may leave out optional parts, and SetActive is called
// only on a real change.
void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
    if (c && c->sceneObject().activeSelf() != shown) c->sceneObject().SetActive(shown);
}
}  // namespace

void ShareUIPanel::Start() {
    if (container) {
        engine::Vec2 size = engine::EnsureRectTransform(*container).size();
        if (staticImage) staticImage->rectTransform().SetSize(size);
        if (clipPlayer) engine::EnsureRectTransform(*clipPlayer).SetSize(size);
    }
    for (const Ref* o : {&modal, &noImageMsg, &noClipMsg, &statusbar, &serviceLogo}) SetShown(*o, false);
    SetShown(toolbar, true);
    // Until this is set OnEnable does nothing, so the first showing comes from here, after the
    // views are sized.
    started_ = true;
    Show();
}

void ShareUIPanel::OnEnable() {
    if (started_) Show();
}

void ShareUIPanel::Show() {
    if (ImageType == ImageFormat::PNG)
        LoadStaticImage();
    else
        LoadAnimatedClip(0);
}

// Reads ImageType every frame, so the tints follow a change made from outside as well as one by
// SwitchFormat.
void ShareUIPanel::Update() {
    bool gif = ImageType == ImageFormat::GIF;
    if (gifButton) gifButton->color = gif ? buttonEnableColor : buttonDisableColor;
    if (pngButton) pngButton->color = gif ? buttonDisableColor : buttonEnableColor;
}

void ShareUIPanel::OnDestroy() {
    if (texture_) engine::DestroyTexture(texture_);
    texture_ = 0;
}

void ShareUIPanel::SwitchFormat() {
    ImageType = ImageType == ImageFormat::PNG ? ImageFormat::GIF : ImageFormat::PNG;
    Show();
}

void ShareUIPanel::Share() {
    const char* status = nullptr;
    if (ImageType == ImageFormat::PNG) {
        if (!ImgTex || !ImgTex->ready) {
            engine::Log::Message("SharePNG failed: no captured screenshot.");
            status = "NO PICTURE TO SHARE";
        } else {
            engine::Log::Message("SharePNG: sharing a picture needs a native sharing plug-in; nothing was sent.");
            status = "SHARING IS NOT AVAILABLE";
        }
    } else {
        engine::Log::Message("ShareGIF: sharing a clip needs the sharing plug-in's extended edition; nothing was sent.");
        status = "CLIPS ARE NOT AVAILABLE";
    }
    if (!statusbar) return;
    if (statusText) statusText->SetText(status);
    SetShown(toolbar, false);
    SetShown(statusbar, true);
    // Restarts the countdown on a repeated share: with statusSeconds at 2, shares at 0 s and 1.5 s
    // keep the status up until 3.5 s, not 2 s.
    CancelInvoke("ShowToolbar");
    Invoke("ShowToolbar", statusSeconds);
}

void ShareUIPanel::ShowToolbar() {
    SetShown(toolbar, true);
    SetShown(statusbar, false);
}

void ShareUIPanel::LoadStaticImage() {
    // With no usable picture the image stays shown but loses its sprite, so an older screenshot
    // can't appear behind the message.
    if (!ImgTex || !ImgTex->ready || ImgTex->width <= 0 || ImgTex->height <= 0) {
        SetShown(noImageMsg, true);
        SetShown(clipPlayer, false);
        SetShown(staticImage, true);
        if (staticImage) staticImage->sprite = nullptr;
        return;
    }
    SetShown(noImageMsg, false);
    std::vector<uint8_t> rgba = ImgTex->ToRgba();
    // A picture of the same size refills the existing texture; another size needs a new one, and
    // the old is destroyed first so that it doesn't leak.
    if (texture_ && engine::TextureSize(texture_) == glm::ivec2(ImgTex->width, ImgTex->height))
        engine::UpdateTexture(texture_, ImgTex->width, ImgTex->height, rgba.data());
    else {
        if (texture_) engine::DestroyTexture(texture_);
        texture_ = engine::CreateTexture(ImgTex->width, ImgTex->height, rgba.data());
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Screenshot";
    sprite->texture = texture_;
    sprite->rect = {0, 0, float(ImgTex->width), float(ImgTex->height)};
    if (staticImage) {
        staticImage->sprite = sprite;
        staticImage->SetNativeSize();
        engine::RectTransform& image = staticImage->rectTransform();
        engine::Vec2 native = image.size();
        engine::Vec2 frame = container ? engine::EnsureRectTransform(*container).size() : native;
        // The casts matter: integer division would give 0 for a portrait picture.
        float aspect = float(ImgTex->width) / float(ImgTex->height);
        float k = 1;
        // One side of the container is kept and the other follows the picture's aspect. For a
        // native size of 1080x1920 in a 540x800 container, AutoHeight gives k = 0.5 and a 540x960
        // container; AutoWidth keeps the height of 800, giving k of about 0.417 and a width of
        // 450. The kept side never changes, so showing the same picture again gives the same
        // result.
        if (scaleMode == ScaleMode::AutoWidth) {
            k = native.y > 0 ? frame.y / native.y : 1;
            frame.x = frame.y * aspect;
        } else {
            k = native.x > 0 ? frame.x / native.x : 1;
            frame.y = frame.x / aspect;
        }
        image.transform().SetLocalScale({k, k, 1});
        if (container) engine::EnsureRectTransform(*container).SetSize(frame);
    }
    SetShown(clipPlayer, false);
    SetShown(staticImage, true);
}

// The delay is ignored; the clip routine always waits one frame.
void ShareUIPanel::LoadAnimatedClip(float) {
    SetShown(staticImage, false);
    SetShown(clipPlayer, true);
    SetShown(noClipMsg, false);
    StartRoutine(CRPlayClip());
}

// The format is checked again after the wait, because SwitchFormat may have returned to the still
// picture in that frame.
engine::Routine ShareUIPanel::CRPlayClip() {
    co_await engine::NextFrame();
    // No clip is ever recorded.
    if (ImageType == ImageFormat::GIF) SetShown(noClipMsg, true);
}

// Share passes "ShowToolbar" to Invoke as a string, so renaming an entry means changing that
// string too.
const engine::MethodTable* ShareUIPanel::Methods() const {
    static const engine::MethodTable table{{
        {"SwitchFormat", &ShareUIPanel::SwitchFormat},
        {"Share", &ShareUIPanel::Share},
        {"ShowToolbar", &ShareUIPanel::ShowToolbar},
    }};
    return &table;
}

}  // namespace framework
