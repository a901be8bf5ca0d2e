#pragma once
// Virid Iviziz's look and sound: a viridian palette, hard-pixel sprites painted from
// character grids, synthesised chiptune effects, and the animations of the hero's
// skins, the enemies and the title.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Palette.h"

namespace games::pixelbounce {

struct Colors {
    engine::Color skyTop, skyBottom, hill, hillFar, grass, grassDark, soil, soilDark, panel, button, buttonDown,
        buttonEdge, icon, text, shadow, accent, feather, dust, spark;
};
inline const Colors& colors() {
    static const Colors c{
        .skyTop = engine::Rgb255(16, 52, 58),      .skyBottom = engine::Rgb255(58, 148, 126),
        .hill = engine::Rgb255(28, 100, 84),       .hillFar = engine::Rgb255(36, 120, 104),
        .grass = engine::Rgb255(120, 208, 112),    .grassDark = engine::Rgb255(64, 160, 88),
        .soil = engine::Rgb255(74, 52, 44),        .soilDark = engine::Rgb255(52, 36, 32),
        .panel = engine::Rgb255(14, 38, 42),       .button = engine::Rgb255(40, 110, 100),
        .buttonDown = engine::Rgb255(24, 76, 70),  .buttonEdge = engine::Rgb255(120, 208, 112),
        .icon = engine::Rgb255(236, 252, 222),     .text = engine::Rgb255(236, 252, 222),
        .shadow = engine::Rgb255(10, 30, 32),      .accent = engine::Rgb255(255, 204, 92),
        .feather = engine::Rgb255(255, 240, 210),  .dust = engine::Rgb255(190, 170, 130),
        .spark = engine::Rgb255(255, 230, 120),
    };
    return c;
}

engine::Palette UiPalette();

// A hard-pixel sprite from rows of characters (top row first); each character is
// looked up in `inks`, anything else is clear. `pixelsPerUnit` sets its world size.
struct Ink {
    char key;
    engine::Color color;
};
engine::SpriteRef PixelSprite(const char* name, std::span<const char* const> rows, std::initializer_list<Ink> inks,
                              float pixelsPerUnit = 12);

// Pieces of pixel art in one nearest-sampled texture, one sprite each (named
// "<sheet>.<part>"): drawn one after another, they take one draw call. Each part keeps
// a one-texel border repeating its far edges, so its edges sample as its own
// texture's repeat wrap would. The first part samples exactly as from a texture of its
// own; the others may differ where a pixel centre falls within a millionth of a texel
// of a texel edge.
struct PixelPart {
    const char* name;
    std::span<const char* const> rows;  // top row first, as for PixelSprite
    std::span<const Ink> inks;
};
std::vector<engine::SpriteRef> PixelSheet(const std::string& name, std::span<const PixelPart> parts,
                                          float pixelsPerUnit = 12);

// The hero's layers, one sheet: the body (white, tinted by the skin), its fixed details
// and the sword. Made once for the app (in the resource cache).
struct HeroSprites {
    engine::SpriteRef body, detail, sword;
    static const HeroSprites& Get();
};
// The enemies' sprites, facing left.
engine::SpriteRef BlobSprite(const char* name, engine::Color body, engine::Color dark);
engine::SpriteRef WingSprite();
engine::SpriteRef HelmetSprite();
engine::SpriteRef SpikesSprite();
// The two button faces and their icons.
engine::SpriteRef ButtonSprite(bool down);
engine::SpriteRef JumpIconSprite();
engine::SpriteRef SwordIconSprite();

struct Sounds {
    engine::AudioClipPtr jump, bounce, bounceHard, death, dive, crash, land, helm, swing, start, newRecord;
    // Synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

// A hero skin: its name and body colour.
struct Skin {
    const char* name;
    engine::Color body;
};
std::span<const Skin> Skins();
// The hero's states ("Idle", "Run", "Jump", "Dive", "Slash", "Stunned") in this skin.
engine::ControllerPtr HeroAnimator(const Skin& skin);
// An enemy's states: "Run", "Hit", "Hit2", "Stunned" (which drops the helmet); the
// wing beat and the helmet only for enemies that have them.
engine::ControllerPtr EnemyAnimator(bool wings, bool helmet);
// The title's "In" and "Out".
engine::ControllerPtr TitleAnimator();

}  // namespace games::pixelbounce
