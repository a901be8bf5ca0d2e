// The GL backend on SDL's offscreen driver (EGL, Mesa): small scenes are drawn and
// pixels probed. Needs no display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/render/DemoScenes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/render/font/TextMesh.h"
#include "engine/render/gl/GlBackend.h"
#include "tests/engine/render/GlTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

// Mesa's software driver keeps a few allocations to the end of the process; they are
// not ours. (Read by LeakSanitizer in sanitizer builds; unused otherwise.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}
// The sanitizer runtime misreads the dynamic TLS blocks of the GL driver's threads
// under this glibc, and its leak check then crashes at exit (google/sanitizers#1322);
// the documented way round is not to track __tls_get_addr.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {

class GlRender : public rendertest::OnOffscreenGl {
protected:
    // Draws one frame and returns its picture.
    std::shared_ptr<ScreenImage> Frame() {
        auto image = ScreenCapture::CaptureImage();
        rt_->StepFrame();
        EXPECT_TRUE(image->ready);
        return image;
    }
    static Color At(const ScreenImage& img, Vec3 screen) { return img.Pixel(int(screen.x), int(screen.y)); }
    static void ExpectColor(Color got, Color want, const std::string& what, float tol = 0.06f) {
        EXPECT_NEAR(got.r, want.r, tol) << what;
        EXPECT_NEAR(got.g, want.g, tol) << what;
        EXPECT_NEAR(got.b, want.b, tol) << what;
    }
    static MaterialRef Unlit(Color c, BlendMode blend = BlendMode::Opaque) {
        return MakeMaterial("Unlit", c, ShaderKind::Unlit, blend);
    }
    Camera* MakeCamera(bool ortho, Color background = Colors::Black) {
        Camera* c = rendertest::MakeCamera({0, 0, -10}, ortho);
        c->backgroundColor = background;
        return c;
    }
};

}  // namespace

TEST_F(GlRender, WindowReportsItsDrawableSize) {
    EXPECT_EQ(window_->drawableSize(), glm::ivec2(540, 960));
    rt_->StepFrame();
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

TEST_F(GlRender, RedCubeWhereTheCameraSaysInBothProjections) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera(ortho);
        auto* cube = CreateObject("Cube");
        cube->transform().SetPosition({2, -1.5f, 0});
        cube->AddComponent<MeshRenderer>(Meshes::Box(), Unlit(Colors::Red));
        auto img = Frame();
        Vec3 centre = cam->WorldToScreenPoint({2, -1.5f, 0});
        ExpectColor(At(*img, centre), Colors::Red, "cube centre");
        ExpectColor(At(*img, cam->WorldToScreenPoint({2.8f, -1.5f, 0})), Colors::Black, "right of the cube");
        ExpectColor(At(*img, cam->WorldToScreenPoint({0, 0, 0})), Colors::Black, "screen centre");
        DestroyNow(cube);
        DestroyNow(&cam->sceneObject());
    }
}

TEST_F(GlRender, LitFacesAreShadedAndFogFadesDistantOnes) {
    Camera* cam = MakeCamera(false);
    auto* sun = CreateObject("Sun");
    sun->transform().SetEulerAngles({0, 0, 0});  // shining along +Z, straight at the cube's near face
    sun->AddComponent<Light>();
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    auto* cube = CreateObject("Cube");
    cube->AddComponent<MeshRenderer>(Meshes::Box(), MakeMaterial("Lit", Colors::White));
    auto img = Frame();
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, 0, 0})), Colors::White, "lit face");
    sun->transform().SetEulerAngles({0, 90, 0});  // now from the side: ambient only on the near face
    img = Frame();
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, 0, 0})), Color(0.2f, 0.2f, 0.2f, 1), "ambient only");

    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = Colors::Green;
    RenderSettings::fogStartDistance = 1;
    RenderSettings::fogEndDistance = 5;  // the face is 9.5 away: all fog
    img = Frame();
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, 0, 0})), Colors::Green, "fogged");
}

// Each mesh shading (lit or not, highlight, texture, fog mode) is its own program: one
// material changed from frame to frame must be drawn by the program of its new settings.
TEST_F(GlRender, ALitMaterialIsShadedByItsSettingsOfEachFrame) {
    Camera* cam = MakeCamera(false);
    auto* sun = CreateObject("Sun");  // shining along +Z, straight at the cube's near face
    sun->AddComponent<Light>()->color = Colors::Gray;
    RenderSettings::ambientLight = Colors::Black;
    RenderSettings::fogColor = Colors::Green;
    auto* cube = CreateObject("Cube");
    MaterialRef lit = MakeMaterial("Lit", Colors::White);
    cube->AddComponent<MeshRenderer>(Meshes::Box(), lit);
    const uint8_t red[4] = {255, 0, 0, 255};
    TextureId redTexture = CreateTexture(1, 1, red);
    // The near face is 9.5 from the camera; the light alone gives it 0.5, the highlight
    // seen head-on adds 0.5 times the metallic amount.
    const float d = 9.5f, density = 0.1f;
    auto fogged = [](float f) { return Color(0.5f * f, 0.5f * f + (1 - f), 0.5f * f, 1); };
    struct Step {
        const char* what;
        float metallic;
        TextureId texture;
        bool fog;
        FogMode mode;
        Color seen;
    } steps[] = {
        {"lit", 0, 0, false, FogMode::Linear, Color(0.5f, 0.5f, 0.5f, 1)},
        {"with a highlight", 0.5f, 0, false, FogMode::Linear, Color(0.75f, 0.75f, 0.75f, 1)},
        {"textured red", 0, redTexture, false, FogMode::Linear, Color(0.5f, 0, 0, 1)},
        {"linear fog", 0, 0, true, FogMode::Linear, fogged((19 - d) / (19 - 1))},
        {"exponential fog", 0, 0, true, FogMode::Exponential, fogged(std::exp(-density * d))},
        {"exponential squared fog", 0, 0, true, FogMode::ExponentialSquared, fogged(std::exp(-(density * d) * (density * d)))},
        {"lit again", 0, 0, false, FogMode::Linear, Color(0.5f, 0.5f, 0.5f, 1)},
    };
    for (const Step& s : steps) {
        lit->SetFloat("_Metallic", s.metallic);
        lit->SetMainTexture(s.texture);
        RenderSettings::fog = s.fog;
        RenderSettings::fogMode = s.mode;
        RenderSettings::fogStartDistance = 1;
        RenderSettings::fogEndDistance = 19;
        RenderSettings::fogDensity = density;
        ExpectColor(At(*Frame(), cam->WorldToScreenPoint({0, 0, 0})), s.seen, s.what, 0.02f);
    }
    DestroyTexture(redTexture);
}

