// The scene "flapy": sky, three pipes with their shut animation, the bird templates,
// the bone pile, the blood effect, the sounds and the four panels. Art is drawn in
// code; every number set on a component lives here.
#include "games/flappy/Scene.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Text.h"
#include "games/flappy/AutoDestroy.h"
#include "games/flappy/BirdController.h"
#include "games/flappy/Bone.h"
#include "games/flappy/BoneManager.h"
#include "games/flappy/GameManagerfly.h"
#include "games/flappy/PipeController.h"
#include "games/flappy/RandomBackGround.h"
#include "games/flappy/SoundManagerfly.h"
#include "games/flappy/SpawnBirdManager.h"
#include "games/flappy/UIManagerfly.h"

namespace games::flappy {

using namespace engine;

namespace {

// ---- palette -----------------------------------------------------------------------

namespace colors {
const Color pipe = Rgb255(116, 196, 56);
const Color pipeShine = Rgb255(178, 236, 96);
const Color pipeShade = Rgb255(84, 156, 40);
const Color pipeEdge = Rgb255(52, 92, 30);
const Color grass = Rgb255(120, 204, 84);
const Color grassEdge = Rgb255(72, 150, 52);
const Color dirt = Rgb255(226, 190, 132);
const Color dirtDots = Rgb255(204, 164, 106);
const Color hill = Rgb255(170, 226, 150);
const Color cloud{1, 1, 1, 0.92f};
const Color outline = Rgb255(60, 40, 36);
const Color beak = Rgb255(255, 150, 40);
const Color eye = Colors::White;
const Color pupil = Rgb255(40, 30, 30);
const Color blood = Rgb255(214, 30, 46);
const Color dim{0.08f, 0.06f, 0.1f, 0.55f};
}  // namespace colors

Palette UiPalette() {
    Palette p;
    p.background = Rgb255(92, 172, 238);
    p.panel = Rgb255(255, 247, 230);
    p.primary = Rgb255(255, 122, 69);
    p.onPrimary = Colors::White;
    p.secondary = Colors::White;
    p.onSecondary = Rgb255(84, 58, 48);
    p.accent = Rgb255(255, 205, 64);
    p.text = Colors::White;
    p.shadow = {0.2f, 0.12f, 0.1f, 0.5f};
    p.cornerRadius = 44;
    return p;
}

// ---- world layout (units; the camera shows 9 x 16 around the origin) -----------------

constexpr float kCameraSize = 8;
constexpr float kGroundTop = -6;
constexpr float kPipeWidth = 1.3f;
constexpr float kCapWidth = 1.56f;
constexpr float kCapHeight = 0.5f;
constexpr float kGapHalf = 1.3f;  // the gaps are centred on y = 0, where knock-backs aim
constexpr float kPipeXs[] = {-2.3f, 0.3f, 2.9f};
constexpr float kSpawnX = -5.6f;
constexpr float kEscapeX = 5.0f;  // the escape zone starts at the right edge, 4.5

// ---- art drawn in code -------------------------------------------------------------

float Cover(float distance) { return Mathf::Clamp01(0.5f - distance); }

float CircleDistance(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 ab = b - a;
    float t = Mathf::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    return glm::length(p - (a + ab * t)) - radius;
}

// A sprite painted pixel by pixel: shade gets the pixel centre in pixels and returns
// its colour with coverage in alpha. Made once per name.
SpriteRef Paint(const std::string& name, int w, int h, float pixelsPerUnit,
                const std::function<Color(Vec2)>& shade) {
    static std::map<std::string, SpriteRef> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = shade({x + 0.5f, y + 0.5f});
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            for (int k = 0; k < 4; ++k) p[k] = uint8_t(std::lround(Mathf::Clamp01(c[k]) * 255));
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = CreateTexture(w, h, px.data(), true);
    sprite->rect = {0, 0, float(w), float(h)};
    sprite->pixelsPerUnit = pixelsPerUnit;
    cache[name] = sprite;
    return sprite;
}

// Paints colour `top` over `below` with coverage a.
Color Over(Color below, Color top, float a) {
    a *= top.a;
    float outA = a + below.a * (1 - a);
    if (outA <= 0) return Colors::Clear;
    Color c = (Color(top.r, top.g, top.b, 1) * a + Color(below.r, below.g, below.b, 1) * below.a * (1 - a)) / outA;
    c.a = outA;
    return c;
}

// A cartoon bone: a bar with two knobs at each end, white with a warm outline.
SpriteRef BoneSprite() {
    return Paint("flappy.bone", 72, 28, 100, [](Vec2 p) {
        auto shape = [](Vec2 q) {
            float d = CapsuleDistance(q, {16, 14}, {56, 14}, 4.5f);
            for (Vec2 knob : {Vec2(11, 9), Vec2(11, 19), Vec2(61, 9), Vec2(61, 19)})
                d = std::min(d, CircleDistance(q, knob, 6.5f));
            return d;
        };
        float d = shape(p);
        Color c = Over(Colors::Clear, Rgb255(120, 96, 80), Cover(d));
        return Over(c, Rgb255(252, 248, 236), Cover(d + 2.5f));
    });
}

// A drop, white, to be tinted; `crossed` strikes it through for "off".
SpriteRef DropSprite(bool crossed) {
    return Paint(crossed ? "flappy.drop.off" : "flappy.drop.on", 96, 96, 100, [crossed](Vec2 p) {
        // A round bottom and a point on top.
        Vec2 centre{48, 38};
        float round = CircleDistance(p, centre, 26);
        Vec2 tip{48, 88};
        // The point: the region between two tangents from the tip to the circle.
        Vec2 toP = p - tip;
        float angle = std::atan2(std::fabs(toP.x), -toP.y);
        float tangent = std::asin(26.0f / glm::length(centre - tip));
        float cone = p.y > centre.y ? (angle - tangent) * glm::length(toP) : 1e9f;
        float d = std::min(round, std::max(cone, p.y - tip.y));
        if (crossed) {
            // Hollow, struck through, with a clear margin either side of the stroke.
            float slash = CapsuleDistance(p, {14, 14}, {82, 86}, 5);
            d = std::max(std::fabs(d + 3) - 4, -(slash - 6));
            d = std::min(d, slash);
        }
        return Color(1, 1, 1, Cover(d));
    });
}

// A medal: a disc with a rim and a star, in its own colours.
SpriteRef MedalSprite(const std::string& name, Color face, Color rim, Color star) {
    return Paint(name, 220, 220, 100, [=](Vec2 p) {
        Vec2 c{110, 110};
        float r = glm::length(p - c);
        Color out = Over(Colors::Clear, Color(0, 0, 0, 0.25f), Cover(CircleDistance(p, c + Vec2(0, -6), 100)));
        out = Over(out, rim, Cover(r - 100));
        out = Over(out, face, Cover(r - 80));
        // A five-pointed star.
        float a = std::atan2(p.y - c.y, p.x - c.x) - Mathf::PI / 2;
        float sector = Mathf::PI * 2 / 5;
        float local = std::fmod(std::fabs(std::fmod(a, sector) + sector), sector) - sector / 2;
        float k = std::fabs(local) / (sector / 2);
        float edge = Mathf::LerpUnclamped(58, 24, k);
        out = Over(out, star, Cover(r - edge));
        return out;
    });
}

SpriteRef NoMedalSprite() {
    return Paint("flappy.medal.none", 220, 220, 100, [](Vec2 p) {
        Vec2 c{110, 110};
        float r = glm::length(p - c);
        Color out = Over(Colors::Clear, Rgb255(214, 204, 190), Cover(r - 100));
        out = Over(out, Rgb255(236, 228, 214), Cover(r - 84));
        return out;
    });
}

// ---- sounds ------------------------------------------------------------------------

struct Sounds {
    AudioClipPtr pipe, hit, dead, spawn, fail, flying, click, music;
};

Sounds MakeSounds() {
    static const Sounds sounds = [] {
        Sounds s;
        ToneDef clack{Waveform::Square, 320, 120, 0.09f, 0.28f, {0.002f, 0.03f, 0.3f, 0.04f}};
        NoiseDef snap{0.06f, 0.3f, 4000, 800, 7, {0.001f, 0.02f, 0.2f, 0.03f}};
        AudioLayer pipeLayers[] = {{AudioClip::Tone("clack", clack)}, {AudioClip::Noise("snap", snap)}};
        s.pipe = AudioClip::Mix("pipe", pipeLayers);
        s.hit = AudioClip::Tone("bonk", {Waveform::Sine, 560, 240, 0.12f, 0.5f, {0.002f, 0.04f, 0.5f, 0.05f}});
        AudioLayer squash[] = {
            {AudioClip::Noise("splat", {0.2f, 0.45f, 2200, 300, 3, {0.001f, 0.05f, 0.4f, 0.1f}})},
            {AudioClip::Tone("thud", {Waveform::Sine, 200, 60, 0.16f, 0.5f, {0.002f, 0.05f, 0.4f, 0.06f}})}};
        s.dead = AudioClip::Mix("squash", squash);
        AudioClipPtr chirp = AudioClip::Tone("chirp", {Waveform::Sine, 1400, 2100, 0.07f, 0.22f, {0.005f, 0.02f, 0.6f, 0.03f}});
        AudioClipPtr chirps[] = {chirp, AudioClip::Silence("rest", 0.04f), chirp};
        s.spawn = AudioClip::Concat("tweet", chirps);
        s.fail = AudioClip::Preset("gameover");
        AudioClipPtr flap = AudioClip::Noise("flap", {0.09f, 0.35f, 1500, 400, 11, {0.01f, 0.03f, 0.4f, 0.04f}});
        AudioClipPtr flaps[] = {flap, AudioClip::Silence("gap", 0.05f), flap, AudioClip::Silence("gap", 0.05f), flap};
        s.flying = AudioClip::Concat("flying", flaps);
        s.click = AudioClip::Preset("click");
        s.music = AudioClip::Preset("music");
        return s;
    }();
    return sounds;
}

// ---- building helpers --------------------------------------------------------------

SpriteRenderer* Draw(Transform* parent, const char* name, SpriteRef sprite, Color color, int order, Vec3 position,
                     Vec3 scale = Vec3(1)) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite), color);
    r->sortingOrder = order;
    return r;
}

