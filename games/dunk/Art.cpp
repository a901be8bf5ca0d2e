/*
 * Supplies the interface palette, the table of balls, a procedural painter for their sprites and a
 * shared set of sound clips. A table row goes into the painter, which works out each pixel from
 * distances to circles and lines, so no image files are involved. The sounds are built inside a
 * resource-cache callback and handed out by reference.
 */
#include "games/dunk/Art.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/SpritePainter.h"

namespace games::dunk {

using namespace engine;

Palette UiPalette() {
    return {
        .background = colors.sky,
        .panel = Rgb255(46, 40, 100),
        .primary = Rgb255(255, 112, 40),
        .onPrimary = Colors::White,
        .secondary = Rgb255(96, 220, 255),
        .onSecondary = Rgb255(20, 18, 48),
        .accent = Rgb255(255, 214, 80),
        .text = Colors::White,
        .shadow = {0.02f, 0.0f, 0.08f, 0.6f},
        .cornerRadius = 44,
    };
}

std::span<const BallKind> BallKinds() {
    // Static storage keeps the returned span valid after the call. Rows with ads set have price 0.
    // Inserting a row renumbers those after it.
    static const BallKind kinds[] = {
        {"Classic", Rgb255(244, 124, 40), Rgb255(70, 30, 16), 0, false, 5},
        {"Lime", Rgb255(160, 230, 60), Rgb255(40, 80, 20), 40, false, 5},
        {"Ocean", Rgb255(60, 150, 240), Rgb255(230, 245, 255), 80, false, 5},
        {"Candy", Rgb255(255, 120, 190), Colors::White, 0, true, 5},
        {"Night", Rgb255(40, 40, 60), Rgb255(120, 230, 255), 150, false, 5},
        {"Lava", Rgb255(220, 40, 30), Rgb255(255, 210, 60), 0, true, 3},
        {"Gold", Rgb255(255, 200, 50), Rgb255(150, 90, 10), 300, false, 5},
        {"Galaxy", Rgb255(110, 60, 200), Rgb255(255, 230, 120), 0, true, 8},
    };
    return kinds;
}

SpriteRef BallSprite(const BallKind& kind) {
    // The row is captured by copy, so the shader holds no reference to the caller's object.
    auto shade = [kind](Vec2 p) {
        constexpr Vec2 c{64, 64};
        constexpr float r = 60;
        float d = CircleDistance(p, c, r);
        Color out = Over(Colors::Clear, kind.seam, Cover(d));
        // Adding 4 to the distance shrinks the disc from radius 60 to 56, leaving a rim in the
        // seam colour.
        out = Over(out, kind.base, Cover(d + 4));
        // Seams: a cross and two side arcs.
        Vec2 q = p - c;
        float seam = std::min(std::fabs(q.x), std::fabs(q.y));
        // Each arc belongs to a circle of radius 64 centred 86 to one side, so it crosses the
        // horizontal axis at 86 - 64 = 22 from the middle.
        seam = std::min(seam, std::fabs(glm::length(q - Vec2(-86, 0)) - 64));
        seam = std::min(seam, std::fabs(glm::length(q - Vec2(86, 0)) - 64));
        // Strokes reach 2.5 either side of the nearest seam; the second factor clips them to the
        // inner disc.
        out = Over(out, kind.seam, Cover(seam - 2.5f) * Cover(d + 4));
        // A soft shine at the upper left.
        float shine = Mathf::Clamp01(1 - glm::length(q - Vec2(-22, 24)) / 34);
        out = Over(out, Color(1, 1, 1, 0.35f), shine * Cover(d + 4));
        return out;
    };
    return PaintSprite(
        BasicSpritePaint<decltype(shade)>{.name = std::string("dunk.ball.") + kind.name, .width = 128, .height = 128, .shade = shade});
}

const Sounds& Sounds::Get() {
    return *Resources::Get<const Sounds>("dunk.sounds", [] {
        Sounds s;
        s.bounce = AudioClip::Tone("bounce", {Waveform::Sine, 300, 140, 0.08f, 0.35f, {0.002f, 0.03f, 0.3f, 0.03f}});
        AudioLayer swish[] = {
            {AudioClip::Noise("net", {0.22f, 0.35f, 5000, 1200, 3, {0.01f, 0.05f, 0.4f, 0.1f}})},
            {AudioClip::Tone("ping", {Waveform::Triangle, 880, 1320, 0.18f, 0.3f, {0.005f, 0.04f, 0.5f, 0.08f}})}};
        s.swish = AudioClip::Mix("swish", swish);
        // C5, E5 and G5, a C major triad.
        const float notes[] = {523.25f, 659.25f, 783.99f};
        s.combo = AudioClip::Chord("combo", {Waveform::Square, 0, 0, 0.25f, 0.18f, {0.005f, 0.05f, 0.5f, 0.12f}}, notes);
        s.lose = AudioClip::Preset("explode");
        s.click = AudioClip::Preset("click");
        return std::make_shared<const Sounds>(std::move(s));
    });
}

}  // namespace games::dunk