// A lit quad facing the camera or turned away: culled unless its material is double
// sided, when its back is lit as its front; and the material's tint multiplies in.
TEST_F(GlRender, BackFacesAndTintsShadeAsTheMaterialSays) {
    Camera* cam = MakeCamera(false, Colors::Blue);
    auto* sun = CreateObject("Sun");  // shining along +Z, straight at a quad facing the camera
    sun->AddComponent<Light>()->color = Colors::Gray;
    RenderSettings::ambientLight = Colors::Black;
    RenderSettings::fog = false;
    auto* quad = CreateObject("Quad");
    quad->transform().SetLocalScale(Vec3(4));
    MaterialRef lit = MakeMaterial("Lit", Colors::White);
    quad->AddComponent<MeshRenderer>(Meshes::Quad(), lit);
    const Color gray(0.5f, 0.5f, 0.5f, 1);
    struct Case {
        const char* what;
        bool turnedAway, doubleSided;
        Color tint, seen;
    } cases[] = {
        {"facing the camera", false, false, Colors::White, gray},
        {"turned away: culled", true, false, Colors::White, Colors::Blue},
        {"turned away, double sided: its back lit as its front", true, true, Colors::White, gray},
        {"facing the camera, double sided", false, true, Colors::White, gray},
        {"tinted", false, false, Color(0.5f, 1, 0, 1), Color(0.25f, 0.5f, 0, 1)},
        {"tinted, turned away, double sided", true, true, Color(1, 0, 1, 1), Color(0.5f, 0, 0.5f, 1)},
        {"white again", false, false, Colors::White, gray},
    };
    for (const Case& c : cases) {
        quad->transform().SetEulerAngles({0, c.turnedAway ? 180.0f : 0.0f, 0});
        lit->doubleSided = c.doubleSided;
        lit->SetColor("_TintColor", c.tint);
        ExpectColor(At(*Frame(), cam->WorldToScreenPoint({0, 0, 0})), c.seen, c.what, 0.02f);
    }
}

TEST_F(GlRender, AlphaAndAdditiveBlending) {
    MakeCamera(true, Color(0, 0, 0.5f, 1));
    auto* half = CreateObject("Half");
    half->transform().SetPosition({-1.5f, 0, 0});
    auto* sr = half->AddComponent<SpriteRenderer>(ProceduralSprites::Square(4, 4), Color(1, 0, 0, 0.5f));
    auto* glow = CreateObject("Glow");
    glow->transform().SetPosition({1.5f, 0, 0});
    auto* mr = glow->AddComponent<MeshRenderer>(Meshes::Quad(), Unlit(Colors::Green, BlendMode::Additive));
    auto img = Frame();
    Camera* cam = Camera::main();
    ExpectColor(At(*img, cam->WorldToScreenPoint({-1.5f, 0, 0})), Color(0.5f, 0, 0.25f, 1), "half red over dark blue");
    ExpectColor(At(*img, cam->WorldToScreenPoint({1.5f, 0, 0})), Color(0, 1, 0.5f, 1), "green added");
    (void)sr;
    (void)mr;
}

TEST_F(GlRender, LinesAndParticles) {
    Camera* cam = MakeCamera(true);
    auto* line = CreateObject("Line")->AddComponent<LineRenderer>();
    line->positions = {{-2, 2, 0}, {2, 2, 0}};
    line->SetWidth(0.4f, 0.4f);
    line->SetColors(Colors::Green, Colors::Green);
    auto* ps = CreateObject("Sparks")->AddComponent<ParticleSystem>();
    ps->transform().SetPosition({0, -2, 0});
    ps->main.playOnAwake = false;
    ps->main.startSpeed = 0;
    ps->main.startSize = 2;
    ps->main.startColor = Colors::Blue;
    ps->shape.enabled = false;  // all three at the centre, whatever the random state
    ps->Emit(3);
    auto img = Frame();
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, 2, 0})), Colors::Green, "on the line");
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, 2.5f, 0})), Colors::Black, "beside the line");
    Color spark = At(*img, cam->WorldToScreenPoint({0, -2, 0}));
    EXPECT_GT(spark.b, 0.8f) << "particle centre";
    EXPECT_LT(spark.r, 0.1f);
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, -3.2f, 0})), Colors::Black, "past the particle's edge");
}

TEST_F(GlRender, SpriteFlipMirrorsThePicture) {
    Camera* cam = MakeCamera(true);
    auto* o = CreateObject("Sprite");
    o->transform().SetLocalScale(Vec3(3));
    auto* sr = o->AddComponent<SpriteRenderer>(ProceduralSprites::Gradient(Colors::Red, Colors::Blue));
    Vec3 top = cam->WorldToScreenPoint({0, 1.5f, 0}), bottom = cam->WorldToScreenPoint({0, -1.5f, 0});
    auto img = Frame();
    Color t = At(*img, top), b = At(*img, bottom);
    EXPECT_GT(t.b, t.r) << "blue at the top";
    EXPECT_GT(b.r, b.b) << "red at the bottom";
    sr->flipY = true;
    img = Frame();
    t = At(*img, top);
    b = At(*img, bottom);
    EXPECT_GT(t.r, t.b) << "flipped: red at the top";
    EXPECT_GT(b.b, b.r);
}