// A rectangle w x h units centred at position, from the 1-unit square.
SpriteRenderer* Rect(Transform* parent, const char* name, Color color, int order, Vec2 position, Vec2 size) {
    return Draw(parent, name, ProceduralSprites::Square(4, 4), color, order, {position, 0}, {size, 1});
}

SceneObject* Panel(Transform* canvas, const char* name) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    return o;
}

Image* Dim(Transform* panel) {
    SceneObject* o = CreateObject("Dim", panel);
    EnsureRectTransform(*o).Stretch();
    auto* image = o->AddComponent<Image>();
    image->color = colors::dim;
    return image;
}

template <class T>
void Bind(Button* button, const char* handler, T* target, void (T::*fn)()) {
    button->onClick.Add(handler, target, [ref = Ref<T>(target), fn] {
        if (T* t = ref.Get()) (t->*fn)();
    });
}

Text* Label(Transform* parent, const char* name, std::string_view text, Color color, float size, Vec2 box,
            Vec2 position, Vec2 anchor = {0.5f, 0.5f}, bool bold = true) {
    Text* t = kit::CreateText(parent, name, text, color, size, box, position, anchor);
    if (bold) t->fontStyle = FontStyle::Bold;
    return t;
}

void Shadowed(Text* t, const Palette& ui) {
    t->effect = TextEffect::Shadow;
    t->effectColor = ui.shadow;
    t->effectDistance = {4, -6};
}

