/*
 * Runs the built-in UI demo scene through script clicks, taps and a drag, then reads the results
 * back from the scene's own text labels. The fixture registers the scenes, loads 901 and steps one
 * frame, and gtest builds it anew for each test, so counts start from zero.
 */
#include "UiTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/DemoScenes.h"
#include "engine/ui/ScriptHooks.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {

class UiDemo : public UiTest {
protected:
    UiDemo() {
        RegisterUiDemoScenes(rt.Scenes());
        EXPECT_TRUE(rt.LoadSceneNow(901));
        rt.StepFrame();
    }
    template <class T>
    T* Get(const char* path) {
        SceneObject* o = SceneObject::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    Vec2 CentreOf(const char* path) {
        Vec4 r = EnsureRectTransform(*SceneObject::Find(path)).ScreenRect();
        return {r.x + r.z / 2, r.y + r.w / 2};
    }
};

TEST_F(UiDemo, CountButtonCountsClicksFromScriptsAndTaps) {
    EXPECT_EQ(SceneManager::ActiveSceneName(), "demo-ui");
    // Two script clicks by name and one tap on the button's child label add up to the 3 expected
    // below.
    EXPECT_TRUE(UiClickByName("CountClick"));
    EXPECT_TRUE(UiClickByName("CountButton"));
    Tap(CentreOf("Canvas/CountButton/Label"));
    rt.StepFrame();
    EXPECT_EQ(Get<Text>("Canvas/ClickLabel")->text(), "Clicks: 3");
    EXPECT_EQ(Get<Text>("Canvas/Counter")->text(), "3");
}

TEST_F(UiDemo, ToggleCarouselAndBatching) {
    Tap(CentreOf("Canvas/SoundToggle"));
    EXPECT_FALSE(Get<Toggle>("Canvas/SoundToggle")->isOn());
    EXPECT_EQ(Get<Text>("Canvas/ToggleState")->text(), "off");

    auto* scroll = Get<ScrollRect>("Canvas/Carousel");
    Vec2 from = CentreOf("Canvas/Carousel");
    events().ProcessPointer(from, true, true, false);
    // Thirty moves of 10 units, with a frame after each, carry the pointer 300 units left before
    // the release. The 1.5 seconds let the carousel settle; index 1 counts from zero, so its label
    // reads "Item 2".
    for (int i = 1; i <= 30; ++i) {
        events().ProcessPointer(from - Vec2(10.0f * i, 0), false, true, false);
        rt.StepFrame();
    }
    events().ProcessPointer(from - Vec2(300, 0), false, false, true);
    rt.RunSeconds(1.5);
    EXPECT_EQ(scroll->CurrentIndex(), 1);
    EXPECT_EQ(Get<Text>("Canvas/CarouselIndex")->text(), "Item 2");

    EXPECT_GE(ListClickableButtons().size(), 6u);
    EXPECT_LT(ui->drawCalls(), 10);
    EXPECT_GT(ui->quads().size(), 50u);
}

}  // namespace engine::testing