TEST_F(GlRender, SkyboxGradientViewportAndScreenQuads) {
    Camera* cam = MakeCamera(true);
    cam->clearFlags = CameraClearFlags::Skybox;
    cam->skyTop = Colors::Blue;
    cam->skyBottom = Colors::Green;
    cam->rect = {0, 0, 0.5f, 1};  // left half only
    ScreenQuad q;
    q.corner[0] = {500, 10}, q.corner[1] = {530, 10}, q.corner[2] = {530, 40}, q.corner[3] = {500, 40};
    q.color = Colors::Red;
    SubmitScreenQuads({&q, 1});
    auto img = Frame();
    Color top = img->Pixel(100, 955), bottom = img->Pixel(100, 4);
    EXPECT_GT(top.b, 0.9f);
    EXPECT_GT(bottom.g, 0.9f);
    ExpectColor(img->Pixel(400, 480), Colors::Black, "outside the camera's rectangle");
    ExpectColor(img->Pixel(515, 25), Colors::Red, "UI quad");
}

// The screen is cleared to black before the cameras only where the first camera does
// not clear it all itself: what earlier frames drew never shows through.
TEST_F(GlRender, NothingFromAnEarlierFrameShowsWhateverTheFirstCameraClears) {
    struct Case {
        const char* what;
        CameraClearFlags flags;
        Vec4 rect;  // the camera's rectangle in the last frame
        Color want;
    };
    const Case cases[] = {
        {"solid colour", CameraClearFlags::SolidColor, {0, 0, 1, 1}, Colors::Gray},
        {"sky", CameraClearFlags::Skybox, {0, 0, 1, 1}, Colors::Blue},
        {"depth only", CameraClearFlags::Depth, {0, 0, 1, 1}, Colors::Black},
        {"nothing", CameraClearFlags::Nothing, {0, 0, 1, 1}, Colors::Black},
        {"solid colour on the left half", CameraClearFlags::SolidColor, {0, 0, 0.5f, 1}, Colors::Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* cam = MakeCamera(true, Colors::Gray);
        cam->clearFlags = c.flags;
        cam->skyTop = cam->skyBottom = Colors::Blue;
        auto* cube = CreateObject("Cube");
        cube->transform().SetPosition({2, 0, 0});
        cube->AddComponent<MeshRenderer>(Meshes::Box(), Unlit(Colors::White));
        Vec3 spot = cam->WorldToScreenPoint({2, 0, 0});
        // Both buffers of the swap chain show the cube, then it goes.
        Frame();
        ExpectColor(At(*Frame(), spot), Colors::White, "the cube");
        cube->SetActive(false);
        cam->rect = c.rect;
        ExpectColor(At(*Frame(), spot), c.want, "where the cube was");
        DestroyNow(cube);
        DestroyNow(&cam->sceneObject());
    }
}

// The screen's clear is left out only under a first draw that writes every pixel of it:
// anywhere else, what earlier frames drew must not show through.
TEST_F(GlRender, TheClearIsLeftOutOnlyUnderAQuadThatCoversTheWholeScreen) {
    const float w = float(Screen::width()), h = float(Screen::height());
    const uint8_t halfClear[4] = {255, 255, 255, 128};
    TextureId translucent = CreateTexture(1, 1, halfClear);
    struct Case {
        const char* what;
        Vec2 from, to;  // the quad's corners in pixels
        Color color;
        TextureId texture;
        Vec4 clip;
        Color seen;  // at the bottom-left corner, where the marker was
    };
    const Case cases[] = {
        {"covering, opaque", {0, 0}, {w, h}, Colors::Red, 0, {0, 0, -1, -1}, Colors::Red},
        {"a pixel short at the left", {1, 0}, {w, h}, Colors::Red, 0, {0, 0, -1, -1}, Colors::Black},
        {"a translucent colour", {0, 0}, {w, h}, Color(1, 0, 0, 0.5f), 0, {0, 0, -1, -1}, Color(0.5f, 0, 0, 1)},
        {"translucent texels", {0, 0}, {w, h}, Colors::Red, translucent, {0, 0, -1, -1}, Color(0.5f, 0, 0, 1)},
        {"clipped to the top half", {0, 0}, {w, h}, Colors::Red, 0, {0, h / 2, w, h / 2}, Colors::Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A white marker in the corner in both buffers of the swap chain, then the quad alone.
        ScreenQuad marker;
        marker.corner[0] = {0, 0}, marker.corner[1] = {20, 0}, marker.corner[2] = {20, 20}, marker.corner[3] = {0, 20};
        for (int i = 0; i < 2; ++i) {
            SubmitScreenQuads({&marker, 1});
            ExpectColor(Frame()->Pixel(0, 10), Colors::White, "the marker");
        }
        ScreenQuad q;
        q.corner[0] = c.from, q.corner[1] = {c.to.x, c.from.y}, q.corner[2] = c.to, q.corner[3] = {c.from.x, c.to.y};
        q.color = c.color;
        q.texture = c.texture;
        q.clip = c.clip;
        SubmitScreenQuads({&q, 1});
        ExpectColor(Frame()->Pixel(0, 10), c.seen, "where the marker was");
    }
    DestroyTexture(translucent);
}

// The depth clear waits for the first draw that tests depth, which may come after
// draws that do not, or in a later pass over the same pixels: it must still come.
TEST_F(GlRender, DepthIsClearedForTheFirstDrawThatTestsItAfterDrawsThatDoNot) {
    Camera* sprites = MakeCamera(true, Colors::Blue);
    sprites->cullingMask = 1u << 0;
    auto* sprite = CreateObject("Sprite");
    sprite->transform().SetPosition({0, 3, 0});
    sprite->AddComponent<SpriteRenderer>(ProceduralSprites::Square(4, 4), Colors::White);
    Camera* meshes = rendertest::MakeCamera({0, 0, -10}, true, {0, 0, 0}, "Meshes");
    meshes->sceneObject().tag = "Untagged";
    meshes->depth = 1;
    meshes->clearFlags = CameraClearFlags::Nothing;
    meshes->cullingMask = 1u << 1;
    // Near and in the middle for two frames: its depth is left in the depth buffer.
    auto* nearCube = CreateObject("Near");
    nearCube->layer = 1;
    nearCube->AddComponent<MeshRenderer>(Meshes::Box(), Unlit(Colors::Red));
    auto* farCube = CreateObject("Far");
    farCube->layer = 1;
    farCube->transform().SetPosition({0, 0, 3});
    farCube->AddComponent<MeshRenderer>(Meshes::Box(), Unlit(Colors::Green));
    Vec3 middle = sprites->WorldToScreenPoint({0, 0, 0});
    for (int i = 0; i < 2; ++i) ExpectColor(At(*Frame(), middle), Colors::Red, "the near cube");
    nearCube->SetActive(false);
    auto img = Frame();
    ExpectColor(At(*img, middle), Colors::Green, "the far cube, no longer behind anything");
    ExpectColor(At(*img, sprites->WorldToScreenPoint({0, 3, 0})), Colors::White, "the sprite");
}

TEST_F(GlRender, InstancedCubesAndAVertexVariant) {
    Camera* cam = MakeCamera(true);
    MaterialRef red = Unlit(Colors::Red);
    MeshRef box = Meshes::Box();
    for (int i = 0; i < 50; ++i) {
        auto* o = CreateObject("Cube");
        o->transform().SetPosition({-2 + (i % 5), -4 + (i / 5) * 0.5f, 0});
        o->transform().SetLocalScale(Vec3(0.3f));
        o->AddComponent<MeshRenderer>(box, red)->material().SetColor(i == 7 ? Colors::Blue : Colors::Red);
    }
    RegisterVertexVariant("test-lift", R"(
        uniform vec4 _OffSetV;
        void Bend(inout vec3 worldPos, inout vec4 color) { worldPos.y += _OffSetV.y; color.g = 1.0; })");
    auto* bent = CreateObject("Bent");
    bent->transform().SetPosition({0, 3, 0});
    MaterialRef bend = Unlit(Colors::Red);
    bend->vertexVariant = "test-lift";
    bend->SetVector("_OffSetV", {0, 1, 0, 0});
    bent->AddComponent<MeshRenderer>(Meshes::Box(Vec3(0.5f)), bend);
    auto img = Frame();
    EXPECT_EQ(render_->stats().meshDraws, 2) << "50 cubes in one instanced draw, the bent one alone";
    ExpectColor(At(*img, cam->WorldToScreenPoint({-2, -4, 0})), Colors::Red, "first cube");
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, -3.5f, 0})), Colors::Blue, "the eighth cube, own colour");
    ExpectColor(At(*img, cam->WorldToScreenPoint({2, -4 + 9 * 0.5f, 0})), Colors::Red, "last cube");
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, 4, 0})), Colors::Yellow, "bent up by one, green added", 0.1f);
    ExpectColor(At(*img, cam->WorldToScreenPoint({0, 3, 0})), Colors::Black, "not where its object is");
    EXPECT_FALSE(Log::Contains("vertex variant 'test-lift' failed to build"));
}

