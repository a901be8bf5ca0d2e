/*
 * Creates widgets through the kit and checks what arrives in the scene: definition values on the
 * components, palette colours where a definition is silent, returned pointers that match the real
 * children, and click handlers bound by name. The fixture supplies a kit with a palette of
 * distinct colours, a canvas to hang widgets on and a manager object that owns the handlers. A
 * click travels from the button through its onClick to the manager's method table or to a given
 * function, and the manager records the calls it receives.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/ScriptHooks.h"
#include "engine/ui/Kit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {

// A palette where every colour differs, so a widget showing the wrong one is caught.
Palette DistinctPalette() {
    Palette p;
    p.panel = Rgb255(10, 20, 30);
    p.primary = Rgb255(200, 0, 0);
    p.onPrimary = Rgb255(255, 240, 240);
    p.secondary = Rgb255(0, 200, 0);
    p.onSecondary = Rgb255(0, 40, 0);
    p.accent = Rgb255(250, 200, 0);
    p.text = Rgb255(230, 230, 255);
    p.shadow = {0.1f, 0.2f, 0.3f, 0.4f};
    // The panel check in DefaultsComeFromThePalette expects the rounded sprite of this radius, so
    // the two numbers change together.
    p.cornerRadius = 20;
    return p;
}

// A UI manager with handlers reachable by name.
class Manager final : public Component {
public:
    // Keeps the calls in order, so a test can compare the whole list and notice a repeated or
    // missing click.
    std::vector<std::string> calls;
    void RestartGame() { calls.push_back("RestartGame"); }
    void Sound() { calls.push_back("Sound"); }
    const MethodTable* Methods() const override {
        // Static, so the table is built on the first call, shared by every Manager, and still
        // there after the returned pointer leaves this method.
        static const MethodTable table{{
            {"RestartGame", &Manager::RestartGame},
            {"Sound", &Manager::Sound},
        }};
        return &table;
    }
};

class UiKit : public UiTest {
protected:
    kit::Kit ui{DistinctPalette()};
    // Refers to the palette of ui, so ui must stay declared above it: members are initialised in
    // order of declaration.
    const Palette& palette = ui.palette();
    // The object name is the first step of paths such as Canvas/RestartButton in the tests below.
    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    // The expected log text for a misspelt handler contains this object name.
    Manager* manager = CreateObject("UIManager")->AddComponent<Manager>();
};

TEST_F(UiKit, TextDefinitionLandsOnTheText) {
    // Values such as bold, right alignment and raycastTarget differ from the defaults checked in
    // the next test, so a field lost on the way to the component shows up.
    Text* t = ui.Text(canvas, {.name = "Score",
                               .text = "12",
                               .color = palette.accent,
                               .fontSize = 150,
                               .bold = true,
                               .alignment = TextAnchor::MiddleRight,
                               .wrap = false,
                               .bestFit = true,
                               .minSize = 30,
                               .maxSize = 160,
                               .lineSpacing = 1.2f,
                               .effect = TextEffect::Outline,
                               .effectColor = Colors::Black,
                               .effectDistance = {3, 3},
                               .raycastTarget = true,
                               .size = {600, 180},
                               .position = {10, -20},
                               .anchor = {0.5f, 1}});
    EXPECT_EQ(t->name(), "Score");
    EXPECT_EQ(t->text(), "12");
    EXPECT_EQ(t->color, palette.accent);
    EXPECT_EQ(t->fontSize, 150);
    EXPECT_EQ(t->fontStyle, FontStyle::Bold);
    EXPECT_EQ(t->alignment, TextAnchor::MiddleRight);
    EXPECT_FALSE(t->wrap);
    EXPECT_TRUE(t->bestFit);
    EXPECT_EQ(t->minSize, 30);
    EXPECT_EQ(t->maxSize, 160);
    EXPECT_EQ(t->lineSpacing, 1.2f);
    EXPECT_EQ(t->effect, TextEffect::Outline);
    EXPECT_EQ(t->effectColor, Colors::Black);
    EXPECT_EQ(t->effectDistance, Vec2(3, 3));
    EXPECT_TRUE(t->raycastTarget);
    RectTransform& r = t->rectTransform();
    EXPECT_EQ(r.sizeDelta, Vec2(600, 180));
    EXPECT_EQ(r.anchoredPosition(), Vec2(10, -20));
    // The one anchor in the definition sets both anchor corners and the pivot. With {0.5, 1} the
    // text hangs by its top centre from the parent's top centre.
    EXPECT_EQ(r.anchorMin, Vec2(0.5f, 1));
    EXPECT_EQ(r.anchorMax, Vec2(0.5f, 1));
    EXPECT_EQ(r.pivot, Vec2(0.5f, 1));
}

TEST_F(UiKit, DefaultsComeFromThePalette) {
    // No colour, style, alignment or size is given, so the checks below read what the kit fills
    // in.
    Text* text = ui.Text(canvas, {.text = "hello", .fontSize = 60});
    EXPECT_EQ(text->color, palette.text);
    EXPECT_EQ(text->fontStyle, FontStyle::Regular);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->raycastTarget) << "texts let the pointer through";
    EXPECT_EQ(text->maxSize, 60) << "best fit starts at the font size";
    EXPECT_EQ(text->rectTransform().sizeDelta, Vec2(900, 90));
    EXPECT_EQ(text->rectTransform().anchorMin, Vec2(0.5f));

    // A title is a Text with other defaults: bold, shadowed, and shrinking to fit from 140 down.
    Text* title = ui.Title(canvas, {.text = "GAME OVER"});
    EXPECT_EQ(title->fontStyle, FontStyle::Bold);
    EXPECT_EQ(title->effect, TextEffect::Shadow);
    EXPECT_EQ(title->effectColor, palette.shadow);
    EXPECT_TRUE(title->bestFit);
    EXPECT_EQ(title->maxSize, 140);
    EXPECT_EQ(title->rectTransform().anchoredPosition(), Vec2(0, -260));

    auto button = ui.Button(canvas, {.label = "PLAY"});
    EXPECT_EQ(button.object->name, "Button");
    EXPECT_EQ(button.face->color, palette.primary);
    EXPECT_EQ(button.label->color, palette.onPrimary);
    EXPECT_EQ(button.face->rectTransform().sizeDelta, Vec2(520, 150));
    EXPECT_NE(button.object->GetComponent<PressScale>(), nullptr);
    EXPECT_EQ(button.button->onClick.Count(), 0u) << "no handler unless given";

    auto icon = ui.IconButton(canvas, {.icon = Icon::Pause});
    EXPECT_EQ(icon.face->color, palette.secondary);
    EXPECT_EQ(icon.icon->color, palette.onSecondary);
    EXPECT_EQ(icon.icon->sprite, kit::IconSprite(Icon::Pause));
    // The definition gives no size; the icon takes 0.62 of a side of 140, which is 86.8 on both
    // axes.
    EXPECT_EQ(icon.icon->rectTransform().sizeDelta, Vec2(140 * 0.62f));
    EXPECT_FALSE(icon.icon->raycastTarget) << "the glyph leaves the pointer to the disc";

    auto panel = ui.Panel(canvas, {.size = {400, 300}});
    EXPECT_EQ(panel.image->color, palette.panel);
    // The radius comes from DistinctPalette. Two requests for the same radius must give equal
    // sprites for this to hold.
    EXPECT_EQ(panel.image->sprite, kit::RoundedRectSprite(20));
    EXPECT_TRUE(panel.image->raycastTarget);
    EXPECT_EQ(panel.group, panel.object->GetComponent<CanvasGroup>());

    Image* image = ui.Image(canvas, {.sprite = kit::CircleSprite()});
    EXPECT_EQ(image->color, Colors::White);
    // A plain image lets the pointer through, while a panel stops it.
    EXPECT_FALSE(image->raycastTarget);
}

TEST_F(UiKit, SecondaryStyleAndOwnColours) {
    // Face and label colours are settled separately: an own colour replaces its own half and the
    // style still supplies the other. The accent face therefore keeps the onPrimary label. A
    // colour written with three numbers has alpha 1.
    struct Case {
        const char* what;
        kit::ButtonDef def;
        Color face, label;
    } cases[] = {
        {"primary", {.label = "PLAY"}, palette.primary, palette.onPrimary},
        {"secondary", {.label = "MENU", .style = kit::ButtonStyle::Secondary}, palette.secondary, palette.onSecondary},
        {"own label colour",
         {.label = "CLIP", .style = kit::ButtonStyle::Secondary, .labelColor = palette.text},
         palette.secondary,
         palette.text},
        {"own face colour", {.label = "GO", .faceColor = palette.accent}, palette.accent, palette.onPrimary},
        {"own colours as numbers",
         {.label = "GO", .faceColor = {0.1f, 0.2f, 0.3f}, .labelColor = {1, 1, 1, 0.5f}},
         Color{0.1f, 0.2f, 0.3f, 1},
         Color{1, 1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        // The buttons pile up under the same canvas with the same default name, which is harmless
        // here because they are reached through the returned parts and not by path.
        auto b = ui.Button(canvas, c.def);
        EXPECT_EQ(b.face->color, c.face) << c.what;
        EXPECT_EQ(b.label->color, c.label) << c.what;
    }
}

TEST_F(UiKit, ReturnedPartsAreTheRealChildren) {
    auto button = ui.Button(canvas, {.name = "RestartButton", .label = "RESTART", .position = {0, -190}});
    // Looking the object up by path proves that the returned pointer is the object in the scene,
    // under the given name and parent.
    EXPECT_EQ(SceneObject::Find("Canvas/RestartButton"), button.object);
    EXPECT_EQ(button.button, button.object->GetComponent<Button>());
    EXPECT_EQ(button.face, button.object->GetComponent<Image>());
    EXPECT_EQ(button.label, button.object->transform().Find("Label")->sceneObject().GetComponent<Text>());
    EXPECT_EQ(button.label->text(), "RESTART");

    auto sound = ui.IconButton(button, {.name = "SoundUI", .icon = Icon::SoundOn});
    EXPECT_EQ(SceneObject::Find("Canvas/RestartButton/SoundUI"), sound.object) << "a widget is a parent";
    EXPECT_EQ(sound.icon, sound.object->transform().Find("Icon")->sceneObject().GetComponent<Image>());
    auto disc = ui.IconButton(canvas, {.name = "Home"});
    // Without an icon the returned pointer is null and no child is made, so code using the result
    // has to check it first.
    EXPECT_EQ(disc.icon, nullptr);
    EXPECT_EQ(disc.object->transform().childCount(), 0) << "no icon: a plain disc";

    auto toggle = ui.Toggle(canvas, {.name = "SoundToggle", .label = "Sound", .isOn = false});
    EXPECT_EQ(toggle.box, toggle.object->transform().Find("Box")->sceneObject().GetComponent<Image>());
    // The check mark sits inside the box, so its path has two steps, and the toggle's graphic
    // refers to that same image.
    EXPECT_EQ(toggle.check, toggle.object->transform().Find("Box/Check")->sceneObject().GetComponent<Image>());
    EXPECT_EQ(toggle.label->text(), "Sound");
    EXPECT_EQ(toggle.toggle->graphic.Get(), toggle.check);
    EXPECT_FALSE(toggle.toggle->isOn());

    auto view = ui.ScrollView(canvas, {.name = "Carousel", .horizontal = true, .size = {900, 320}});
    // The content is a RectTransform and Find yields a transform, so the scene objects behind them
    // are compared by address.
    EXPECT_EQ(&view.content->sceneObject(), &view.object->transform().Find("Viewport/Content")->sceneObject());
    EXPECT_EQ(view.scroll->content.Get(), view.content);
    EXPECT_TRUE(view.scroll->horizontal);

    ScoreCounter* counter = ui.ScoreCounter(canvas, {.name = "Score"});
    // The counter and the text it writes to share one object.
    EXPECT_EQ(counter->text.Get(), counter->GetComponent<Text>());
}

TEST_F(UiKit, OnClickBindsAMethodByNameOrANamedCall) {
    auto restart = ui.Button(canvas, {.name = "RestartButton", .label = "RESTART", .onClick = {manager, "RestartGame"}});
    auto sound = ui.IconButton(canvas, {.name = "SoundUI", .icon = Icon::SoundOn, .onClick = {manager, "Sound"}});
    // The lambda below holds this by reference. Destroying the manager at the end of the test
    // drops that call while formats is still in scope.
    int formats = 0;
    // This form takes a name for scripts, an owner that decides how long the call lives, and the
    // function to run.
    auto format = ui.Button(canvas, {.name = "GifButton", .onClick = {"SwitchFormat", manager, [&] { ++formats; }}});

    EXPECT_TRUE(restart.button->Click());
    EXPECT_TRUE(sound.button->Click());
    // The lookup goes by handler name, not by object name, which is GifButton here. The lambda
    // does not touch manager->calls, so that list holds just the two method clicks.
    EXPECT_TRUE(UiClickByName("SwitchFormat"));
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"RestartGame", "Sound"}));
    EXPECT_EQ(formats, 1);

    // Emptied first, so that the message found below must come from the next button.
    Log::Clear();
    auto typo = ui.Button(canvas, {.name = "Broken", .onClick = {manager, "RestartGaem"}});
    // A name missing from the method table still yields a working widget, just without a handler.
    EXPECT_EQ(typo.button->onClick.Count(), 0u);
    EXPECT_TRUE(Log::Contains("button handler RestartGaem: object UIManager has no method of that name"));

    DestroyNow(&manager->sceneObject());
    EXPECT_EQ(format.button->onClick.Count(), 0u) << "a named call goes with its owner";
}

}  // namespace engine::testing
