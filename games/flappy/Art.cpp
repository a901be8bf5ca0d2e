#include "games/flappy/Art.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/SpritePainter.h"

namespace games::flappy {

using namespace engine;

Palette UiPalette() {
    return {
        .background = Rgb255(92, 172, 238),
        .panel = Rgb255(255, 247, 230),
        .primary = Rgb255(255, 122, 69),
        .onPrimary = Colors::White,
        .secondary = Colors::White,
        .onSecondary = Rgb255(84, 58, 48),
        .accent = Rgb255(255, 205, 64),
        .text = Colors::White,
        .shadow = {0.2f, 0.12f, 0.1f, 0.5f},
        .cornerRadius = 44,
    };
}

SpriteRef BoneSprite() {
    auto shade = [](Vec2 p) {
        auto shape = [](Vec2 q) {
            float d = CapsuleDistance(q, {16, 14}, {56, 14}, 4.5f);
            for (Vec2 knob : {Vec2(11, 9), Vec2(11, 19), Vec2(61, 9), Vec2(61, 19)})
                d = std::min(d, CircleDistance(q, knob, 6.5f));
            return d;
        };
        float d = shape(p);
        Color c = Over(Colors::Clear, Rgb255(120, 96, 80), Cover(d));
        return Over(c, Rgb255(252, 248, 236), Cover(d + 2.5f));
    };
    return PaintSprite(BasicSpritePaint<decltype(shade)>{.name = "flappy.bone", .width = 72, .height = 28, .shade = shade});
}

// A drop, white, to be tinted; `crossed` strikes it through for "off".
SpriteRef DropSprite(bool crossed) {
    auto shade = [crossed](Vec2 p) {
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
    };
    return PaintSprite(BasicSpritePaint<decltype(shade)>{
        .name = crossed ? "flappy.drop.off" : "flappy.drop.on", .width = 96, .height = 96, .shade = shade});
}

namespace {

constexpr Vec2 kMedalCentre{110, 110};
// The star's points reach 58 px from the centre: nothing of it reaches a pixel
// farther than that and half a pixel.
constexpr float kStarReach = 58.5f;

// The five-pointed star's coverage of each pixel within its reach, the same for every
// medal: its angle is the dearest part of a medal, so it is worked out once for the
// three (rows of the square around the star, from the bottom).
struct MedalStar {
    static constexpr int kFrom = 51, kSize = 118;  // pixels 51..168 on both axes
    std::vector<float> cover = std::vector<float>(size_t(kSize) * kSize, 0.f);
    float At(Vec2 p) const { return cover[size_t(int(p.y) - kFrom) * kSize + size_t(int(p.x) - kFrom)]; }
};

std::shared_ptr<const MedalStar> SharedMedalStar() {
    return Resources::Get<const MedalStar>("flappy.medal.star", [] {
        auto star = std::make_shared<MedalStar>();
        for (int y = 0; y < MedalStar::kSize; ++y)
            for (int x = 0; x < MedalStar::kSize; ++x) {
                Vec2 p(float(MedalStar::kFrom + x) + 0.5f, float(MedalStar::kFrom + y) + 0.5f), c = kMedalCentre;
                float r = glm::length(p - c);
                if (r >= kStarReach) continue;
                float a = std::atan2(p.y - c.y, p.x - c.x) - Mathf::PI / 2;
                float sector = Mathf::PI * 2 / 5;
                float local = std::fmod(std::fabs(std::fmod(a, sector) + sector), sector) - sector / 2;
                float k = std::fabs(local) / (sector / 2);
                float edge = Mathf::LerpUnclamped(58, 24, k);
                star->cover[size_t(y) * MedalStar::kSize + size_t(x)] = Cover(r - edge);
            }
        return star;
    });
}

}  // namespace

// A medal: a disc with a rim and a star, in its own colours. Where every layer's
// coverage is whole (0 or 1) a pixel's colour is one of a few made once here: the
// same colours, without compositing each pixel.
SpriteRef MedalSprite(const MedalLook& look) {
    const Color face = look.face, rim = look.rim, star = look.star;
    const Color shadow(0, 0, 0, 0.25f);
    const Color faceOnly = Over(Over(Over(Colors::Clear, shadow, 1), rim, 1), face, 1);
    const Color faceNoStar = Over(faceOnly, star, 0);
    std::shared_ptr<const MedalStar> starCover = SharedMedalStar();
    auto shade = [&](Vec2 p) {
        Vec2 c = kMedalCentre;
        float r = glm::length(p - c);
        // The shadow (100 px, 6 px down) is the outermost layer; the face covers the
        // shadow and rim within 79.5 px.
        if (r >= 106.5f) return Colors::Clear;
        if (r >= kStarReach && r < 79.5f) return faceNoStar;
        if (r >= 79.5f) {
            Color out = Over(Colors::Clear, shadow, Cover(CircleDistance(p, c + Vec2(0, -6), 100)));
            out = Over(out, rim, Cover(r - 100));
            out = Over(out, face, Cover(r - 80));
            return Over(out, star, 0);
        }
        return Over(faceOnly, star, starCover->At(p));
    };
    return PaintSprite(BasicSpritePaint<decltype(shade)>{.name = look.name, .width = 220, .height = 220, .shade = shade});
}

SpriteRef NoMedalSprite() {
    const Color rim = Rgb255(214, 204, 190), face = Rgb255(236, 228, 214);
    const Color inside = Over(Over(Colors::Clear, rim, 1), face, 1);
    auto shade = [=](Vec2 p) {
        Vec2 c{110, 110};
        float r = glm::length(p - c);
        // Wholly outside the rim, or wholly inside the face.
        if (r >= 100.5f) return Colors::Clear;
        if (r <= 83.5f) return inside;
        Color out = Over(Colors::Clear, rim, Cover(r - 100));
        out = Over(out, face, Cover(r - 84));
        return out;
    };
    return PaintSprite(BasicSpritePaint<decltype(shade)>{.name = "flappy.medal.none", .width = 220, .height = 220, .shade = shade});
}

const Sounds& Sounds::Get() {
    return *Resources::Get<const Sounds>("flappy.sounds", [] {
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
        AudioClipPtr chirp =
            AudioClip::Tone("chirp", {Waveform::Sine, 1400, 2100, 0.07f, 0.22f, {0.005f, 0.02f, 0.6f, 0.03f}});
        AudioClipPtr chirps[] = {chirp, AudioClip::Silence("rest", 0.04f), chirp};
        s.spawn = AudioClip::Concat("tweet", chirps);
        s.fail = AudioClip::Preset("gameover");
        AudioClipPtr flap = AudioClip::Noise("flap", {0.09f, 0.35f, 1500, 400, 11, {0.01f, 0.03f, 0.4f, 0.04f}});
        AudioClipPtr flaps[] = {flap, AudioClip::Silence("gap", 0.05f), flap, AudioClip::Silence("gap", 0.05f), flap};
        s.flying = AudioClip::Concat("flying", flaps);
        s.click = AudioClip::Preset("click");
        s.music = AudioClip::Preset("music");
        return std::make_shared<const Sounds>(std::move(s));
    });
}

ControllerPtr PipeAnimator(float gapHalf) {
    auto shut = AnimationClip::Create("Shut", 0.28f);
    shut->Position("Top", 0, {0, gapHalf, 0}).Position("Top", 0.05f, {0, 0, 0}, Interpolation::Constant);
    shut->Position("Top", 0.12f, {0, 0, 0}, Interpolation::Smooth).Position("Top", 0.28f, {0, gapHalf, 0});
    shut->Position("Bottom", 0, {0, -gapHalf, 0}).Position("Bottom", 0.05f, {0, 0, 0}, Interpolation::Constant);
    shut->Position("Bottom", 0.12f, {0, 0, 0}, Interpolation::Smooth).Position("Bottom", 0.28f, {0, -gapHalf, 0});
    shut->Event(0, "Shut");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", nullptr).AddState("Shut", shut);
    c->AddAnyStateTransition("Shut").When("Shut").CanTransitionToSelf(true);
    c->AddTransition("Shut", "Idle").AfterExitTime(1);
    return c;
}

ControllerPtr BirdAnimator() {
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
    return c;
}

ControllerPtr ComboAnimator() {
    auto hidden = AnimationClip::Create("Hidden", 0.05f);
    hidden->Alpha("", 0, 0);
    auto pop = AnimationClip::Create("Pop", 1.1f);
    pop->Scale("", 0, 0.4f, Interpolation::Smooth).Scale("", 0.14f, 1.25f, Interpolation::Smooth).Scale("", 0.26f, 1);
    pop->Alpha("", 0, 1).Alpha("", 0.8f, 1).Alpha("", 1.1f, 0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hidden", hidden).AddState("Pop", pop);
    c->AddAnyStateTransition("Pop").When("combo").CanTransitionToSelf(true);
    c->AddTransition("Pop", "Hidden").AfterExitTime(1);
    return c;
}

}  // namespace games::flappy