TEST_F(GlRender, CaptureToFileWritesAPng) {
    MakeCamera(true, Colors::Gray);
    auto path = std::filesystem::temp_directory_path() / "funfair_gl_capture.png";
    std::filesystem::remove(path);
    EXPECT_TRUE(ScreenCapture::CaptureToFile(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path)) << "taken at the end of the frame";
    rt_->StepFrame();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

TEST(GlWindow, NoDisplayIsAClearErrorNotACrash) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
    std::string error;
    auto w = Window::Create({}, &error);
    EXPECT_EQ(w, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST_F(GlRender, DemoSceneDrawsAndSavesItsPicture) {
    RegisterRenderDemoScenes(rt_->Scenes());
    ASSERT_TRUE(rt_->LoadSceneNow("demo-cube"));
    rt_->RunSeconds(2);
    const char* env = std::getenv("FUNFAIR_RENDER_DEMO_PNG");
    std::string path = env ? env : (std::filesystem::temp_directory_path() / "funfair_demo.png").string();
    ASSERT_TRUE(ScreenCapture::CaptureToFile(path));
    auto img = Frame();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_LT(render_->stats().drawCalls, 20);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    Color cube = At(*img, cam->WorldToScreenPoint(Camera::main()->transform().position() * 0.0f + Vec3(0, 1.2f, 0)));
    EXPECT_GT(cube.r, cube.b) << "the coral cube in the middle";
}

namespace {
// How many pixels of the picture inside a rectangle are brighter than half.
int BrightPixels(const ScreenImage& img, glm::ivec4 rect) {
    int n = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y)
        for (int x = rect.x; x < rect.x + rect.z; ++x) n += img.Pixel(x, y).g > 0.5f;
    return n;
}
}  // namespace

TEST_F(GlRender, TextMeshDrawsItsGlyphsAroundItsAnchor) {
    MakeCamera(true)->orthographicSize = 5;
    auto* o = CreateObject("Label");
    auto* text = o->AddComponent<TextMesh>();
    text->text = "HELLO";
    text->characterSize = 1.5f;
    text->color = Colors::Green;
    auto img = Frame();
    // Centred on the origin: the middle of the screen holds glyph pixels, a corner none.
    Bounds b = text->bounds();
    Camera* cam = Camera::main();
    Vec3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    glm::ivec4 box(int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y));
    EXPECT_GT(box.z, box.w) << "five letters are wider than tall";
    EXPECT_GT(BrightPixels(*img, box), box.z * box.w / 10);
    EXPECT_EQ(BrightPixels(*img, {0, 0, 40, 40}), 0);
}

