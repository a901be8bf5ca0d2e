/*
 * Makes the UI palette, two painted sprites and the game's sounds in code. Each sprite is a shade
 * function that gets a point in an 80 by 80 pixel picture and layers colours by their distance
 * from circle edges.
 */
#include "games/pointer/Art.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/SpritePainter.h"

namespace games::pointer {

using namespace engine;

Palette UiPalette() {
    // Most entries reuse the field's colours, so a change there reaches the UI too; panel,
    // secondary and shadow are set here alone.
    return {
        .background = colors.night,
        .panel = Rgb255(34, 40, 72),
        .primary = colors.head,
        .onPrimary = colors.night,
        .secondary = Rgb255(58, 66, 110),
        .onSecondary = colors.text,
        .accent = colors.circle,
        .text = colors.text,
        .shadow = {0, 0, 0, 0.45f},
        .cornerRadius = 48,
    };
}

SpriteRef CircleSprite() {
    auto shade = [](Vec2 p) {
        // The distance is negative inside the disc. Radius 38 about the centre at 40 leaves 2
        // pixels free at each side.
        float d = CircleDistance(p, {40, 40}, 38);
        Color c = Over(Colors::Clear, Color(1, 1, 1, 0.35f), Cover(d));
        // Adding 5 shrinks the solid disc to radius 33, which leaves a faint ring 5 pixels wide as
        // the rim.
        return Over(c, Colors::White, Cover(d + 5));
    };
    return PaintSprite(
        BasicSpritePaint<decltype(shade)>{.name = "pointer.circle", .width = 80, .height = 80, .pixelsPerUnit = 100, .shade = shade});
}

SpriteRef EyesSprite() {
    auto shade = [](Vec2 p) {
        Color c = Colors::Clear;
        for (Vec2 eye : {Vec2(52, 26), Vec2(52, 54)}) {
            c = Over(c, Colors::White, Cover(CircleDistance(p, eye, 11)));
            // The pupil is shifted 4 pixels along +x and still fits in the white: 4 + 6 = 10,
            // under its radius of 11.
            c = Over(c, colors.headEye, Cover(CircleDistance(p, eye + Vec2(4, 0), 6)));
        }
        return c;
    };
    return PaintSprite(
        BasicSpritePaint<decltype(shade)>{.name = "pointer.eyes", .width = 80, .height = 80, .pixelsPerUnit = 100, .shade = shade});
}

const Sounds& Sounds::Get() {
    return *Resources::Get<const Sounds>("pointer.sounds", [] {
        Sounds s;
        AudioClipPtr notes[] = {
            AudioClip::Tone("pointer.pop1", {.wave = Waveform::Triangle, .frequency = 660, .seconds = 0.06f,
                                             .amplitude = 0.4f, .envelope = {0.002f, 0.02f, 0.5f, 0.03f}}),
            AudioClip::Tone("pointer.pop2", {.wave = Waveform::Triangle, .frequency = 990, .seconds = 0.09f,
                                             .amplitude = 0.4f, .envelope = {0.002f, 0.02f, 0.5f, 0.05f}}),
        };
        // Played end to end, the notes last 0.06 + 0.09 = 0.15 seconds.
        s.point = AudioClip::Concat("pointer.point", notes);
        s.gameOver = AudioClip::Preset("gameover");
        return std::make_shared<const Sounds>(std::move(s));
    });
}

}  // namespace games::pointer
