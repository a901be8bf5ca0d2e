/*
 * Makes the game's colours, materials, meshes and sounds in code and shares the heavier ones
 * through the resource cache. Each mesh, material and sound list has a key beginning with
 * "herorunner." and a lambda that builds it when the cache needs it, so callers can ask again
 * freely instead of keeping a reference. The sound lists are built from two small helpers, one for
 * pitched tones and one for noise, and callers address the sounds by position.
 */
#include "games/herorunner/Art.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace games::herorunner {

using namespace engine;

// A number outside 1 to 10 takes hero 1's colour, so the index stays inside the table: 0 and 11
// both give entry 1, (255, 176, 40).
Color HeroColor(int hero) {
    static const std::array<Color, 11> heroes = {
        Rgb255(255, 255, 255), Rgb255(255, 176, 40),  Rgb255(240, 70, 80),   Rgb255(70, 130, 240),
        Rgb255(250, 230, 70),  Rgb255(160, 90, 230),  Rgb255(60, 200, 170),  Rgb255(255, 120, 190),
        Rgb255(110, 110, 120), Rgb255(250, 250, 250), Rgb255(40, 60, 90)};
    return heroes[size_t(hero >= 1 && hero <= 10 ? hero : 1)];
}

// Designated initialisers must keep the order in which Palette declares its fields, so a new entry
// has to go in its declared place.
Palette UiPalette() {
    return {
        .background = colors.sky,
        .panel = colors.panel,
        .primary = colors.button,
        .onPrimary = Colors::White,
        .secondary = colors.buttonBlue,
        .onSecondary = Colors::White,
        .accent = colors.coin,
        .text = colors.text,
        .shadow = {0, 0, 0.1f, 0.5f},
        .cornerRadius = 36,
    };
}

// The key is the name alone. The colour, shader and blend count when the material is made; a
// second call with the same name and another colour shares the first material, so each different
// look needs its own name.
MaterialRef Paint(const char* name, Color color, ShaderKind shader, BlendMode blend) {
    return Resources::Get<Material>(std::string("herorunner.") + name,
                                    [&] { return MakeMaterial(name, color, shader, blend); });
}

MeshRef BoxMesh() { return Resources::Get<Mesh>("herorunner.box", [] { return Meshes::Box(); }); }
MeshRef SphereMesh() { return Resources::Get<Mesh>("herorunner.sphere", [] { return Meshes::Sphere(); }); }
MeshRef CylinderMesh() { return Resources::Get<Mesh>("herorunner.cylinder", [] { return Meshes::Cylinder(); }); }
MeshRef ConeMesh() { return Resources::Get<Mesh>("herorunner.cone", [] { return Meshes::Cone(); }); }
MeshRef QuadMesh() { return Resources::Get<Mesh>("herorunner.quad", [] { return Meshes::Quad(); }); }

namespace {

// The last envelope value follows the length: a 0.4 second tone gets 0.2.
AudioClipPtr Tone(const char* name, Waveform wave, float from, float to, float seconds, float amplitude = 0.4f) {
    return AudioClip::Tone(name, {wave, from, to, seconds, amplitude, {0.004f, 0.05f, 0.5f, seconds * 0.5f}});
}

// As in Tone, the last value scales with the length, here by 0.6: the 0.45 second boom gets 0.27.
AudioClipPtr Burst(const char* name, float seconds, float cutoff, float endCutoff) {
    return AudioClip::Noise(name, {seconds, 0.45f, cutoff, endCutoff, 3, {0.002f, 0.05f, 0.4f, seconds * 0.6f}});
}

}  // namespace

std::vector<AudioClipPtr> GameSounds() {
    return *Resources::Get<const std::vector<AudioClipPtr>>("herorunner.sounds", [] {
        // The index is the id passed to GameManger::playSound, so moving an entry changes what
        // existing calls play: id 9 must stay the boom, which both a bursting shot and the hero's
        // death use.
        std::vector<AudioClipPtr> s(12);
        s[0] = Tone("herorunner.roll", Waveform::Triangle, 220, 170, 0.07f, 0.25f);
        s[1] = Tone("herorunner.shield", Waveform::Sine, 520, 1040, 0.25f);
        s[2] = Tone("herorunner.coin", Waveform::Square, 988, 1480, 0.12f, 0.25f);
        s[3] = Tone("herorunner.item", Waveform::Triangle, 440, 880, 0.2f);
        s[4] = Burst("herorunner.chop", 0.12f, 3000, 600);
        s[5] = Tone("herorunner.sword", Waveform::Saw, 1200, 1800, 0.18f, 0.25f);
        s[6] = Tone("herorunner.crack", Waveform::Square, 180, 90, 0.15f, 0.3f);
        s[7] = Tone("herorunner.expire", Waveform::Sine, 660, 330, 0.3f);
        s[8] = Tone("herorunner.unused", Waveform::Sine, 440, 440, 0.05f, 0.1f);
        s[9] = Burst("herorunner.boom", 0.45f, 2500, 150);
        s[10] = Tone("herorunner.slash", Waveform::Saw, 900, 300, 0.25f, 0.3f);
        s[11] = Burst("herorunner.break", 0.25f, 6000, 1200);
        return std::make_shared<const std::vector<AudioClipPtr>>(std::move(s));
    });
}

std::vector<AudioClipPtr> MenuSounds() {
    return *Resources::Get<const std::vector<AudioClipPtr>>("herorunner.menu.sounds", [] {
        std::vector<AudioClipPtr> s;
        s.push_back(Tone("herorunner.click", Waveform::Triangle, 700, 560, 0.08f, 0.3f));
        s.push_back(Tone("herorunner.unlock", Waveform::Square, 523, 1568, 0.4f, 0.3f));
        return std::make_shared<const std::vector<AudioClipPtr>>(std::move(s));
    });
}

}  // namespace games::herorunner