TEST_F(GlRender, CameraDrawsIntoItsRenderTextureNotOnTheScreen) {
    Camera* screen = MakeCamera(true, Colors::Black);
    screen->cullingMask = 1u << 1;  // sees only the picture of the texture
    Camera* offscreen = rendertest::MakeCamera({0, 0, -10}, true, {0, 0, 0}, "Offscreen");
    offscreen->backgroundColor = Colors::Blue;
    offscreen->orthographicSize = 2;
    offscreen->cullingMask = 1u << 0;
    auto target = MakeRenderTexture(64, 64);
    offscreen->targetTexture = target;
    auto* cube = CreateObject("Cube");
    cube->AddComponent<MeshRenderer>(Meshes::Box(), Unlit(Colors::Red));

    auto texture = ScreenCapture::CaptureRenderTexture(target);
    auto img = Frame();
    ASSERT_TRUE(texture->ready);
    ASSERT_EQ(texture->width, 64);
    ASSERT_EQ(texture->height, 64);
    // The cube is 1 unit of the 4 the view spans: the middle quarter of the texture.
    ExpectColor(texture->Pixel(32, 32), Colors::Red, "texture centre");
    ExpectColor(texture->Pixel(2, 2), Colors::Blue, "texture corner");
    ExpectColor(texture->Pixel(32, 50), Colors::Blue, "above the cube");
    ExpectColor(At(*img, screen->WorldToScreenPoint({0, 0, 0})), Colors::Black, "the screen shows no cube");

    // Its colour texture is an ordinary one: a sprite on the screen shows it.
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = target->texture();
    sprite->rect = {0, 0, 64, 64};
    sprite->pixelsPerUnit = 32;  // 2 units across
    auto* picture = CreateObject("Picture");
    picture->layer = 1;
    picture->AddComponent<SpriteRenderer>(sprite);
    img = Frame();
    ExpectColor(At(*img, screen->WorldToScreenPoint({0, 0, 0})), Colors::Red, "the texture's cube on screen");
    ExpectColor(At(*img, screen->WorldToScreenPoint({0.8f, 0.8f, 0})), Colors::Blue, "the texture's clear on screen");
    ExpectColor(At(*img, screen->WorldToScreenPoint({1.5f, 0, 0})), Colors::Black, "beside the picture");
}

TEST_F(GlRender, CameraCaptureHasThatCameraAlone) {
    Camera* main = MakeCamera(true, Colors::Red);
    Camera* overlay = rendertest::MakeCamera({0, 0, -10}, true, {0, 0, 0}, "Overlay");
    overlay->sceneObject().tag = "Untagged";
    overlay->depth = 1;
    overlay->backgroundColor = Colors::Blue;
    overlay->rect = {0, 0, 0.5f, 0.5f};  // over the screen's lower left quarter

    auto alone = ScreenCapture::CaptureCamera(main);
    auto screen = Frame();
    ASSERT_TRUE(alone->ready);
    EXPECT_EQ(alone->width, Screen::width());
    EXPECT_EQ(alone->height, Screen::height());
    ExpectColor(At(*screen, {10, 10, 0}), Colors::Blue, "the overlay on the screen");
    ExpectColor(alone->Pixel(10, 10), Colors::Red, "the main camera alone");

    // A camera gone before the frame is drawn: the capture fails and says so.
    auto gone = ScreenCapture::CaptureCamera(overlay);
    DestroyNow(&overlay->sceneObject());
    Frame();
    EXPECT_TRUE(gone->failed);
    EXPECT_TRUE(Log::Contains("screenshot: the camera is gone"));
    EXPECT_TRUE(ScreenCapture::CaptureCamera(nullptr)->failed);
}

