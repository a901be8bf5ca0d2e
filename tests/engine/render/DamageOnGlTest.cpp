// Redrawing only what changed, on the GL backend (SDL's offscreen driver): after each
// kind of change, the frame drawn over its damaged part of the kept picture must be
// the picture a whole redraw gives, to the bit (the render system's damage check draws
// each such frame twice and compares), and small changes must redraw a small part.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/font/TextMesh.h"
#include "engine/render/gl/GlBackend.h"
#include "tests/engine/render/GlTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// Submits the same UI quads every frame.
class QuadsEachFrame final : public Component {
public:
    std::span<const ScreenQuad> quads;
    void LateUpdate() override { SubmitScreenQuads(quads); }
};

class DamageOnGl : public rendertest::OnOffscreenGl {
protected:
    void SetUp() override {
        OnOffscreenGl::SetUp();
        if (HasFatalFailure()) return;
        render_->SetDamageCheck(true);
    }
    void Frame() {
        ScreenQuad q = panel_;
        SubmitScreenQuads({&q, 1});
        rt_->StepFrame();
    }
    std::vector<uint8_t> Picture() {
        auto image = ScreenCapture::CaptureImage();
        Frame();
        EXPECT_TRUE(image->ready);
        return image->rgb;
    }

    ScreenQuad panel_;  // a UI quad submitted every frame
};

}  // namespace

TEST_F(DamageOnGl, EachKindOfChangeRedrawsItsPartAsAWholeRedrawWould) {
    ASSERT_TRUE(render_->backend().KeepsPicture());
    Camera* camera = rendertest::MakeCamera({0, 0, -10}, true);
    camera->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
    RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
    auto* sun = CreateObject("Sun")->AddComponent<Light>();
    sun->transform().SetEulerAngles({50, 30, 0});

    auto* sprite = CreateObject("Sprite");
    sprite->transform().SetPosition({-2, 2, 0});
    auto* spriteRenderer = sprite->AddComponent<SpriteRenderer>(ProceduralSprites::Circle(64), Colors::White);
    auto painted = ProceduralSprites::Square(8, 8);
    auto* tile = CreateObject("Tile");
    tile->transform().SetPosition({2, -2, 0});
    tile->AddComponent<SpriteRenderer>(painted, Color(1, 1, 1, 0.7f));
    auto* cube = CreateObject("Cube");
    cube->transform().SetPosition({0, 0, 1});
    cube->transform().SetEulerAngles({20, 30, 0});
    cube->AddComponent<MeshRenderer>(Meshes::Box(), MakeMaterial("Lit", Colors::Yellow));
    auto* label = CreateObject("Label")->AddComponent<TextMesh>();
    label->text = "12";
    label->color = Colors::Green;
    label->transform().SetPosition({0, -3, 0});
    panel_.corner[0] = {20, 20}, panel_.corner[1] = {120, 20}, panel_.corner[2] = {120, 80}, panel_.corner[3] = {20, 80};
    panel_.color = Color(1, 0, 0, 0.5f);
    SceneObject* added = nullptr;
    for (int i = 0; i < 3; ++i) Frame();

    enum Share { None, Part, Whole };
    struct Step {
        const char* what;
        std::function<void()> change;
        Share share;
    } steps[] = {
        {"nothing", [] {}, None},
        {"a sprite moved", [&] { sprite->transform().SetPosition({-1.5f, 2.2f, 0}); }, Part},
        {"a sprite recoloured", [&] { spriteRenderer->color = Color(0, 1, 1, 1); }, Part},
        {"a texture's content changed",
         [&] {
             detail::TextureData* data = detail::MutableTexture(painted->texture);
             ASSERT_NE(data, nullptr);
             data->pixels[0] = 0;
             data->version++;
         },
         Part},
        {"a mesh moved", [&] { cube->transform().SetPosition({0.3f, 0.2f, 1}); }, Part},
        {"a mesh turned", [&] { cube->transform().SetEulerAngles({25, 30, 10}); }, Part},
        {"text changed", [&] { label->text = "123"; }, Part},
        {"a draw added",
         [&] {
             added = CreateObject("Added");
             added->transform().SetPosition({2.5f, 3, 0});
             added->AddComponent<SpriteRenderer>(ProceduralSprites::Square(4, 4), Color(1, 0, 1, 1));
         },
         Part},
        {"a draw removed", [&] { DestroyNow(added); }, Part},
        {"a UI quad moved", [&] { panel_.corner[1].x = panel_.corner[2].x = 140; }, Part},
        {"a clip set", [&] { panel_.clip = {30, 30, 50, 40}; }, Part},
        {"a clip changed", [&] { panel_.clip = {25, 30, 60, 40}; }, Part},
        {"the camera moved", [&] { camera->transform().SetPosition({0.2f, 0, -10}); }, Whole},
        {"the light turned", [&] { sun->transform().SetEulerAngles({60, 30, 0}); }, Whole},
        {"the background changed", [&] { camera->backgroundColor = Colors::Gray; }, Whole},
        {"nothing after the whole screen", [] {}, None},
    };
    for (const Step& s : steps) {
        s.change();
        Frame();
        float share = render_->stats().redrawnShare;
        switch (s.share) {
            case None: EXPECT_EQ(share, 0) << s.what; break;
            case Part:
                EXPECT_GT(share, 0) << s.what;
                EXPECT_LT(share, 0.5f) << s.what;
                break;
            case Whole: EXPECT_EQ(share, 1) << s.what; break;
        }
        EXPECT_EQ(render_->damageMismatches(), 0) << s.what;
        Frame();
        EXPECT_EQ(render_->stats().redrawnShare, 0) << "the frame after " << s.what;
    }
}

