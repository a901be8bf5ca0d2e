/*
 * Checks when the UI may reuse the quads of an earlier build and when it has to make them again.
 * One test builds a scene, changes a graphic and compares the next build with that of a second
 * UiSystem that holds nothing kept. Another rewrites a texture's pixels behind an unchanged image,
 * and the last counts Populate calls over still, changed and moving frames. Reuse depends on a
 * build having come before the change, so the tests draw first and change afterwards.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Sprite.h"

namespace engine::testing {

namespace {

// Equality is exact, with no tolerance, and the order of the quads counts. That works because both
// sides are computed from the same scene by the same code, and a tolerance could hide a stale quad
// that is only slightly off.
bool SameQuads(const std::vector<ScreenQuad>& a, const std::vector<ScreenQuad>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const ScreenQuad &p = a[i], &q = b[i];
        for (int k = 0; k < 4; ++k)
            if (p.corner[k] != q.corner[k] || p.uv[k] != q.uv[k]) return false;
        if (p.color != q.color || p.texture != q.texture || p.clip != q.clip) return false;
    }
    return true;
}

// A sprite of one colour, width x height texels.
std::shared_ptr<Sprite> Plain(int width, int height, uint8_t red) {
    // Widening width first keeps the whole product in size_t. Filling with 255 makes the texels
    // opaque, so the loop below has just the first byte of each group of four to set.
    std::vector<uint8_t> rgba(size_t(width) * height * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
    return MakeSprite("Plain", width, height, rgba.data());
}

}  // namespace

// A canvas with a plain image and a text.
struct DrawScene {
    Canvas* canvas;
    Image* image;
    Text* text;
};

class UiQuadReuse : public UiTest {
protected:
    // The returned pointers belong to objects under the canvas, so they dangle once the canvas
    // object is destroyed. On the 1080 x 1920 test screen the image covers (390, 860) to (690,
    // 1060).
    DrawScene Build() {
        DrawScene s;
        s.canvas = MakeCanvas("Canvas");
        s.image = MakeImage("Image", &s.canvas->transform(), {0.5f, 0.5f}, {300, 200});
        SceneObject* label = CreateObject("Label", &s.canvas->transform());
        EnsureRectTransform(*label).Place({0.5f, 0.25f}, {600, 120});
        s.text = label->AddComponent<Text>();
        s.text->SetText("Play");
        return s;
    }
};

// A change to a graphic after a build shows in the next one exactly as a first build
// of the changed scene draws it (a second UI, which has built nothing, draws that).
TEST_F(UiQuadReuse, EveryChangeToAGraphicRebuildsItsQuads) {
    // Being static, it can be used by the lambdas below without a capture, and the sprite outlives
    // every case that assigns it to an image.
    static const auto large = Plain(300, 300, 200);  // too large to copy into a page: drawn from itself
    struct Case {
        const char* what;
        // May be left empty, which skips it. It sets up a state in which the change has a visible
        // effect: fillAmount, for one, is tried on an image already made Filled.
        std::function<void(DrawScene&)> before;
        std::function<void(DrawScene&)> change;
    } cases[] = {
        {"image colour", {}, [](DrawScene& s) { s.image->color = Colors::Red; }},
        {"image colour through Colorable", {}, [](DrawScene& s) { s.image->SetColor({1, 1, 1, 0.5f}); }},
        {"image tint", {}, [](DrawScene& s) { s.image->tint = {0.5f, 0.5f, 0.5f, 1}; }},
        {"image visibility", {}, [](DrawScene& s) { s.image->visibility = 0.5f; }},
        {"image hidden by visibility", {}, [](DrawScene& s) { s.image->visibility = 0; }},
        {"image sprite", {}, [](DrawScene& s) { s.image->sprite = large; }},
        {"image override sprite", [](DrawScene& s) { s.image->sprite = large; },
         [](DrawScene& s) { s.image->overrideSprite = nullptr, s.image->sprite = nullptr; }},
        {"image type", {}, [](DrawScene& s) { s.image->type = ImageType::Filled, s.image->fillAmount = 0.5f; }},
        {"fill amount", [](DrawScene& s) { s.image->type = ImageType::Filled; }, [](DrawScene& s) { s.image->fillAmount = 0.3f; }},
        {"fill method", [](DrawScene& s) { s.image->type = ImageType::Filled, s.image->fillAmount = 0.3f; },
         [](DrawScene& s) { s.image->fillMethod = FillMethod::Horizontal; }},
        {"fill origin", [](DrawScene& s) { s.image->type = ImageType::Filled, s.image->fillAmount = 0.3f; },
         [](DrawScene& s) { s.image->fillOrigin = 2; }},
        {"fill direction", [](DrawScene& s) { s.image->type = ImageType::Filled, s.image->fillAmount = 0.3f; },
         [](DrawScene& s) { s.image->fillClockwise = false; }},
        {"text", {}, [](DrawScene& s) { s.text->SetText("Stop"); }},
        {"text number", {}, [](DrawScene& s) { s.text->SetText(42); }},
        {"text colour", {}, [](DrawScene& s) { s.text->color = Colors::Red; }},
        {"font size", {}, [](DrawScene& s) { s.text->fontSize = 60; }},
        {"font style", {}, [](DrawScene& s) { s.text->fontStyle = FontStyle::Bold; }},
        {"alignment", {}, [](DrawScene& s) { s.text->alignment = TextAnchor::MiddleCenter; }},
        {"line spacing", [](DrawScene& s) { s.text->SetText("Play\nagain"); }, [](DrawScene& s) { s.text->lineSpacing = 2; }},
        {"wrap", [](DrawScene& s) { s.text->SetText("Play the game again"), s.text->fontSize = 80; },
         [](DrawScene& s) { s.text->wrap = false; }},
        {"best fit", [](DrawScene& s) { s.text->maxSize = 100; }, [](DrawScene& s) { s.text->bestFit = true; }},
        {"best fit's largest size", [](DrawScene& s) { s.text->bestFit = true, s.text->maxSize = 100; },
         [](DrawScene& s) { s.text->maxSize = 60; }},
        {"best fit's smallest size, when none fits",
         [](DrawScene& s) { s.text->bestFit = true, s.text->SetText(std::string(2000, 'W')); },
         [](DrawScene& s) { s.text->minSize = 20; }},
        {"effect", {}, [](DrawScene& s) { s.text->effect = TextEffect::Outline; }},
        {"effect colour", [](DrawScene& s) { s.text->effect = TextEffect::Shadow; },
         [](DrawScene& s) { s.text->effectColor = Colors::Red; }},
        {"effect distance", [](DrawScene& s) { s.text->effect = TextEffect::Shadow; },
         [](DrawScene& s) { s.text->effectDistance = {6, -6}; }},
    };
    for (const Case& c : cases) {
        DrawScene s = Build();
        if (c.before) c.before(s);
        ui->BuildQuads();
        // A copy, since the comparison comes after another build has run.
        std::vector<ScreenQuad> before = ui->BuildQuads();  // the kept quads
        c.change(s);
        std::vector<ScreenQuad> after = ui->BuildQuads();
        // Knows this one canvas and has no earlier quads to fall back on, so what it draws is the
        // expected result.
        UiSystem fresh;
        fresh.Register(s.canvas);
        EXPECT_TRUE(SameQuads(after, fresh.BuildQuads())) << c.what;
        // Guards the case itself: if the change altered nothing drawn, the comparison above would
        // pass even with stale quads.
        EXPECT_FALSE(SameQuads(after, before)) << c.what << ": the case changes nothing drawn";
        // Without this the next case would have two canvases in ui but one in its fresh system,
        // and the two builds would differ for the wrong reason.
        DestroyNow(&s.canvas->sceneObject());
    }
}

// A sprite copied into the UI's sprite page draws from its own texture once its
// pixels change; kept quads would still point into the page.
TEST_F(UiQuadReuse, ATextureChangedInPlaceIsDrawnFromItself) {
    DrawScene s = Build();
    auto small = Plain(16, 16, 100);
    s.image->sprite = small;
    ui->BuildQuads();
    // Builds again on each call, then finds the image by its white colour and its first corner,
    // (540 - 150, 960 - 100) = (390, 860) for a centred 300 x 200 image. No match gives texture 0.
    auto drawnFrom = [&] {
        for (const ScreenQuad& q : ui->BuildQuads())
            if (q.color == Colors::White && q.corner[0] == Vec2(540 - 150, 960 - 100)) return q.texture;
        return TextureId(0);
    };
    ASSERT_NE(drawnFrom(), small->texture) << "copied into the page at first";
    std::vector<uint8_t> rgba(16 * 16 * 4, 50);
    // Neither the image nor the sprite is assigned to here, so the change can be noticed through
    // the texture alone. The size stays 16 x 16, which takes 1024 bytes.
    UpdateTexture(small->texture, 16, 16, rgba.data());
    EXPECT_EQ(drawnFrom(), small->texture);
}

// Counts its Populate calls; says it is unchanged when told to.
class CountingGraphic final : public Graphic {
public:
    int populates = 0;
    // Handed back by DrawsAsLastPopulated: true lets the UI keep the last quads, false makes it
    // call Populate again.
    bool unchanged = true;
    void Populate(const GraphicContext& context, std::vector<ScreenQuad>& out) override {
        ++populates;
        // The rect holds a corner in x and y and a size in z and w, so {10, 20, 100, 100} runs
        // from (10, 20) to (110, 120).
        AppendQuad(out, context, {context.rect.x, context.rect.y}, {context.rect.x + context.rect.z, context.rect.y + context.rect.w},
                   context.whiteUv, context.whiteUv, Colors::White, context.atlas);
    }
    bool DrawsAsLastPopulated() const override { return unchanged; }
};

// Still frames keep their quads; a graphic that changed, one that cannot tell, or a
// move anywhere builds them again.
TEST_F(UiQuadReuse, StillFramesKeepTheirQuads) {
    Canvas* canvas = MakeCanvas("Canvas");
    SceneObject* o = CreateObject("Counted", &canvas->transform());
    EnsureRectTransform(*o).Place({0.5f, 0.5f}, {100, 100});
    auto* g = o->AddComponent<CountingGraphic>();
    // Lets the first builds happen before counting starts.
    rt.RunFrames(2);
    struct Case {
        const char* what;
        std::function<void()> change;
        int populates;  // over three frames
    } cases[] = {
        {"nothing", [] {}, 0},
        {"graphic changed", [&] { g->unchanged = false; }, 3},
        {"moved each frame", [&] { o->transform().Translate({1, 0, 0}); }, 3},
    };
    for (const Case& c : cases) {
        // The case before may have left this false. The frame that follows takes in whatever that
        // case changed last, so the count starts from a settled state.
        g->unchanged = true;
        rt.StepFrame();
        int start = g->populates;
        for (int i = 0; i < 3; ++i) {
            c.change();
            rt.StepFrame();
        }
        // Three frames with a change before each give exactly 3, so a frame populates the graphic
        // once and not several times.
        EXPECT_EQ(g->populates - start, c.populates) << c.what;
    }
}

}  // namespace engine::testing