// The backend skips the depth test while the target's depth is as cleared; depth an
// opaque draw wrote must still hide what is behind it, in its pass and in later ones.
TEST_F(GlRender, DepthWrittenByAnOpaqueDrawHidesLaterDrawsBehindIt) {
    struct Case {
        const char* what;
        bool secondCamera;
        CameraClearFlags secondClears;
        Color centre;
    } cases[] = {
        {"one camera", false, CameraClearFlags::Nothing, Colors::Red},
        {"a later camera keeping the depth", true, CameraClearFlags::Nothing, Colors::Red},
        {"a later camera clearing the depth", true, CameraClearFlags::Depth, Colors::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* cam = MakeCamera(true);
        cam->cullingMask = 1u << 0;
        auto* cube = CreateObject("Cube");
        cube->AddComponent<MeshRenderer>(Meshes::Box(), Unlit(Colors::Red));
        // Wider than the cube and behind it (the camera looks along +Z from z = -10).
        auto* behind = CreateObject("Behind");
        behind->transform().SetPosition({0, 0, 2});
        behind->transform().SetLocalScale(Vec3(3));
        behind->AddComponent<SpriteRenderer>(ProceduralSprites::Square(4, 4), Colors::Green);
        Camera* second = nullptr;
        if (c.secondCamera) {
            behind->layer = 1;
            second = rendertest::MakeCamera({0, 0, -10}, true, {0, 0, 0}, "Second");
            second->sceneObject().tag = "Untagged";
            second->depth = 1;
            second->clearFlags = c.secondClears;
            second->cullingMask = 1u << 1;
        }
        auto img = Frame();
        ExpectColor(At(*img, cam->WorldToScreenPoint({0, 0, 0})), c.centre, "in front of the sprite");
        ExpectColor(At(*img, cam->WorldToScreenPoint({1.2f, 0, 0})), Colors::Green, "the sprite beside the cube");
        DestroyNow(cube);
        DestroyNow(behind);
        DestroyNow(&cam->sceneObject());
        if (second) DestroyNow(&second->sceneObject());
    }
}

// Blending is left out where the texture and colours are opaque, and sampling where
// the texture is all white: both must follow every change of the texture's pixels.
TEST_F(GlRender, BlendingAndSamplingFollowEveryChangeOfATexture) {
    MakeCamera(true, Colors::Blue);
    auto fill = [](uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        std::vector<uint8_t> rgba(4 * 4 * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = a;
        return rgba;
    };
    TextureId texture = CreateTexture(4, 4, fill(255, 255, 255, 255).data());
    struct Step {
        const char* what;
        std::vector<uint8_t> pixels;  // empty: as before
        Color quad;
        Color seen;
    } steps[] = {
        {"half-clear red over opaque white", {}, Color(1, 0, 0, 0.5f), Color(0.5f, 0, 0.5f, 1)},
        {"opaque red over opaque white", {}, Colors::Red, Colors::Red},
        {"the texture made clear", fill(255, 255, 255, 0), Colors::Red, Colors::Blue},
        {"the texture made half clear", fill(255, 255, 255, 128), Colors::Red, Color(0.5f, 0, 0.5f, 1)},
        {"the texture made opaque green", fill(0, 255, 0, 255), Colors::White, Colors::Green},
        {"and white again", fill(255, 255, 255, 255), Colors::Red, Colors::Red},
    };
    for (const Step& s : steps) {
        if (!s.pixels.empty()) UpdateTexture(texture, 4, 4, s.pixels.data());
        ScreenQuad q;
        q.corner[0] = {100, 100}, q.corner[1] = {200, 100}, q.corner[2] = {200, 200}, q.corner[3] = {100, 200};
        q.color = s.quad;
        q.texture = texture;
        SubmitScreenQuads({&q, 1});
        auto img = Frame();
        ExpectColor(img->Pixel(150, 150), s.seen, s.what, 0.03f);
        ExpectColor(img->Pixel(250, 150), Colors::Blue, std::string(s.what) + ": beside the quad");
    }
    DestroyTexture(texture);
}

// The same for a quad that samples only part of a texture (a sprite on a page): the
// part's opacity is looked up again after every change of the pixels.
TEST_F(GlRender, BlendingFollowsTheOpacityOfThePartOfATextureAQuadSamples) {
    MakeCamera(true, Colors::Blue);
    // 8 x 4 texels, white; the left five columns with this alpha, the rest clear.
    auto page = [](uint8_t leftAlpha) {
        std::vector<uint8_t> rgba(8 * 4 * 4, 255);
        for (int i = 0; i < 8 * 4; ++i) rgba[size_t(i) * 4 + 3] = i % 8 < 5 ? leftAlpha : 0;
        return rgba;
    };
    TextureId texture = CreateTexture(8, 4, page(255).data());
    struct Step {
        uint8_t leftAlpha;
        Color seen;
    } steps[] = {{255, Colors::Red}, {0, Colors::Blue}, {255, Colors::Red}};
    for (const Step& s : steps) {
        SCOPED_TRACE(int(s.leftAlpha));
        UpdateTexture(texture, 8, 4, page(s.leftAlpha).data());
        ScreenQuad q;
        q.corner[0] = {100, 100}, q.corner[1] = {200, 100}, q.corner[2] = {200, 200}, q.corner[3] = {100, 200};
        // From the centre of texel 0 to that of texel 3 across (bilinear reads reach
        // texel 4, no further), and of rows 1 to 2 up.
        float u0 = 0.5f / 8, u1 = 3.5f / 8, v0 = 1.5f / 4, v1 = 2.5f / 4;
        q.uv[0] = {u0, v0}, q.uv[1] = {u1, v0}, q.uv[2] = {u1, v1}, q.uv[3] = {u0, v1};
        q.color = Colors::Red;
        q.texture = texture;
        SubmitScreenQuads({&q, 1});
        auto img = Frame();
        ExpectColor(img->Pixel(150, 150), s.seen, "inside the quad", 0.03f);
    }
    DestroyTexture(texture);
}

namespace {
// Pixels of two pictures of one size that differ by more than tolerance in a channel.
int DifferentPixels(const ScreenImage& a, const ScreenImage& b, int tolerance = 0) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3) {
        bool differs = false;
        for (size_t c = 0; c < 3; ++c) differs = differs || std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c])) > tolerance;
        n += differs;
    }
    return n;
}
// A w x h painted texture: rings of colour and alpha, so filtering shows any shift.
SpriteRef Rings(int w, int h, bool smooth = true) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {uint8_t(x * 37), uint8_t(y * 53), uint8_t((x + y) * 11), uint8_t(128 + (x ^ y) * 9)});
    return MakeSprite("rings", w, h, rgba.data(), 10, smooth);
}
}  // namespace

TEST_F(GlRender, SpritesOnTheSharedPageLookAsOnTheirOwnTextures) {
    MakeCamera(false, Colors::Gray);
    SpriteRef wide = Rings(13, 7), tall = Rings(5, 9), circle = ProceduralSprites::Circle();
    SpriteRef pixelArt = Rings(6, 5, false), pixelArt2 = Rings(4, 4, false);
    struct Placed { SpriteRef sprite; Vec3 position, euler, scale; bool flip; } placed[] = {
        {wide, {-1.2f, 1.5f, 0.5f}, {0, 0, 17}, {2.3f, 2.9f, 1}, false},
        {tall, {1.1f, 1.2f, 0.4f}, {0, 0, -8}, {3.1f, 2.2f, 1}, true},
        {circle, {-0.7f, -1.6f, 0.3f}, {20, 30, 0}, {1.7f, 1.7f, 1}, false},
        {wide, {1.3f, -1.4f, 0.2f}, {0, 0, 45}, {1.3f, 2.6f, 1}, true},
        {tall, {0.2f, 0.1f, 0.1f}, {0, 0, 0}, {4, 4, 1}, false},  // over the others, half see-through
        // Upright pixel art, texel edges wherever they fall.
        {pixelArt, {-1.9f, 0.2f, 0}, {0, 0, 0}, {3.3f, 2.7f, 1}, false},
        {pixelArt2, {1.7f, 0.3f, 0}, {0, 0, 0}, {2.2f, 2.2f, 1}, true},
        {pixelArt, {0.15f, -0.45f, 0}, {0, 0, 90}, {2.9f, 2.9f, 1}, false},
    };
    for (const Placed& p : placed) {
        auto* o = CreateObject("Sprite");
        o->transform().SetPosition(p.position);
        o->transform().SetEulerAngles(p.euler);
        o->transform().SetLocalScale(p.scale);
        o->AddComponent<SpriteRenderer>(p.sprite)->flipX = p.flip;
    }
    auto paged = Frame();
    int pagedDraws = render_->stats().drawCalls;
    // Textures whose pixels were set again draw from themselves.
    for (const SpriteRef& s : {wide, tall, circle, pixelArt, pixelArt2}) {
        const detail::TextureData* t = detail::FindTexture(s->texture);
        std::vector<uint8_t> same = t->pixels;
        UpdateTexture(s->texture, t->width, t->height, same.data());
    }
    auto own = Frame();
    EXPECT_LT(pagedDraws + 3, render_->stats().drawCalls) << "the smooth sprites, at least, share the page";
    // Filtering the page reads the same texels; its coordinates may round a hair apart.
    EXPECT_EQ(DifferentPixels(*paged, *own, 1), 0);
    EXPECT_LE(DifferentPixels(*paged, *own), paged->width * paged->height / 1000);
}