// A large change twice running draws straight to the window; the kept picture
// then is stale, and the next small change redraws it whole before small ones again.
TEST_F(DamageOnGl, AfterDrawingStraightToTheWindowTheNextFrameRedrawsWhole) {
    Camera* camera = rendertest::MakeCamera({0, 0, -10}, true);
    auto* sprite = CreateObject("Sprite");
    sprite->AddComponent<SpriteRenderer>(ProceduralSprites::Square(4, 4), Colors::Red);
    for (int i = 0; i < 3; ++i) Frame();
    for (float x : {0.1f, 0.2f, 0.3f}) {
        camera->transform().SetPosition({x, 0, -10});
        Frame();
        EXPECT_EQ(render_->stats().redrawnShare, 1);
    }
    sprite->transform().SetPosition({1, 0, 0});
    Frame();
    EXPECT_EQ(render_->stats().redrawnShare, 1) << "the kept picture is stale";
    sprite->transform().SetPosition({1.5f, 0, 0});
    Frame();
    EXPECT_LT(render_->stats().redrawnShare, 0.5f);
    EXPECT_EQ(render_->damageMismatches(), 0);
    // The window's picture, read as a screenshot, is the kept one.
    auto image = ScreenCapture::CaptureImage();
    Frame();
    ASSERT_TRUE(image->ready);
    Color at = image->Pixel(int(camera->WorldToScreenPoint({1.5f, 0, 0}).x), int(camera->WorldToScreenPoint({1.5f, 0, 0}).y));
    EXPECT_GT(at.r, 0.9f);
}

// The first frame goes straight to the window; the next, with nothing changed, is drawn
// whole into the kept picture (which was stale) and copied there: the same pixels, to
// the bit, for turned and blended sprites, lit and culled meshes and clipped UI quads.
TEST_F(DamageOnGl, TheKeptPictureHasTheWindowsOwnPixels) {
    struct Case {
        const char* what;
        bool orthographic;
        std::function<void()> build;
    } cases[] = {
        {"a turned, blended sprite", true,
         [] {
             auto* o = CreateObject("Sprite");
             o->transform().SetEulerAngles({0, 0, 11});
             o->transform().SetLocalScale({1.6f, 1.3f, 1});
             o->AddComponent<SpriteRenderer>(ProceduralSprites::Circle(), Color(1, 0.9f, 0.8f, 0.85f));
         }},
        {"sprites in perspective", false,
         [] {
             for (int i = 0; i < 3; ++i) {
                 auto* o = CreateObject("Sprite");
                 o->transform().SetPosition({-2.0f + 2.0f * float(i), 0.5f * float(i), 0});
                 o->transform().SetEulerAngles({10.0f * float(i), 20, 7});
                 o->AddComponent<SpriteRenderer>(ProceduralSprites::Ring(64, 0.3f, 32), Color(0.2f, 1, 0.4f, 0.6f));
             }
         }},
        // Edges on pixel centres, where the driver's rule for edges decides (as where
        // the UI's 1080 x 1920 layout meets the 540 x 960 window at odd positions).
        {"UI quads with edges on pixel centres", true,
         [] {
             static ScreenQuad quads[3];
             for (int i = 0; i < 3; ++i) {
                 float x = 201.5f + 40.0f * float(i), y = 301.5f + 22.0f * float(i);
                 quads[i].corner[0] = {x, y}, quads[i].corner[1] = {x + 33, y};
                 quads[i].corner[2] = {x + 33, y + 45}, quads[i].corner[3] = {x, y + 45};
                 quads[i].color = Color(0.2f, 0.3f * float(i), 1, 0.7f);
             }
             auto* o = CreateObject("Ui");
             o->AddComponent<QuadsEachFrame>()->quads = quads;
         }},
        {"a lit box, faces culled", false,
         [] {
             CreateObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, 30, 0});
             auto* cube = CreateObject("Cube");
             cube->transform().SetEulerAngles({20, 30, 5});
             cube->AddComponent<MeshRenderer>(Meshes::Box(), MakeMaterial("Lit", Colors::Yellow));
         }},
    };
    for (const Case& c : cases) {
        rt_ = std::make_unique<Runtime>();
        render_ = static_cast<RenderSystem*>(&rt_->AddSystem(std::make_unique<RenderSystem>(MakeGlBackend(*window_))));
        rendertest::MakeCamera({0, 0, -10}, c.orthographic)->backgroundColor = Colors::Gray;
        c.build();
        panel_.corner[0] = {20, 20}, panel_.corner[1] = {120, 30}, panel_.corner[2] = {110, 90}, panel_.corner[3] = {25, 80};
        panel_.color = Color(1, 0, 0, 0.5f);
        panel_.clip = {30, 25, 61, 47};
        std::vector<uint8_t> straight = Picture();
        std::vector<uint8_t> kept = Picture();
        EXPECT_EQ(render_->stats().redrawnShare, 1) << c.what;
        EXPECT_TRUE(straight == kept) << c.what;
    }
}
