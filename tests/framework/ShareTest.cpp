// The screenshot sharer and the share panel: what is captured when, how the picture
// is fitted into the panel, the format switch and the logged share.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Share.h"

namespace framework::testing {
namespace {

using engine::SceneObject;

// Makes a uniform grey picture with three bytes per pixel: 200 by 100 gives 60000 bytes. The cast
// comes first so that the product is computed in size_t and not in int. `ready` is set by hand
// because no capture runs to finish it.
std::shared_ptr<engine::ScreenImage> Picture(int width, int height) {
    auto image = std::make_shared<engine::ScreenImage>();
    image->width = width;
    image->height = height;
    image->rgb.assign(size_t(width) * height * 3, 200);
    image->ready = true;
    return image;
}

class SharePanel : public ::testing::Test {
protected:
    engine::Runtime rt;
    ShareUIController* panel = nullptr;
    SceneObject* root = nullptr;

    void SetUp() override {
        // The log outlives a single test, and the tests search it for messages, so an entry left
        // by an earlier one could satisfy or break a check.
        engine::Log::Clear();
        root = engine::CreateObject("ShareUI");
        // The root stays inactive while the references are wired, which leaves a test free to set
        // `ImgTex` or further parts before ShowPanel activates it.
        root->SetActive(false);
        panel = root->AddComponent<ShareUIController>();
        panel->container = Child("Container");
        engine::EnsureRectTransform(*panel->container).SetSize({400, 400});
        // Six separate objects share the name "Part"; the tests tell them apart by reference and
        // never by name.
        for (auto* r : {&panel->modal, &panel->noImageMsg, &panel->clipPlayer, &panel->noClipMsg, &panel->toolbar,
                        &panel->statusbar})
            *r = Child("Part");
        panel->staticImage = Child("Image")->AddComponent<engine::Image>();
        panel->gifButton = Child("Gif")->AddComponent<engine::Image>();
        panel->pngButton = Child("Png")->AddComponent<engine::Image>();
    }
    SceneObject* Child(const char* name) {
        SceneObject* o = engine::CreateObject(name);
        o->transform().SetParent(&root->transform(), false);
        return o;
    }
    // Set the picture before calling this: the panel picks what to show during the activation and
    // the frame that follows.
    void ShowPanel() {
        root->SetActive(true);
        rt.StepFrame();
    }
    engine::Vec2 ContainerSize() { return engine::EnsureRectTransform(*panel->container).size(); }
    // An empty reference counts as not shown, so a false result does not tell a missing part from
    // a hidden one.
    static bool Shown(const engine::Ref<SceneObject>& o) { return o && o->activeSelf(); }
};

TEST_F(SharePanel, WithoutAPictureSaysSoAndTheShareLogsTheFailure) {
    ShowPanel();
    EXPECT_TRUE(Shown(panel->noImageMsg));
    EXPECT_TRUE(Shown(panel->toolbar));
    EXPECT_FALSE(Shown(panel->modal));
    EXPECT_FALSE(Shown(panel->statusbar));
    panel->Share();
    EXPECT_TRUE(engine::Log::Contains("SharePNG failed: no captured screenshot."));
}

TEST_F(SharePanel, FitsThePictureToTheContainerByTheScaleMode) {
    // The picture is twice as wide as high and the container starts at 400 by 400. The fit gives a
    // height of 400 * 100 / 200 = 200 and an image scale of 400 / 200 = 2.
    panel->ImgTex = Picture(200, 100);
    ShowPanel();
    EXPECT_FALSE(Shown(panel->noImageMsg));
    EXPECT_TRUE(panel->staticImage->sceneObject().activeSelf());
    EXPECT_FALSE(Shown(panel->clipPlayer));
    ASSERT_TRUE(panel->staticImage->sprite);
    EXPECT_EQ(engine::TextureSize(panel->texture()), glm::ivec2(200, 100));
    // AutoHeight keeps the width: 400 wide, so 200 high.
    EXPECT_FLOAT_EQ(ContainerSize().x, 400);
    EXPECT_FLOAT_EQ(ContainerSize().y, 200);
    EXPECT_FLOAT_EQ(panel->staticImage->transform().localScale().x, 2);

    panel->scaleMode = ScaleMode::AutoWidth;
    // The panel is already up, so the new mode is applied by loading again. The fit starts from
    // the 400 by 200 left by the first one, giving a width of 200 * 200 / 100 = 400; from the
    // original height of 400 it would be 800.
    panel->LoadStaticImage();
    // AutoWidth keeps the height (200 now): 400 wide again, image scaled by 200 / 100.
    EXPECT_FLOAT_EQ(ContainerSize().y, 200);
    EXPECT_FLOAT_EQ(ContainerSize().x, 400);
    EXPECT_FLOAT_EQ(panel->staticImage->transform().localScale().y, 2);
    panel->Share();
    // The log was cleared in SetUp, so this covers the whole test.
    EXPECT_FALSE(engine::Log::Contains("SharePNG failed: no captured screenshot."));
}

TEST_F(SharePanel, FormatButtonSwitchesToTheClipAndBackAndTintsTheButtons) {
    panel->ImgTex = Picture(10, 10);
    ShowPanel();
    EXPECT_EQ(panel->pngButton->color, panel->buttonEnableColor);
    EXPECT_EQ(panel->gifButton->color, panel->buttonDisableColor);
    panel->SwitchFormat();
    EXPECT_EQ(panel->ImageType, ImageFormat::GIF);
    EXPECT_TRUE(Shown(panel->clipPlayer));
    EXPECT_FALSE(panel->staticImage->sceneObject().activeSelf());
    EXPECT_FALSE(Shown(panel->noClipMsg)) << "the no-clip message comes a frame later";
    rt.RunFrames(2);
    EXPECT_TRUE(Shown(panel->noClipMsg));
    EXPECT_EQ(panel->gifButton->color, panel->buttonEnableColor);
    panel->Share();
    // back() needs at least one entry, so an empty log must stop the test here. The rfind with
    // position 0 can match only at the start, which makes it a "begins with" check.
    ASSERT_FALSE(engine::Log::Entries().empty());
    EXPECT_EQ(engine::Log::Entries().back().text.rfind("ShareGIF", 0), 0u) << "a clip share is only logged";
    panel->SwitchFormat();
    EXPECT_EQ(panel->ImageType, ImageFormat::PNG);
    EXPECT_TRUE(panel->staticImage->sceneObject().activeSelf());
    EXPECT_FALSE(Shown(panel->clipPlayer));
}

TEST_F(SharePanel, AShareSaysWhyOnTheStatusBarUntilTheToolbarComesBack) {
    // Only this test supplies the status text; the others call Share with the reference empty.
    panel->statusText = Child("Status")->AddComponent<engine::Text>();
    ShowPanel();
    panel->Share();
    EXPECT_TRUE(Shown(panel->statusbar));
    EXPECT_FALSE(Shown(panel->toolbar));
    EXPECT_EQ(panel->statusText->text(), "NO PICTURE TO SHARE");
    rt.RunSeconds(1.5);
    // A second press starts the wait again.
    panel->ImgTex = Picture(10, 10);
    panel->Share();
    EXPECT_EQ(panel->statusText->text(), "SHARING IS NOT AVAILABLE");
    // Now 3.0 seconds have passed since the first press but 1.5 since the second. The status bar
    // is still up only because the second press restarted the wait. The next 0.6 makes 2.1, so the
    // wait must end between 1.5 and 2.1 seconds after the last press.
    rt.RunSeconds(1.5);
    EXPECT_TRUE(Shown(panel->statusbar));
    rt.RunSeconds(0.6);
    EXPECT_TRUE(Shown(panel->toolbar));
    EXPECT_FALSE(Shown(panel->statusbar));
}

TEST(ScreenshotSharer, CapturesOnlyWhenShareFeaturesAllowIt) {
    engine::Runtime rt;
    auto* sharer = engine::CreateObject("ScreenshotSharer")->AddComponent<ScreenshotSharer>();
    EXPECT_EQ(sharer->sharedImageFormat, SharedImageType::PNG) << "creation picks still pictures";
    EXPECT_FALSE(sharer->OnPlayerDied()) << "no premium-features switch: no sharing";
    auto* premium = engine::CreateObject("PremiumFeaturesManager")->AddComponent<PremiumFeaturesManager>();
    // Each refusal is set up by one condition, which is undone before the next, so a false result
    // points at that condition.
    sharer->disableSharing = true;
    EXPECT_FALSE(sharer->OnPlayerDied());
    sharer->disableSharing = false;
    sharer->sharedImageFormat = SharedImageType::GIF;
    EXPECT_FALSE(sharer->OnPlayerDied()) << "clips are never recorded";
    sharer->sharedImageFormat = SharedImageType::Both;
    premium->enablePremiumFeatures = true;
    // True means only that a capture was begun; its outcome is known after the next frame.
    EXPECT_TRUE(sharer->OnPlayerDied());
    rt.StepFrame();
    // Headless there is no renderer: the capture fails, is logged, and keeps no picture.
    EXPECT_FALSE(sharer->Capturing());
    EXPECT_EQ(sharer->CapturedScreenshot, nullptr);
    EXPECT_TRUE(engine::Log::Contains("screenshot needs a renderer"));

    // A second sharer gives way at the end of the frame.
    engine::Ref<SceneObject> second = engine::CreateObject("ScreenshotSharer");
    second->AddComponent<ScreenshotSharer>();
    rt.StepFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(ScreenshotSharer::Instance.Get(), sharer);
}

}  // namespace
}  // namespace framework::testing