TEST_F(GlRender, MergedMeshesLookAsTheyDoDrawnOneByOne) {
    MakeCamera(false, Colors::Gray);
    auto* sun = CreateObject("Sun");
    sun->transform().SetEulerAngles({35, 20, 0});
    sun->AddComponent<Light>();
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 5;
    RenderSettings::fogEndDistance = 30;
    MaterialRef shared = MakeMaterial("Lit", Colors::White);
    shared->SetFloat("_Metallic", 0.5f);
    struct Part { MeshRef mesh; Vec3 position, euler, scale; Color color; } parts[] = {
        {Meshes::Box(), {-1.5f, 2, 0}, {20, 35, 10}, {1, 0.6f, 1.4f}, Colors::Red},
        {Meshes::Sphere(), {1.5f, 2, 3}, {0, 0, 0}, {1.2f, 2, 1.2f}, Colors::Yellow},
        {Meshes::Cone(), {-1.2f, -2, 1}, {-30, 0, 15}, {1.5f, 1.5f, 1.5f}, Colors::Green},
        {Meshes::Torus(), {1.4f, -1.8f, -1}, {70, 10, 0}, {2, 2, 2}, Color(0.2f, 0.8f, 0.9f, 1)},
    };
    std::vector<MeshRenderer*> renderers;
    for (const Part& p : parts) {
        auto* o = CreateObject("Part");
        o->transform().SetPosition(p.position);
        o->transform().SetEulerAngles(p.euler);
        o->transform().SetLocalScale(p.scale);
        auto* r = o->AddComponent<MeshRenderer>(p.mesh, shared);
        r->material().SetColor(p.color);  // own instances of one state
        renderers.push_back(r);
    }
    auto merged = Frame();
    EXPECT_EQ(render_->stats().drawCalls, 1);
    EXPECT_EQ(render_->stats().meshInstances, 4);
    // A property no shader reads gives each its own state: one draw each.
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->material().SetFloat("_Apart", float(i));
    auto apart = Frame();
    EXPECT_EQ(render_->stats().drawCalls, 4);
    // The same shapes, lit and fogged alike: moved on the CPU rather than the GPU,
    // a vertex may round a hair apart, and with it the odd pixel on an edge.
    EXPECT_EQ(DifferentPixels(*merged, *apart, 1), 0);
    EXPECT_LE(DifferentPixels(*merged, *apart), 20);
}

// Each program the backend builds is kept in the cache file; a later backend loads them
// from there, and one whose stored binary the driver rejects compiles it again. The
// pictures stay the same to the byte, whichever way the programs came.
TEST_F(GlRender, ProgramsFromTheCacheFileDrawTheSamePicture) {
    const auto folder = std::filesystem::temp_directory_path() / "funfair_gl_program_cache";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "gl-programs.cache").string();
    RegisterVertexVariant("test-cache-lift", R"(
        uniform vec4 _LiftV;
        void Bend(inout vec3 worldPos, inout vec4 color) { worldPos.y += _LiftV.y; })");
    // The three built-in programs and a vertex variant, lit and fogged.
    auto draw = [&](const std::string& cacheFile) {
        rt_ = std::make_unique<Runtime>();
        render_ = static_cast<RenderSystem*>(
            &rt_->AddSystem(std::make_unique<RenderSystem>(MakeGlBackend(*window_, cacheFile))));
        MakeCamera(false, Color(0, 0, 0.3f, 1));
        auto* sun = CreateObject("Sun");
        sun->transform().SetEulerAngles({30, 20, 0});
        sun->AddComponent<Light>();
        RenderSettings::fog = true;
        RenderSettings::fogMode = FogMode::Linear;
        RenderSettings::fogStartDistance = 8;
        RenderSettings::fogEndDistance = 14;
        CreateObject("Lit")->AddComponent<MeshRenderer>(Meshes::Box(), MakeMaterial("Lit", Colors::White));
        auto* bent = CreateObject("Bent");
        bent->transform().SetPosition({-2, 0, 0});
        MaterialRef lift = Unlit(Colors::Green);
        lift->vertexVariant = "test-cache-lift";
        lift->SetVector("_LiftV", {0, 1.5f, 0, 0});
        bent->AddComponent<MeshRenderer>(Meshes::Box(Vec3(0.6f)), lift);
        auto* white = CreateObject("White");
        white->transform().SetPosition({2, 1, 0});
        white->AddComponent<SpriteRenderer>(ProceduralSprites::Square(8, 8), Colors::White);
        auto* ring = CreateObject("Ring");
        ring->transform().SetPosition({2, -1.5f, 0});
        ring->AddComponent<SpriteRenderer>(ProceduralSprites::Ring(64, 0.3f, 32), Color(1, 0.5f, 0, 0.7f));
        auto picture = Frame()->rgb;
        RenderSettings::fog = false;
        return picture;
    };
    const auto compiled = draw("");
    EXPECT_FALSE(std::filesystem::exists(file)) << "no file named: nothing kept";

    EXPECT_EQ(draw(file), compiled) << "compiled and stored";
    const auto size = std::filesystem::file_size(file);
    EXPECT_GT(size, 0u);
    EXPECT_EQ(draw(file), compiled) << "loaded from the file";
    EXPECT_EQ(std::filesystem::file_size(file), size) << "nothing new to store";

    // Damage the last stored binary (the file's last bytes) as another driver build's would look.
    const std::string junk(32, '\x5a');
    {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(-32, std::ios::end);
        f.write(junk.data(), std::streamsize(junk.size()));
    }
    EXPECT_EQ(draw(file), compiled) << "the rejected program compiled again";
    {
        std::ifstream f(file, std::ios::binary);
        f.seekg(-32, std::ios::end);
        std::string tail(32, '\0');
        f.read(tail.data(), std::streamsize(tail.size()));
        EXPECT_NE(tail, junk) << "its binary replaced";
    }
    EXPECT_EQ(draw(file), compiled) << "loaded again";
    EXPECT_FALSE(Log::Contains("failed"));
    std::filesystem::remove_all(folder);
}

