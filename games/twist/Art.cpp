/*
 * Builds Twist's looks and sounds in code. Shapes::Get and Sounds::Get ask the resource cache by
 * name and pass a maker for when nothing is stored yet, so callers share the meshes, the platform
 * material, the band texture and the clips. Colours come largely from the constant table in the
 * header.
 */
#include "games/twist/Art.h"

#include <memory>
#include <vector>

#include "engine/core/Resources.h"

namespace games::twist {

using namespace engine;

Palette UiPalette() {
    return {
        .background = colors.night,
        .panel = Rgb255(46, 30, 86),
        .primary = colors.platforms[1],
        .onPrimary = Colors::White,
        .secondary = Rgb255(240, 234, 255),
        .onSecondary = Rgb255(40, 24, 76),
        .accent = colors.platforms[2],
        .text = Colors::White,
        .shadow = {0.02f, 0, 0.08f, 0.5f},
        .cornerRadius = 44,
    };
}

namespace {
// Wraps the texture id in an object, since the cache hands out pointers; Shapes::Get copies the id
// out of it.
struct BallBands {
    TextureId id = 0;
};

// Four bands round the ball, white and the tile's coral, across u.
TextureId PaintBallBands() {
    constexpr int kWidth = 64, kHeight = 4;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Stripes are 64 / 8 = 8 texels wide: x = 0 to 7 gives 0, white; x = 8 to 15 gives 1,
            // tinted. Four of the eight end up tinted.
            bool band = (x / (kWidth / 8)) % 2 == 1;
            Color c = band ? Lerp(colors.platforms[1], Colors::White, 0.35f) : Colors::White;
            // The cast drops the fraction, so channels must lie in 0 to 1: 1 gives 255, 0.5 gives
            // 127.
            for (float v : {c.r, c.g, c.b, 1.0f}) rgba.push_back(uint8_t(v * 255));
        }
    return CreateTexture(kWidth, kHeight, rgba.data());
}
}  // namespace

Shapes Shapes::Get() {
    return {Resources::Get<Mesh>("twist.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("twist.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("twist.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Material>("twist.platform",
                                     [] { return MakeMaterial("twist.platform", colors.platforms[0]); }),
            Resources::Get<const BallBands>("twist.ballBands",
                                            [] { return std::make_shared<const BallBands>(BallBands{PaintBallBands()}); })
                ->id};
}

const Sounds& Sounds::Get() {
    return *Resources::Get<const Sounds>("twist.sounds", [] {
        Sounds s;
        s.jump = AudioClip::Tone("twist.jump", {.wave = Waveform::Triangle, .frequency = 520, .endFrequency = 880,
                                                .seconds = 0.12f, .amplitude = 0.35f});
        s.fail = AudioClip::Tone("twist.fail", {.wave = Waveform::Square, .frequency = 420, .endFrequency = 90,
                                                .seconds = 0.5f, .amplitude = 0.3f});
        return std::make_shared<const Sounds>(std::move(s));
    });
}

}  // namespace games::twist
