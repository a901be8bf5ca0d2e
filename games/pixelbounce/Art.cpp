/*
 * Makes the game's sprites, sounds, skins and animation controllers in code. Pixel art is written
 * as rows of characters, each looked up in a short list of inks: PixelSprite paints one grid as
 * its own sprite, while PixelSheet packs several into one shared texture, as for the hero's three
 * parts. The hero's body is painted white so that HeroAnimator can colour it by skin. The
 * animators reach the parts they move by names such as "Body" or "Art/Wing", so these must match
 * the objects they play on.
 */
#include "games/pixelbounce/Art.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"
#include "engine/render/SpritePainter.h"

namespace games::pixelbounce {

using namespace engine;

Palette UiPalette() {
    // The panel and shadow keep their red, green and blue but get an alpha of their own here,
    // whatever alpha the game's colours carry.
    const Colors& c = colors();
    return {
        .background = c.panel,
        .panel = Color(c.panel.r, c.panel.g, c.panel.b, 0.88f),
        .primary = c.grassDark,
        .onPrimary = c.text,
        .secondary = c.button,
        .onSecondary = c.text,
        .accent = c.accent,
        .text = c.text,
        .shadow = Color(c.shadow.r, c.shadow.g, c.shadow.b, 0.8f),
        .cornerRadius = 12,
    };
}

namespace {
// The ink of the grid's character at (x, y), y from the bottom; clear where none.
Color InkAt(std::span<const char* const> rows, std::span<const Ink> inks, int x, int y) {
    const int height = int(rows.size());
    if (y < 0 || y >= height || x < 0) return engine::Colors::Clear;
    // Rows are written top first while y counts from the bottom, so the index is flipped: in a
    // grid of 12 rows, y = 0 reads rows[11].
    std::string_view row = rows[size_t(height - 1 - y)];
    // Rows may differ in length; a short one is clear to its right.
    if (x >= int(row.size())) return engine::Colors::Clear;
    // The first ink with a matching key wins. A character with no ink, such as the dots in these
    // grids, falls through to clear.
    for (const Ink& ink : inks)
        if (ink.key == row[size_t(x)]) return ink.color;
    return engine::Colors::Clear;
}

// The longest row sets the width, so no character is cut off when rows are uneven.
int GridWidth(std::span<const char* const> rows) {
    int width = 0;
    for (const char* row : rows) width = std::max(width, int(std::string_view(row).size()));
    return width;
}
}  // namespace

SpriteRef PixelSprite(const char* name, std::span<const char* const> rows, std::initializer_list<Ink> inks,
                      float pixelsPerUnit) {
    // Painted within this call: the shade may keep the caller's rows and inks.
    std::span<const Ink> palette(inks.begin(), inks.size());
    // Truncation maps a sample to its cell: x = 3.5 reads column 3.
    auto shade = [rows, palette](Vec2 p) { return InkAt(rows, palette, int(p.x), int(p.y)); };
    // One character becomes one texel, so a grid of 12 columns at 12 pixels per unit is one unit
    // wide.
    return PaintSprite(BasicSpritePaint<decltype(shade)>{
        .name = name, .width = GridWidth(rows), .height = int(rows.size()), .pixelsPerUnit = pixelsPerUnit,
        .smooth = false, .shade = shade});
}

// The sprites come back in the order of the parts, and callers pick them by index. Each part needs
// at least one row and one column, because its sizes serve as divisors below and the first part's
// are doubled until the sheet is large enough.
std::vector<SpriteRef> PixelSheet(const std::string& name, std::span<const PixelPart> parts, float pixelsPerUnit) {
    if (parts.empty()) return {};
    // The first part sits at the origin and the sheet's sides are its own times powers
    // of two: its texture coordinates are its own texture's scaled by a power of two,
    // which nearest sampling rounds alike, texel for texel. Its border wraps round the
    // sheet's far edges. The others follow it side by side, each in a block with its
    // border.
    const int firstWidth = GridWidth(parts[0].rows), firstHeight = int(parts[0].rows.size());
    // The first part counts one border column here, its right one; the left one wraps to the
    // sheet's far edge and is added when the width is chosen.
    int blocksWidth = firstWidth + 1, blocksHeight = firstHeight + 2;
    for (const PixelPart& part : parts.subspan(1)) {
        blocksWidth += GridWidth(part.rows) + 2;
        blocksHeight = std::max(blocksHeight, int(part.rows.size()) + 2);
    }
    // For the hero, parts 12, 12 and 3 wide need 13 + 14 + 5 = 32 columns and one more for the
    // wrap, so 12 doubles to 48; the tallest block is 14, so the height doubles from 12 to 24.
    int sheetWidth = firstWidth, sheetHeight = firstHeight;
    while (sheetWidth < blocksWidth + 1) sheetWidth *= 2;  // + 1: the first part's wrapped border
    while (sheetHeight < blocksHeight) sheetHeight *= 2;
    // Zero filled, so texels outside the blocks stay clear.
    std::vector<uint8_t> rgba(size_t(sheetWidth) * size_t(sheetHeight) * 4, 0);
    std::vector<Vec4> rects;
    // left is the column of the current block's left border. It starts at -1 so that the first
    // part's own texels begin at column 0; for the hero the next blocks start at 13 and 27.
    for (int left = -1; const PixelPart& part : parts) {
        const int w = GridWidth(part.rows), h = int(part.rows.size());
        // Only the first part, met while rects is still empty, has its lower border below the
        // sheet; the others keep theirs in row 0 and begin at row 1.
        const int bottom = rects.empty() ? -1 : 0;
        for (int y = 0; y < h + 2; ++y)
            for (int x = 0; x < w + 2; ++x) {
                // The border repeats the far edges, as the part's own texture would wrap.
                Color c = InkAt(part.rows, part.inks, (x - 1 + w) % w, (y - 1 + h) % h);
                // Adding the sheet's size before the remainder turns -1 into the last column or
                // row, 47 or 23 on the hero's sheet.
                const int sx = (left + x + sheetWidth) % sheetWidth, sy = (bottom + y + sheetHeight) % sheetHeight;
                uint8_t* out = &rgba[(size_t(sy) * size_t(sheetWidth) + size_t(sx)) * 4];
                for (int k = 0; k < 4; ++k) out[k] = engine::detail::ColorByte(c[k]);
            }
        // The rectangle leaves the border out: the hero's sword gets x 28, y 1, 3 wide and 10
        // high.
        rects.push_back({float(left + 1), float(bottom + 1), float(w), float(h)});
        left += w + 2;
    }
    // The sheet's texture goes with the last of its sprites.
    auto texture = std::shared_ptr<const TextureId>(new TextureId(CreateTexture(sheetWidth, sheetHeight, rgba.data(), false)),
                                                    [](const TextureId* id) {
                                                        // The id is read before its memory is freed, so this
                                                        // order must stay.
                                                        DestroyTexture(*id);
                                                        delete id;
                                                    });
    std::vector<SpriteRef> sprites;
    for (size_t i = 0; i < parts.size(); ++i) {
        auto* sprite = new Sprite;
        sprite->name = name + "." + parts[i].name;
        sprite->texture = *texture;
        sprite->rect = rects[i];
        sprite->pixelsPerUnit = pixelsPerUnit;
        // Each sprite's deleter carries a share of the texture, so any one sprite can outlive the
        // others and the local handle above.
        sprites.push_back(SpriteRef(sprite, [texture](const Sprite* s) { delete s; }));  // holds the texture
    }
    return sprites;
}

namespace {
// Drawn in a single ink, which HeroSprites::Get makes white, so a tint shows as its own colour.
// Colours that must not change with the skin belong in kHeroDetail.
constexpr const char* kHeroBody[] = {
    "....BBBB....", "...BBBBBB...", "..BBBBBBBB..", "..BBBBBBBB..", "..BBBBBBBB..", "...BBBBBB...",
    "..BBBBBBBB..", ".BBBBBBBBBB.", ".BBBBBBBBBB.", "..BBBBBBBB..", "..BB....BB..", "..BB....BB..",
};
// On the same 12 x 12 grid as kHeroBody, so the two line up cell for cell when laid over each
// other. The eyes sit right of the middle, which makes the hero face right.
constexpr const char* kHeroDetail[] = {
    "............", "...RRRRRR...", "..RRRRRRRRR.", "......WK.WK.", "......WK.WK.", "............",
    "............", "............", "............", "..KKKKKKKK..", "............", ".KKK...KKK..",
};
}  // namespace

const HeroSprites& HeroSprites::Get() {
    return *Resources::Get<const HeroSprites>("pixelbounce.hero", [] {
        constexpr const char* kSword[] = {".S.", "SLS", "SLS", "SLS", "SLS", "SLS", "SLS", "GGG", ".H.", ".H."};
        const Ink body[] = {{'B', engine::Colors::White}};
        const Ink detail[] = {{'R', Rgb255(222, 60, 64)}, {'W', engine::Colors::White}, {'K', Rgb255(20, 24, 30)}};
        const Ink sword[] = {{'S', Rgb255(150, 170, 180)}, {'L', Rgb255(232, 244, 250)}, {'G', Rgb255(255, 204, 92)},
                             {'H', Rgb255(120, 72, 40)}};
        // The order here fixes the indices read below: 0 body, 1 detail, 2 sword. The parts refer
        // to the local grids and inks, which last until the sheet is painted.
        const PixelPart parts[] = {{"body", kHeroBody, body}, {"detail", kHeroDetail, detail}, {"sword", kSword, sword}};
        std::vector<SpriteRef> s = PixelSheet("pixelbounce.hero", parts, 12);
        return std::make_shared<const HeroSprites>(HeroSprites{.body = s[0], .detail = s[1], .sword = s[2]});
    });
}

// Outline and feet both use the dark colour through separate keys, O and D; the eyes and mouth are
// the same for every blob.
SpriteRef BlobSprite(const char* name, Color body, Color dark) {
    constexpr const char* rows[] = {
        "...OOOO...", "..OBBBBO..", ".OBBBBBBO.", "OBWKBBWKBO", "OBWKBBWKBO",
        "OBBBBBBBBO", "OBBKKKKBBO", ".OBBBBBBO.", "..OD..DO..", "..DD..DD..",
    };
    return PixelSprite(name, rows, {{'O', dark}, {'B', body}, {'D', dark}, {'W', engine::Colors::White},
                                    {'K', Rgb255(20, 24, 30)}}, 12);
}

SpriteRef WingSprite() {
    constexpr const char* rows[] = {"PPPP..", "PLLPP.", ".PLLPP", "..PLLP", "...PPP"};
    return PixelSprite("pixelbounce.wing", rows, {{'P', Rgb255(92, 40, 120)}, {'L', Rgb255(190, 120, 230)}}, 12);
}

// Ten columns at 12 pixels per unit, the same as BlobSprite, so it spans a blob's full width
// without scaling.
SpriteRef HelmetSprite() {
    constexpr const char* rows[] = {"...MMMM...", "..MLLLMM..", ".MLLMMMMM.", "MMMMMMMMMM", "DDDDDDDDDD"};
    return PixelSprite("pixelbounce.helmet", rows,
                       {{'M', Rgb255(150, 164, 178)}, {'L', Rgb255(230, 240, 248)}, {'D', Rgb255(80, 90, 104)}}, 12);
}

SpriteRef SpikesSprite() {
    constexpr const char* rows[] = {"S..S..S..S", "SS.SS.SS.S", "SSSSSSSSSS"};
    return PixelSprite("pixelbounce.spikes", rows, {{'S', Rgb255(236, 236, 240)}}, 12);
}

// The two states share size and edge, so swapping them moves only the face. Raised, the face is
// centred 4 pixels higher and leaves 16 pixels of edge below and 8 above; pressed, it leaves 12 on
// both sides.
SpriteRef ButtonSprite(bool down) {
    const Colors& c = colors();
    Color face = down ? c.buttonDown : c.button;
    Color edge = c.buttonEdge;
    auto shade = [face, edge, down](Vec2 p) {
        float outer = BoxDistance(p, {120, 100}, {116, 96}, 24);
        float inner = BoxDistance(p, {120, down ? 100.0f : 104.0f}, {104, 84}, 16);
        // The edge goes down first and the face over it, so the edge shows only as a rim.
        Color out = Over(engine::Colors::Clear, edge, Cover(outer));
        return Over(out, face, Cover(inner));
    };
    return PaintSprite(BasicSpritePaint<decltype(shade)>{.name = down ? "pixelbounce.button.down" : "pixelbounce.button",
                                        .width = 240, .height = 200, .pixelsPerUnit = 60, .shade = shade});
}

// At 8 pixels per unit, not the 12 of the characters: ten columns make 1.25 units.
SpriteRef JumpIconSprite() {
    constexpr const char* rows[] = {
        "....II....", "...IIII...", "..IIIIII..", ".IIIIIIII.", "IIIIIIIIII", "...IIII...", "...IIII...", "...IIII...",
    };
    return PixelSprite("pixelbounce.icon.jump", rows, {{'I', engine::Colors::White}}, 8);
}

SpriteRef SwordIconSprite() {
    constexpr const char* rows[] = {
        ".........I", "........II", ".......II.", "......II..", ".....II...", "I...II....", ".I.II.....", "..II......",
        ".I.I......", "I...I.....",
    };
    return PixelSprite("pixelbounce.icon.sword", rows, {{'I', engine::Colors::White}}, 8);
}

const Sounds& Sounds::Get() {
    return *Resources::Get<const Sounds>("pixelbounce.sounds", [] {
        Sounds s;
        // Each tone shares the same last four settings, so the calls differ only in wave, pitch,
        // length and loudness.
        auto tone = [](const char* name, Waveform wave, float from, float to, float seconds, float amplitude) {
            return AudioClip::Tone(name, {wave, from, to, seconds, amplitude, {0.002f, 0.03f, 0.5f, 0.04f}});
        };
        s.jump = tone("jump", Waveform::Square, 300, 720, 0.14f, 0.3f);
        s.bounce = tone("bounce", Waveform::Square, 520, 1040, 0.1f, 0.3f);
        s.bounceHard = tone("bounceHard", Waveform::Square, 260, 980, 0.16f, 0.35f);
        // Mix layers the falling tone and the noise, whereas Concat below plays its clips one
        // after another.
        AudioLayer death[] = {{tone("fall", Waveform::Square, 600, 90, 0.5f, 0.35f)},
                              {AudioClip::Noise("crunch", {0.25f, 0.3f, 1800, 300, 5, {0.002f, 0.05f, 0.4f, 0.1f}})}};
        s.death = AudioClip::Mix("death", death);
        s.dive = tone("dive", Waveform::Square, 900, 260, 0.16f, 0.3f);
        s.crash = AudioClip::Noise("crash", {0.3f, 0.45f, 1200, 200, 9, {0.001f, 0.05f, 0.4f, 0.12f}});
        s.land = AudioClip::Noise("land", {0.08f, 0.4f, 900, 400, 3, {0.001f, 0.02f, 0.3f, 0.03f}});
        s.helm = tone("helm", Waveform::Triangle, 1500, 1300, 0.18f, 0.35f);
        s.swing = AudioClip::Noise("swing", {0.14f, 0.35f, 5000, 1200, 13, {0.01f, 0.03f, 0.5f, 0.06f}});
        // The notes C, E and G rise through a major chord, 0.32 seconds in all.
        AudioClipPtr notes[] = {tone("c", Waveform::Square, 523, 0, 0.09f, 0.25f),
                                tone("e", Waveform::Square, 659, 0, 0.09f, 0.25f),
                                tone("g", Waveform::Square, 784, 0, 0.14f, 0.25f)};
        s.start = AudioClip::Concat("start", notes);
        AudioClipPtr fanfare[] = {tone("g", Waveform::Square, 784, 0, 0.1f, 0.25f),
                                  tone("g2", Waveform::Square, 784, 0, 0.1f, 0.25f),
                                  tone("c2", Waveform::Square, 1047, 0, 0.3f, 0.25f)};
        s.newRecord = AudioClip::Concat("newRecord", fanfare);
        return std::make_shared<const Sounds>(std::move(s));
    });
}

// The array is static, so the returned span stays valid after the call.
std::span<const Skin> Skins() {
    static const Skin skins[] = {
        {"Sprout", Rgb255(150, 226, 120)}, {"Ember", Rgb255(255, 140, 70)}, {"Frost", Rgb255(130, 206, 255)},
        {"Dusk", Rgb255(200, 140, 240)},   {"Gold", Rgb255(255, 214, 80)},
    };
    return skins;
}

// Builds a controller for one skin: the colour is written into the clips, so another skin needs
// another controller.
ControllerPtr HeroAnimator(const Skin& skin) {
    auto clip = [&skin](const char* name, float length, bool loop) {
        auto c = AnimationClip::Create(name, length, loop);
        // Every hero clip goes through this helper, so the body has the skin's colour in whichever
        // state is playing.
        c->Tint("Body", 0, skin.body, Interpolation::Constant);
        return c;
    };
    auto idle = clip("Idle", 1.0f, true);
    // The last key repeats the first, so the loop has no jump; the run and stunned loops do the
    // same.
    idle->Key("Body", AnimProperty::PositionY, 0, 0, Interpolation::Smooth)
        .Key("Body", AnimProperty::PositionY, 0.5f, 0.04f, Interpolation::Smooth)
        .Key("Body", AnimProperty::PositionY, 1.0f, 0);
    // Each of the six clips sets the sword's angle, so none depends on the pose the state before
    // it left behind.
    idle->Rotation("Sword", 0, {0, 0, -20}, Interpolation::Constant);
    auto run = clip("Run", 0.3f, true);
    run->Key("Body", AnimProperty::PositionY, 0, 0, Interpolation::Smooth)
        .Key("Body", AnimProperty::PositionY, 0.15f, 0.08f, Interpolation::Smooth)
        .Key("Body", AnimProperty::PositionY, 0.3f, 0);
    run->Rotation("Body", 0, {0, 0, -4}, Interpolation::Smooth).Rotation("Body", 0.15f, {0, 0, 4}, Interpolation::Smooth)
        .Rotation("Body", 0.3f, {0, 0, -4});
    run->Rotation("Sword", 0, {0, 0, -30}, Interpolation::Constant);
    auto jump = clip("Jump", 0.2f, false);
    jump->Scale("Body", 0, Vec3(0.85f, 1.15f, 1), Interpolation::Smooth).Scale("Body", 0.2f, Vec3(1));
    jump->Rotation("Sword", 0, {0, 0, 20}, Interpolation::Constant);
    auto dive = clip("Dive", 0.12f, false);
    // Narrower by 0.8 and taller by 1.25, which keeps the body's area the same.
    dive->Scale("Body", 0, Vec3(1), Interpolation::Smooth).Scale("Body", 0.12f, Vec3(0.8f, 1.25f, 1));
    dive->Rotation("Sword", 0, {0, 0, 180}, Interpolation::Constant);
    auto slash = clip("Slash", 0.165f, false);
    // The blade swings through 220 degrees in 0.165 seconds, while the body leans 15 degrees into
    // it and is upright again at the end.
    slash->Rotation("Sword", 0, {0, 0, 100}, Interpolation::Smooth).Rotation("Sword", 0.165f, {0, 0, -120});
    slash->Rotation("Body", 0, {0, 0, 0}, Interpolation::Smooth).Rotation("Body", 0.08f, {0, 0, -15},
                                                                         Interpolation::Smooth)
        .Rotation("Body", 0.165f, {0, 0, 0});
    auto stunned = clip("Stunned", 0.4f, true);
    stunned->Rotation("Body", 0, {0, 0, -10}, Interpolation::Smooth)
        .Rotation("Body", 0.2f, {0, 0, 10}, Interpolation::Smooth)
        .Rotation("Body", 0.4f, {0, 0, -10});
    stunned->Scale("Body", 0, Vec3(1.15f, 0.8f, 1), Interpolation::Constant);
    stunned->Rotation("Sword", 0, {0, 0, -80}, Interpolation::Constant);
    auto c = std::make_shared<AnimatorController>();
    // These names are how a state is asked for, and no transitions between the states are added
    // here.
    c->AddState("Idle", idle).AddState("Run", run).AddState("Jump", jump).AddState("Dive", dive);
    c->AddState("Slash", slash).AddState("Stunned", stunned);
    return c;
}

// The flags decide which child tracks are written, so they should match the parts the enemy is
// built with.
ControllerPtr EnemyAnimator(bool wings, bool helmet) {
    auto run = AnimationClip::Create("Run", 0.36f, true);
    run->Key("Art", AnimProperty::PositionY, 0, 0, Interpolation::Smooth)
        .Key("Art", AnimProperty::PositionY, 0.18f, 0.06f, Interpolation::Smooth)
        .Key("Art", AnimProperty::PositionY, 0.36f, 0);
    // The flap has the run's length, 0.36 seconds, and ends at its starting angle, so wing and bob
    // loop together.
    if (wings)
        run->Rotation("Art/Wing", 0, {0, 0, 30}, Interpolation::Smooth)
            .Rotation("Art/Wing", 0.18f, {0, 0, -40}, Interpolation::Smooth)
            .Rotation("Art/Wing", 0.36f, {0, 0, 30});
    auto hit = AnimationClip::Create("Hit", 0.3f, false);
    // Hit squashes the enemy flat and Hit2 pinches it tall; both end at normal scale.
    hit->Scale("Art", 0, Vec3(1.3f, 0.6f, 1), Interpolation::Smooth).Scale("Art", 0.3f, Vec3(1));
    auto hit2 = AnimationClip::Create("Hit2", 0.3f, false);
    hit2->Scale("Art", 0, Vec3(0.7f, 1.3f, 1), Interpolation::Smooth).Scale("Art", 0.3f, Vec3(1));
    auto stunned = AnimationClip::Create("Stunned", 0.5f, true);
    // A stunned enemy loses its helmet from the clip's first moment, while one without a helmet
    // gets no such track.
    if (helmet) stunned->Active("Art/Helmet", 0, false);
    stunned->Rotation("Art", 0, {0, 0, -8}, Interpolation::Smooth)
        .Rotation("Art", 0.25f, {0, 0, 8}, Interpolation::Smooth)
        .Rotation("Art", 0.5f, {0, 0, -8});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Run", run).AddState("Hit", hit).AddState("Hit2", hit2).AddState("Stunned", stunned);
    return c;
}

ControllerPtr TitleAnimator() {
    auto in = AnimationClip::Create("In", 0.4f, false);
    // Grows past full size to 1.12 at 0.28 seconds, then settles to 1, which gives a small pop.
    in->Scale("", 0, 0.0f, Interpolation::Smooth).Scale("", 0.28f, 1.12f, Interpolation::Smooth).Scale("", 0.4f, 1.0f);
    auto out = AnimationClip::Create("Out", 0.25f, false);
    // Only the scale goes to zero; the clip does not switch the object off.
    out->Scale("", 0, 1.0f, Interpolation::Smooth).Scale("", 0.25f, 0.0f);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("In", in).AddState("Out", out);
    return c;
}

}  // namespace games::pixelbounce