// Sprites that reach the shared page in later frames arrive by uploads of just their
// copies; each frame must look as when a fresh backend uploaded the page holding the
// same sprites at once.
TEST_F(GlRender, SpritesAddedToThePageFrameByFrameLookAsOnAPageUploadedAtOnce) {
    const SpriteRef sprites[] = {Rings(13, 7), ProceduralSprites::Circle(), Rings(5, 9), Rings(40, 3),
                                 ProceduralSprites::Ring(64, 0.3f, 32)};
    auto place = [&](size_t i) {
        auto* o = CreateObject("Sprite");
        o->transform().SetPosition({-1.8f + 0.9f * float(i), 0.6f * float(i % 2), 0});
        o->transform().SetEulerAngles({0, 0, 11.0f * float(i)});
        o->transform().SetLocalScale({1.6f, 1.3f, 1});
        o->AddComponent<SpriteRenderer>(sprites[i], Color(1, 0.9f, 0.8f, 0.85f));
    };
    auto fresh = [&] {
        rt_ = std::make_unique<Runtime>();
        render_ = static_cast<RenderSystem*>(&rt_->AddSystem(std::make_unique<RenderSystem>(MakeGlBackend(*window_))));
        MakeCamera(false, Colors::Gray);
    };
    std::vector<std::vector<uint8_t>> growing;
    fresh();
    for (size_t i = 0; i < std::size(sprites); ++i) {
        place(i);
        growing.push_back(Frame()->rgb);
    }
    for (size_t n = 1; n <= std::size(sprites); ++n) {
        SCOPED_TRACE(n);
        fresh();
        for (size_t i = 0; i < n; ++i) place(i);
        EXPECT_EQ(Frame()->rgb, growing[n - 1]);
    }
}

// A texture changed in part (as the page is) may stop being opaque or all white:
// blending and sampling must follow, as they do for a texture set again whole.
TEST_F(GlRender, BlendingAndSamplingFollowAChangeToPartOfATexture) {
    const struct {
        const char* what;
        uint8_t r, g, b, a;
        Color want;
    } cases[] = {
        {"a red part of a white texture", 255, 0, 0, 255, Colors::Red},
        {"a half see-through part of an opaque one", 255, 255, 255, 128, Color(0.75f, 0.75f, 1.0f, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* cam = MakeCamera(true, Color(0.5f, 0.5f, 1, 1));
        // Too large for the shared pages: drawn from its own texture.
        constexpr int kSize = 160;
        std::vector<uint8_t> white(kSize * kSize * 4, 255);
        std::shared_ptr<Sprite> sprite = MakeSprite("part", kSize, kSize, white.data(), kSize / 4.0f, false);
        auto* o = CreateObject("Quad");
        o->AddComponent<SpriteRenderer>(sprite);
        auto img = Frame();
        ExpectColor(At(*img, cam->WorldToScreenPoint({1, 1, 0})), Colors::White, "all white first");
        detail::TextureData* t = detail::MutableTexture(sprite->texture);
        for (int y = kSize / 2; y < kSize; ++y)
            for (int x = kSize / 2; x < kSize; ++x) {
                uint8_t* texel = &t->pixels[size_t(y * kSize + x) * 4];
                texel[0] = c.r, texel[1] = c.g, texel[2] = c.b, texel[3] = c.a;
            }
        detail::ChangedPart(*t, {kSize / 2, kSize / 2, kSize / 2, kSize / 2});
        img = Frame();
        ExpectColor(At(*img, cam->WorldToScreenPoint({1, 1, 0})), c.want, "in the changed part");
        ExpectColor(At(*img, cam->WorldToScreenPoint({-1, -1, 0})), Colors::White, "outside it");
        DestroyNow(o);
        DestroyNow(&cam->sceneObject());
    }
}

// Glyphs baked frame by frame reach the GPU as changed parts of the atlas: the picture
// must equal that of a backend that uploads the atlas once, with every glyph in it.
TEST_F(GlRender, TextAddedFrameByFrameLooksAsWithTheAtlasUploadedAtOnce) {
    const char* lines[] = {"Quiz", "jov&", "WAXY", "kb 7%", "fg@#"};
    auto place = [&](size_t i) {
        auto* o = CreateObject("Label");
        o->transform().SetPosition({-1.5f + 0.4f * float(i), 2.0f - 1.0f * float(i), 0});
        auto* text = o->AddComponent<TextMesh>();
        text->text = lines[i];
        text->style = FontStyle::Bold;
        text->characterSize = 0.8f + 0.15f * float(i);
        text->color = Color(1, 0.9f, 0.6f, 1);
    };
    auto fresh = [&] {
        rt_ = std::make_unique<Runtime>();
        render_ = static_cast<RenderSystem*>(&rt_->AddSystem(std::make_unique<RenderSystem>(MakeGlBackend(*window_))));
        MakeCamera(true, Colors::Gray)->orthographicSize = 3;
    };
    std::vector<std::vector<uint8_t>> growing;
    fresh();
    for (size_t i = 0; i < std::size(lines); ++i) {
        place(i);
        growing.push_back(Frame()->rgb);
    }
    for (size_t n = 1; n <= std::size(lines); ++n) {
        SCOPED_TRACE(n);
        fresh();
        for (size_t i = 0; i < n; ++i) place(i);
        EXPECT_EQ(Frame()->rgb, growing[n - 1]);
    }
}