void Outlined(Text* t, const Palette& ui) {
    t->effect = TextEffect::Outline;
    t->effectColor = ui.shadow;
    t->effectDistance = {4, 4};
}

// ---- the world ---------------------------------------------------------------------

void BuildCamera() {
    SceneObject* cam = CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kCameraSize;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Rgb255(120, 190, 240);
}

void BuildBackground() {
    SceneObject* sky = CreateObject("BackGround");
    SpriteRef day = ProceduralSprites::Gradient(Rgb255(214, 240, 255), Rgb255(88, 168, 236));
    auto* renderer = sky->AddComponent<SpriteRenderer>(day);
    renderer->sortingOrder = -100;
    Vec2 spriteSize = day->WorldSize();
    sky->transform().SetLocalScale({14 / spriteSize.x, 17 / spriteSize.y, 1});
    auto* random = sky->AddComponent<RandomBackGround>();
    random->BackGround = renderer;
    random->BackGroundList = {
        day,
        ProceduralSprites::Gradient(Rgb255(255, 220, 168), Rgb255(132, 136, 224)),  // evening
        ProceduralSprites::Gradient(Rgb255(222, 250, 230), Rgb255(86, 196, 206)),   // mint morning
    };

    SceneObject* scenery = CreateObject("Scenery");
    SpriteRef circle = ProceduralSprites::Circle(256);
    // Clouds: puffs of overlapping circles.
    struct Puff {
        Vec2 at;
        float size;
    };
    const Puff clouds[] = {{{-3.0f, 5.6f}, 1.0f}, {{2.6f, 6.6f}, 0.8f}, {{0.4f, 3.4f}, 0.6f}, {{-3.6f, 2.0f}, 0.5f},
                           {{3.4f, 1.6f}, 0.55f}};
    for (const Puff& c : clouds) {
        SceneObject* cloud = CreateObject("Cloud", &scenery->transform());
        cloud->transform().SetLocalPosition({c.at, 0});
        cloud->transform().SetLocalScale(Vec3(c.size));
        Draw(&cloud->transform(), "Puff", circle, colors::cloud, -90, {-0.9f, 0, 0}, Vec3(0.7f));
        Draw(&cloud->transform(), "Puff", circle, colors::cloud, -90, {0, 0.3f, 0}, Vec3(1.0f));
        Draw(&cloud->transform(), "Puff", circle, colors::cloud, -90, {0.9f, 0.05f, 0}, Vec3(0.75f));
        Rect(&cloud->transform(), "Base", colors::cloud, -90, {0, -0.35f}, {2.4f, 0.7f});
    }
    // Soft hills behind the ground.
    Draw(&scenery->transform(), "Hill", circle, colors::hill, -80, {-3.2f, kGroundTop - 1.2f, 0}, Vec3(2.4f));
    Draw(&scenery->transform(), "Hill", circle, colors::hill, -80, {0.8f, kGroundTop - 2.2f, 0}, Vec3(3.2f));
    Draw(&scenery->transform(), "Hill", circle, colors::hill, -80, {4.2f, kGroundTop - 1.4f, 0}, Vec3(2.2f));
}

