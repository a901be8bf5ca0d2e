#pragma once
// The screenshot sharer and the share panel. The sharer (a persistent single instance
// on "ScreenshotSharer") captures what the main camera sees (the game without its UI)
// when a game reports its player's death, as long as the premium-features switch
// allows sharing; the share panel shows the last picture scaled to fit, switches
// between the still picture and an animated clip (never recorded, so the clip view
// says so) and "shares" by writing a log line: no picture leaves the device.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ScreenQuads.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace framework {

// The premium-features switch: a persistent single instance whose flag gates the share
// panel and the leaderboard and achievement buttons.
class PremiumFeaturesManager final : public engine::Component {
public:
    static inline engine::Ref<PremiumFeaturesManager> Instance;
    bool enablePremiumFeatures = true;

    void Awake() override;
};

// True when a switch exists and enables the share features.
bool IsPremiumFeaturesEnabled();

enum class SharedImageType { PNG = 0, GIF = 1, Both = 2 };

class ScreenshotSharer final : public engine::Component {
public:
    static inline engine::Ref<ScreenshotSharer> Instance;

    // Set in the scene.
    bool disableSharing = false;
    SharedImageType sharedImageFormat = SharedImageType::Both;
    // The last captured picture; made on the first capture and refilled by later ones.
    std::shared_ptr<engine::ScreenImage> CapturedScreenshot;

    // A second copy goes at the end of the frame; the format becomes PNG.
    void Awake() override;
    // Moves a finished capture into CapturedScreenshot.
    void LateUpdate() override;

    // Share features allowed, sharing not disabled.
    bool SharingEnabled() const { return !disableSharing && IsPremiumFeaturesEnabled(); }
    // The player died: captures the main camera's picture of this frame when sharing
    // is enabled and the format includes still pictures. True when a capture was asked
    // for.
    bool OnPlayerDied();
    // A capture is asked for and not yet finished.
    bool Capturing() const { return pending_ != nullptr; }

private:
    std::shared_ptr<engine::ScreenImage> pending_;
};

enum class ImageFormat { GIF = 0, PNG = 1 };
enum class ScaleMode { AutoHeight = 0, AutoWidth = 1 };

// The share panel's behaviour; each game's panel controller is a final class of its
// own name over it (the shared ShareUIController below serves several games).
class ShareUIPanel : public engine::Component {
public:
    using Ref = engine::Ref<engine::SceneObject>;
    // Set in the scene.
    Ref container, modal, noImageMsg, clipPlayer, noClipMsg, toolbar, statusbar, serviceLogo;
    engine::Ref<engine::Image> staticImage, gifButton, pngButton;
    ScaleMode scaleMode = ScaleMode::AutoHeight;
    engine::Color buttonEnableColor{1, 1, 1, 1};
    engine::Color buttonDisableColor{0.5f, 0.5f, 0.5f, 1};
    float clipStartDelay = 0.5f;

    // Optional: the status bar's label, and how long a share's outcome shows there
    // before the toolbar comes back.
    engine::Ref<engine::Text> statusText;
    float statusSeconds = 2;

    ImageFormat ImageType = ImageFormat::PNG;
    // The picture to show; the user interface sets it before it shows the panel.
    std::shared_ptr<const engine::ScreenImage> ImgTex;

    // Sizes the views to the container and shows only the toolbar, then shows the
    // picture (the panel is made hidden or shown once its references are set).
    void Start() override;
    // Each later showing shows the still picture or the clip, by the format.
    void OnEnable() override;
    // Tints the format buttons.
    void Update() override;
    void OnDestroy() override;

    void SwitchFormat();
    // Logs the share (nothing leaves the device) and, with a status bar, says why on it.
    void Share();
    void ShowToolbar();
    void LoadStaticImage();
    void LoadAnimatedClip(float delay);

    // The texture of the picture shown (0 before any).
    engine::TextureId texture() const { return texture_; }
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRPlayClip();

    void Show();

    engine::TextureId texture_ = 0;
    bool started_ = false;
};

class ShareUIController final : public ShareUIPanel {};

}  // namespace framework
