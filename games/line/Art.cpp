/*
 * Builds the interface palette, partly from the shared world colours, and mixes the game-over
 * sound from a noise layer and a tone layer.
 */
#include "games/line/Art.h"

#include <memory>

#include "engine/core/Resources.h"

namespace games::line {

using namespace engine;

Palette UiPalette() {
    return {
        .background = colors.sky,
        .panel = Rgb255(36, 40, 86),
        .primary = colors.block,
        .onPrimary = Colors::White,
        .secondary = Rgb255(236, 238, 255),
        .onSecondary = Rgb255(30, 32, 70),
        .accent = colors.ring,
        .text = Colors::White,
        .shadow = {0, 0, 0.1f, 0.5f},
        .cornerRadius = 40,
    };
}

const Sounds& Sounds::Get() {
    // The pointer returned here is gone once the statement ends, so the reference relies on the
    // cache keeping its own hold on the sounds.
    return *Resources::Get<const Sounds>("line.sounds", [] {
        Sounds s;
        AudioLayer crash[] = {
            {AudioClip::Noise("crash", {0.25f, 0.4f, 3000, 300, 5, {0.001f, 0.05f, 0.3f, 0.15f}})},
            {AudioClip::Tone("drop", {Waveform::Triangle, 520, 90, 0.5f, 0.45f, {0.005f, 0.1f, 0.5f, 0.2f}})}};
        s.gameOver = AudioClip::Mix("line.gameover", crash);
        return std::make_shared<const Sounds>(std::move(s));
    });
}

}  // namespace games::line