void BuildGround() {
    SceneObject* ground = CreateObject("Ground");
    ground->transform().SetPosition({0, kGroundTop - 1.5f, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({14, 3});
    Transform* t = &ground->transform();
    Rect(t, "Dirt", colors::dirt, 30, {0, 0}, {14, 3});
    for (int i = 0; i < 12; ++i)
        Draw(t, "Pebble", ProceduralSprites::Circle(64), colors::dirtDots, 31,
             {-5.2f + i * 0.95f, -0.4f + 0.35f * std::sin(i * 2.3f), 0}, Vec3(0.14f + 0.04f * (i % 3)));
    Rect(t, "GrassEdge", colors::grassEdge, 32, {0, 1.28f}, {14, 0.5f});
    Rect(t, "Grass", colors::grass, 33, {0, 1.36f}, {14, 0.34f});
}

// The shut animation: both halves slam to the middle and spring back; the box
// switches on as the shut begins.
ControllerPtr PipeAnimator() {
    static const ControllerPtr controller = [] {
        auto shut = AnimationClip::Create("Shut", 0.28f);
        shut->Position("Top", 0, {0, kGapHalf, 0}).Position("Top", 0.05f, {0, 0, 0}, Interpolation::Constant);
        shut->Position("Top", 0.12f, {0, 0, 0}, Interpolation::Smooth).Position("Top", 0.28f, {0, kGapHalf, 0});
        shut->Position("Bottom", 0, {0, -kGapHalf, 0}).Position("Bottom", 0.05f, {0, 0, 0}, Interpolation::Constant);
        shut->Position("Bottom", 0.12f, {0, 0, 0}, Interpolation::Smooth).Position("Bottom", 0.28f, {0, -kGapHalf, 0});
        shut->Event(0, "Shut");
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle", nullptr).AddState("Shut", shut);
        c->AddAnyStateTransition("Shut").When("Shut").CanTransitionToSelf(true);
        c->AddTransition("Shut", "Idle").AfterExitTime(1);
        return ControllerPtr(c);
    }();
    return controller;
}

// One half of a pipe: the lip at the gap and the body beyond it; dir is +1 for the
// upper half (growing upwards) and -1 for the lower one.
void BuildPipeHalf(Transform* pipe, const char* name, float dir, float length) {
    SceneObject* half = CreateObject(name, pipe);
    half->transform().SetLocalPosition({0, dir * kGapHalf, 0});
    Transform* t = &half->transform();
    float bodyLength = length - kCapHeight;
    float bodyMid = dir * (kCapHeight + bodyLength / 2);
    Rect(t, "BodyEdge", colors::pipeEdge, 20, {0, bodyMid}, {kPipeWidth + 0.12f, bodyLength});
    Rect(t, "Body", colors::pipe, 21, {0, bodyMid}, {kPipeWidth, bodyLength});
    Rect(t, "BodyShade", colors::pipeShade, 22, {kPipeWidth * 0.32f, bodyMid}, {kPipeWidth * 0.22f, bodyLength});
    Rect(t, "BodyShine", colors::pipeShine, 22, {-kPipeWidth * 0.26f, bodyMid}, {kPipeWidth * 0.14f, bodyLength});
    float capMid = dir * kCapHeight / 2;
    Draw(t, "CapEdge", ProceduralSprites::RoundedRect(168, 62, 14), colors::pipeEdge, 23, {0, capMid, 0});
    Draw(t, "Cap", ProceduralSprites::RoundedRect(156, 50, 10), colors::pipe, 24, {0, capMid, 0});
    Rect(t, "CapShine", colors::pipeShine, 25, {-kCapWidth * 0.27f, capMid}, {kCapWidth * 0.12f, kCapHeight * 0.7f});
    Rect(t, "CapShade", colors::pipeShade, 25, {kCapWidth * 0.3f, capMid}, {kCapWidth * 0.18f, kCapHeight * 0.7f});
    // The face birds bump into: a thin strip along the left edge, clear of the inner box.
    SceneObject* side = CreateObject("Side", t);
    side->tag = "PipeSide";
    side->transform().SetLocalPosition({-kCapWidth / 2 + 0.06f, dir * length / 2, 0});
    auto* strip = side->AddComponent<BoxCollider2D>();
    strip->SetIsTrigger(true);
    strip->SetSize({0.2f, length});
}

void BuildPipes(const Sounds& sounds) {
    SceneObject* row = CreateObject("Pipes");
    for (size_t i = 0; i < std::size(kPipeXs); ++i) {
        SceneObject* pipe = CreateObject(fmt::format("Pipe{}", i + 1), &row->transform());
        pipe->transform().SetPosition({kPipeXs[i], 0, 0});
        // The inner box: the gap, from just inside the pipe's mouth to its far side.
        auto* box = pipe->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({kPipeWidth - 0.2f, kGapHalf * 2});
        box->SetOffset({0.1f, 0});
        box->SetEnabled(false);
        pipe->AddComponent<Animator>()->SetController(PipeAnimator());
        auto* controller = pipe->AddComponent<PipeController>();
        controller->pipeSound = sounds.pipe;
        BuildPipeHalf(&pipe->transform(), "Top", 1, kCameraSize + 0.5f);
        BuildPipeHalf(&pipe->transform(), "Bottom", -1, kGapHalf - kGroundTop + 0.3f);
    }
}

// ---- templates ---------------------------------------------------------------------

Prefab BloodTemplate() {
    return Prefab("Blood", [](SceneObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->main.duration = 0.5f;
        ps->main.looping = false;
        ps->main.startLifetime = {0.35f, 0.7f};
        ps->main.startSpeed = {2.0f, 5.5f};
        ps->main.startSize = {0.12f, 0.32f};
        ps->main.startColor = colors::blood;
        ps->main.gravityModifier = 0.9f;
        ps->main.simulationSpace = ParticleSimulationSpace::World;
        ps->main.maxParticles = 64;
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {{0, 26}};
        ps->shape.shape = ParticleShape::Sphere;
        ps->shape.radius = 0.15f;
        ps->overLifetime.endColor = {1, 1, 1, 0};
        ps->overLifetime.endSize = 0.5f;
        ps->sortingOrder = 40;
        root.AddComponent<AutoDestroy>()->time = 1;
    });
}

Prefab BoneTemplate() {
    return Prefab("Bone", [](SceneObject& root) {
        auto* r = root.AddComponent<SpriteRenderer>(BoneSprite());
        r->sortingOrder = 34;
        // Heavy enough that the push lands it on the pile at the lower left.
        auto* body = root.AddComponent<Rigidbody2D>();
        body->SetMass(1.6f);
        auto* box = root.AddComponent<BoxCollider2D>();
        box->SetSize({0.62f, 0.2f});
        box->SetFriction(0.8f);
        root.AddComponent<Bone>();
    });
}

struct BirdKind {
    const char* name;
    Color body, belly, wing;
    float scale;
    float minSpeed, maxSpeed;  // units per second
};

const BirdKind kBirds[] = {
    {"BirdYellow", Rgb255(255, 210, 60), Rgb255(255, 240, 170), Rgb255(240, 160, 40), 0.8f, 3.4f, 4.6f},
    {"BirdRed", Rgb255(240, 86, 80), Rgb255(255, 196, 170), Rgb255(196, 52, 60), 1.0f, 2.6f, 3.8f},
    {"BirdBlue", Rgb255(84, 164, 240), Rgb255(200, 232, 255), Rgb255(52, 112, 200), 1.25f, 2.0f, 3.0f},
};

ControllerPtr BirdAnimator() {
    static const ControllerPtr controller = [] {
        auto fly = AnimationClip::Create("Fly", 0.32f, true);
        fly->Rotation("Art/Wing", 0, {0, 0, 25}, Interpolation::Smooth)
            .Rotation("Art/Wing", 0.16f, {0, 0, -35}, Interpolation::Smooth)
            .Rotation("Art/Wing", 0.32f, {0, 0, 25});
        fly->Key("Art", AnimProperty::PositionY, 0, 0.04f, Interpolation::Smooth)
            .Key("Art", AnimProperty::PositionY, 0.16f, -0.04f, Interpolation::Smooth)
            .Key("Art", AnimProperty::PositionY, 0.32f, 0.04f);
        // Flying off after the game is lost: faster beats, nose up.
        auto escape = AnimationClip::Create("Escape", 0.16f, true);
        escape->Rotation("Art/Wing", 0, {0, 0, 30}, Interpolation::Smooth)
            .Rotation("Art/Wing", 0.08f, {0, 0, -40}, Interpolation::Smooth)
            .Rotation("Art/Wing", 0.16f, {0, 0, 30});
        escape->Rotation("Art", 0, {0, 0, 18});
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Fly", fly).AddState("Escape", escape);
        c->AddTransition("Fly", "Escape").When("Escape").Duration(0.1f);
        return ControllerPtr(c);
    }();
    return controller;
}

Prefab BirdTemplate(const BirdKind& kind, const Sounds& sounds, const Prefab& blood) {
    return Prefab(kind.name, [kind, sounds, blood](SceneObject& root) {
        root.transform().SetLocalScale(Vec3(kind.scale));
        auto* body = root.AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        auto* bird = root.AddComponent<BirdController>();
        bird->minSpeed = kind.minSpeed;
        bird->maxSpeed = kind.maxSpeed;
        bird->hitSound = sounds.hit;
        bird->deadSound = sounds.dead;
        bird->deadFX = blood;
        root.AddComponent<Animator>()->SetController(BirdAnimator());

        SceneObject* art = CreateObject("Art", &root.transform());
        Transform* a = &art->transform();
        SpriteRef circle = ProceduralSprites::Circle(128);
        Draw(a, "Tail", ProceduralSprites::Triangle(96), colors::outline, 10, {-0.42f, 0.06f, 0}, {0.34f, 0.3f, 1})
            ->transform()
            .SetLocalEulerAngles({0, 0, 90});
        Draw(a, "Outline", circle, colors::outline, 11, {0, 0, 0}, Vec3(0.86f));
        Draw(a, "Body", circle, kind.body, 12, {0, 0, 0}, Vec3(0.78f));
        Draw(a, "Belly", circle, kind.belly, 13, {0.08f, -0.14f, 0}, {0.5f, 0.4f, 1});
        Draw(a, "Beak", ProceduralSprites::Triangle(96), colors::beak, 13, {0.44f, -0.04f, 0}, {0.26f, 0.3f, 1})
            ->transform()
            .SetLocalEulerAngles({0, 0, -90});
        Draw(a, "Eye", circle, colors::eye, 14, {0.18f, 0.14f, 0}, Vec3(0.28f));
        Draw(a, "Pupil", circle, colors::pupil, 15, {0.23f, 0.14f, 0}, Vec3(0.12f));
        // The wing turns about its root, at the shoulder.
        SceneObject* wing = CreateObject("Wing", a);
        wing->transform().SetLocalPosition({-0.1f, 0.02f, 0});
        Draw(&wing->transform(), "Feathers", circle, kind.wing, 16, {-0.16f, 0, 0}, {0.42f, 0.24f, 1});

        // The collider pipes catch and pipe sides knock back: a child of the bird.
        SceneObject* hit = CreateObject("Hit", &root.transform());
        auto* collider = hit->AddComponent<CircleCollider2D>();
        collider->SetIsTrigger(true);
        collider->SetRadius(0.34f);
    });
}

// ---- the managers ------------------------------------------------------------------

GameManagerfly* BuildManagers(const Sounds& sounds) {
    SceneObject* gm = CreateObject("GameManager");
    auto* manager = gm->AddComponent<GameManagerfly>();
    manager->soundFail = sounds.fail;
    manager->soundFlying = sounds.flying;

    SceneObject* sm = CreateObject("SoundManager");
    auto* sound = sm->AddComponent<SoundManagerfly>();
    sound->musics = {sounds.music};
    sound->sounds = {sounds.pipe, sounds.hit, sounds.dead, sounds.spawn, sounds.fail, sounds.flying, sounds.click};

    Prefab blood = BloodTemplate();
    SceneObject* spawner = CreateObject("SpawnBirdManager");
    spawner->transform().SetPosition({kSpawnX, 0, 0});
    SceneObject* up = CreateObject("LimitedUp", &spawner->transform());
    up->transform().SetPosition({kSpawnX, 4.2f, 0});
    SceneObject* down = CreateObject("LimitedDown", &spawner->transform());
    down->transform().SetPosition({kSpawnX, kGroundTop + 1.4f, 0});
    auto* spawn = spawner->AddComponent<SpawnBirdManager>();
    spawn->limitedUp = up;
    spawn->limitedDown = down;
    spawn->soundSpawn = sounds.spawn;
    // A calmer start than the defaults: the first birds come a second or so apart.
    spawn->minDelaySpawn = 0.9f;
    spawn->maxDelaySpawn = 1.6f;
    spawn->scoreLevel2 = 30;
    spawn->minDelaySpawn2 = 0.7f;
    spawn->maxDelaySpawn2 = 1.3f;
    spawn->scoreLevel3 = 60;
    spawn->minDelaySpawn3 = 0.5f;
    spawn->maxDelaySpawn3 = 1.0f;
    for (const BirdKind& kind : kBirds) spawn->ListBirds.push_back(BirdTemplate(kind, sounds, blood));

    // Bones fly from the lower left onto the ground and pile up there.
    SceneObject* bones = CreateObject("BoneManager");
    bones->transform().SetPosition({-4.1f, kGroundTop + 0.5f, 0});
    bones->AddComponent<BoneManager>()->Bone = BoneTemplate();

    // Past the right edge: a bird reaching it loses the game.
    SceneObject* escape = CreateObject("Escape");
    escape->tag = "Escape";
    escape->transform().SetPosition({kEscapeX + 0.5f, 0, 0});
    auto* zone = escape->AddComponent<BoxCollider2D>();
    zone->SetIsTrigger(true);
    zone->SetSize({1, 40});
    return manager;
}

// ---- the panels --------------------------------------------------------------------

void BuildUi(const Sounds& sounds, GameManagerfly* game) {
    const Palette ui = UiPalette();
    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();

    SceneObject* uiObject = CreateObject("UIManager");
    auto* manager = uiObject->AddComponent<UIManagerfly>();
    manager->clickSound = sounds.click;
    manager->soundOn = kit::IconSprite(Icon::SoundOn);
    manager->soundOff = kit::IconSprite(Icon::SoundOff);
    manager->BloodOn = DropSprite(false);
    manager->BloodOff = DropSprite(true);
    manager->medalBronze = MedalSprite("flappy.medal.bronze", Rgb255(214, 138, 72), Rgb255(160, 92, 44), Rgb255(255, 206, 150));
    manager->medalSilver = MedalSprite("flappy.medal.silver", Rgb255(206, 214, 224), Rgb255(138, 148, 164), Colors::White);
    manager->medalGold = MedalSprite("flappy.medal.gold", Rgb255(255, 206, 64), Rgb255(214, 150, 20), Rgb255(255, 248, 200));
    manager->scoreBronze = 10;
    manager->scoreSilver = 100;
    manager->scoreGold = 500;

    auto soundButton = [&](Transform* parent, const char* name, Vec2 position, Vec2 anchor) {
        Button* b = kit::CreateIconButton(parent, name, Icon::SoundOn, ui, 130, position, anchor);
        Bind(b, "Sound", manager, &UIManagerfly::Sound);
        return b->sceneObject().transform().Find("Icon")->sceneObject().GetComponent<Image>();
    };
    auto bloodButton = [&](Transform* parent, const char* name, Vec2 position, Vec2 anchor) {
        Button* b = kit::CreateIconButton(parent, name, Icon::Close, ui, 130, position, anchor);
        Bind(b, "Blood", manager, &UIManagerfly::Blood);
        Image* icon = b->sceneObject().transform().Find("Icon")->sceneObject().GetComponent<Image>();
        icon->sprite = manager->BloodOn;
        icon->color = colors::blood;
        return icon;
    };

    // Menu: the title, how to play, and the play button. The pipes stay in view and
    // snap at every tap.
    SceneObject* menu = Panel(root, "Menu");
    Transform* m = &menu->transform();
    Text* title = kit::CreateTitle(m, "Title", "FLAPPY", ui, {0, -170});
    title->maxSize = 190;
    Text* tagline = Label(m, "Tagline", "SNAP THE PIPES!", ui.accent, 64, {980, 100}, {0, -400}, {0.5f, 1});
    Shadowed(tagline, ui);
    Image* card = kit::CreatePanel(m, "HowTo", ui, {940, 220}, {0, -500}, {0.5f, 1});
    Label(&card->transform(), "HowToText", "Tap anywhere: every pipe snaps shut.\nCatch birds in the gaps!",
          ui.onSecondary, 44, {900, 190}, {0, 0}, {0.5f, 0.5f}, false);
    Button* play = kit::CreateButton(m, "PlayButton", "PLAY", ui, {560, 170}, {0, 560}, {0.5f, 0});
    Bind(play, "Play", manager, &UIManagerfly::Play);
    Text* warn = Label(m, "Warning", "Don't let a bird reach the right edge", Colors::White, 44, {980, 80}, {0, 420},
                       {0.5f, 0});
    Shadowed(warn, ui);

    // In game: score, combo, pause, sound and blood, and the start button.
    SceneObject* inGame = Panel(root, "UI");
    Transform* g = &inGame->transform();
    Text* score = Label(g, "Score", "0", Colors::White, 170, {600, 220}, {0, -150}, {0.5f, 1});
    Outlined(score, ui);
    Text* comboText = Label(g, "Combo", "", ui.accent, 110, {900, 160}, {0, 380});
    Outlined(comboText, ui);
    {
        auto hidden = AnimationClip::Create("Hidden", 0.05f);
        hidden->Alpha("", 0, 0);
        auto pop = AnimationClip::Create("Pop", 1.1f);
        pop->Scale("", 0, 0.4f, Interpolation::Smooth).Scale("", 0.14f, 1.25f, Interpolation::Smooth).Scale("", 0.26f, 1);
        pop->Alpha("", 0, 1).Alpha("", 0.8f, 1).Alpha("", 1.1f, 0);
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Hidden", hidden).AddState("Pop", pop);
        c->AddAnyStateTransition("Pop").When("combo").CanTransitionToSelf(true);
        c->AddTransition("Pop", "Hidden").AfterExitTime(1);
        comboText->sceneObject().AddComponent<Animator>()->SetController(c);
    }
    Button* pause = kit::CreateIconButton(g, "PauseButton", Icon::Pause, ui, 130, {110, -110}, {0, 1});
    Bind(pause, "Pause", manager, &UIManagerfly::Pause);
    manager->soundButtonUI = soundButton(g, "SoundUI", {-110, -110}, {1, 1});
    manager->BloodButtonUI = bloodButton(g, "BloodUI", {-270, -110}, {1, 1});
    Button* start = kit::CreateButton(g, "StartBut", "TAP TO START", ui, {660, 180}, {0, 560}, {0.5f, 0});
    Bind(start, "PlayGame", manager, &UIManagerfly::PlayGame);

    // Game over: score, best and medal; restart, back to the launcher, sound, blood.
    SceneObject* over = Panel(root, "GameOver");
    Transform* o = &over->transform();
    Dim(o);
    Text* overTitle = kit::CreateTitle(o, "Title", "GAME OVER", ui, {0, -330});
    overTitle->maxSize = 150;
    Image* board = kit::CreatePanel(o, "Board", ui, {900, 560}, {0, 120});
    Transform* b = &board->transform();
    Label(b, "MedalLabel", "MEDAL", ui.onSecondary, 44, {300, 60}, {-220, 200});
    SceneObject* medalObject = CreateObject("Medal", b);
    EnsureRectTransform(*medalObject).Place({0.5f, 0.5f}, {250, 250}, {-220, -20});
    auto* medal = medalObject->AddComponent<Image>();
    medal->sprite = NoMedalSprite();
    medal->raycastTarget = false;
    manager->medal = medal;
    Label(b, "ScoreLabel", "SCORE", ui.onSecondary, 44, {300, 60}, {200, 200});
    manager->goScore = Label(b, "GoScore", "0", ui.primary, 120, {360, 140}, {200, 100});
    Label(b, "BestLabel", "BEST", ui.onSecondary, 44, {300, 60}, {200, -20});
    manager->goBest = Label(b, "GoBest", "0", ui.onSecondary, 100, {360, 120}, {200, -120});
    Button* restart = kit::CreateButton(o, "RestartButton", "RESTART", ui, {560, 160}, {0, -310});
    Bind(restart, "Restart", manager, &UIManagerfly::Restart);
    Button* home = kit::CreateButton(o, "MenuButton", "MENU", ui, {560, 140}, {0, -490});
    home->GetComponent<Image>()->color = ui.secondary;
    home->sceneObject().transform().Find("Label")->sceneObject().GetComponent<Text>()->color = ui.onSecondary;
    manager->soundButtonGO = soundButton(o, "SoundGO", {-90, -680}, {0.5f, 0.5f});
    manager->BloodButtonGO = bloodButton(o, "BloodGO", {90, -680}, {0.5f, 0.5f});

    // Pause: resume, or leave for the launcher.
    SceneObject* paused = Panel(root, "GamePause");
    Transform* p = &paused->transform();
    Dim(p);
    kit::CreateTitle(p, "Title", "PAUSED", ui, {0, 260}, {0.5f, 0.5f});
    Button* resume = kit::CreateButton(p, "ResumeButton", "RESUME", ui, {560, 160}, {0, 0});
    Bind(resume, "Pause", manager, &UIManagerfly::Pause);
    Button* leave = kit::CreateButton(p, "PauseMenuButton", "MENU", ui, {560, 140}, {0, -190});
    leave->GetComponent<Image>()->color = ui.secondary;
    leave->sceneObject().transform().Find("Label")->sceneObject().GetComponent<Text>()->color = ui.onSecondary;

    // The launcher buttons call the game manager's handler.
    Bind(home, "menu", game, &GameManagerfly::menu);
    Bind(leave, "menu", game, &GameManagerfly::menu);

    manager->Menu = menu;
    manager->UI = inGame;
    manager->GameOver = over;
    manager->GamePause = paused;
    manager->StartBut = &start->sceneObject();
    manager->uiScore = score;
    manager->combo = comboText;
}

void BuildFlappy() {
    const Sounds sounds = MakeSounds();
    BuildCamera();
    BuildBackground();
    BuildGround();
    BuildPipes(sounds);
    GameManagerfly* game = BuildManagers(sounds);
    BuildUi(sounds, game);
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildFlappy); }

}  // namespace games::flappy
