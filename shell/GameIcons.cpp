/*
 * Draws flat icons in code from one table that gives each tile handler name a colour and a short
 * list of shapes. CreateGameIcon looks the name up, builds a rounded plate in that colour, lays a
 * sheen on it and adds one child image per shape, scaling the table's fractions by the icon's
 * size. GameColour reads the same table, so a plate and any other use of a game's colour agree. A
 * name that is not in the table gets a grey plate without shapes, so a game still shows a tile
 * before its entry is written.
 */
#include "shell/GameIcons.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"

namespace shell {

namespace {

using engine::Color;
using engine::Rgb255;

// SpriteOf turns these into sprites. A new value needs a case there, as that switch has no default
// and would end in a null sprite.
enum class Shape { Circle, Ring, ThinRing, Box, Triangle, Star };
// Light: white ink. Dark: a shadow of the tile colour. Gold: the launcher's accent.
enum class Tone { Light, Soft, Dark, Gold };

// One shape of an icon: centre and size as fractions of the icon (centre 0, 0),
// rotation in degrees about the view axis.
struct Mark {
    Shape shape;
    // y grows upwards, and a width of 1 is the full side of the icon, so a centred mark with w
    // 0.84 leaves 0.08 clear on each side. Unequal w and h stretch the sprite: the 0.3 by 0.66
    // ring of webViewOnline comes out as an upright oval.
    float x, y, w, h;
    // The defaults let a table row stop after four numbers for an unturned white mark. A tone can
    // only follow the degrees, hence the many zeros written before it.
    float degrees = 0;
    Tone tone = Tone::Light;
};

struct IconArt {
    // Compared character by character, so upper and lower case matter.
    const char* handler;
    Color colour;
    // An initializer_list only points at its elements. These last as long as kIcons because the
    // table is initialised in place at namespace scope; an IconArt returned from a function with a
    // braced list would point at marks that no longer exist.
    std::initializer_list<Mark> marks;
};

// Marks become child objects in the order written, so details follow the shape they lie on: in
// snake the dark circle of 0.06 comes right after the circle of 0.24 that it sits in. Keep the
// handler names unique, as a second row with the same name would not be reached.
const IconArt kIcons[] = {
    {"Jump", Rgb255(255, 112, 88),
     {{Shape::Box, -0.24f, -0.2f, 0.2f, 0.44f}, {Shape::Box, 0.24f, -0.28f, 0.2f, 0.28f},
      {Shape::Circle, -0.08f, 0.1f, 0.08f, 0.08f, 0, Tone::Soft}, {Shape::Circle, 0.06f, 0.22f, 0.22f, 0.22f, 0, Tone::Gold}}},
    {"SpaceOr", Rgb255(92, 84, 220),
     {{Shape::ThinRing, 0, 0, 0.72f, 0.72f, 0, Tone::Soft}, {Shape::Circle, 0, 0, 0.24f, 0.24f, 0, Tone::Gold},
      {Shape::Triangle, 0.26f, 0.25f, 0.16f, 0.2f, -45}, {Shape::Star, -0.27f, -0.26f, 0.16f, 0.16f}}},
    {"webViewOnline", Rgb255(0, 160, 190),
     {{Shape::ThinRing, 0, 0, 0.66f, 0.66f}, {Shape::ThinRing, 0, 0, 0.3f, 0.66f}, {Shape::Box, 0, 0, 0.64f, 0.05f},
      {Shape::Box, 0, 0.17f, 0.56f, 0.04f, 0, Tone::Soft}, {Shape::Box, 0, -0.17f, 0.56f, 0.04f, 0, Tone::Soft}}},
    {"ZombieDriver", Rgb255(96, 160, 64),
     {{Shape::Box, 0, -0.02f, 0.66f, 0.2f}, {Shape::Box, -0.05f, 0.13f, 0.34f, 0.18f},
      {Shape::Circle, -0.19f, -0.14f, 0.17f, 0.17f, 0, Tone::Dark}, {Shape::Circle, 0.2f, -0.14f, 0.17f, 0.17f, 0, Tone::Dark},
      {Shape::Box, 0.3f, 0.0f, 0.05f, 0.06f, 0, Tone::Gold}}},
    {"sky", Rgb255(66, 156, 236),
     {{Shape::Circle, -0.2f, -0.24f, 0.3f, 0.26f, 0, Tone::Soft}, {Shape::Circle, 0.06f, -0.26f, 0.4f, 0.32f, 0, Tone::Soft},
      {Shape::Triangle, 0.02f, 0.14f, 0.4f, 0.62f, -90}, {Shape::Triangle, -0.04f, 0.1f, 0.16f, 0.3f, -90, Tone::Dark}}},
    {"Flap", Rgb255(168, 88, 220),
     {{Shape::Box, -0.27f, 0.2f, 0.34f, 0.1f}, {Shape::Box, 0.3f, 0.2f, 0.28f, 0.1f},
      {Shape::Box, -0.2f, -0.02f, 0.3f, 0.08f, 0, Tone::Soft}, {Shape::Box, 0.26f, -0.02f, 0.36f, 0.08f, 0, Tone::Soft},
      {Shape::Circle, 0.0f, -0.26f, 0.2f, 0.2f, 0, Tone::Gold}}},
    {"Temple", Rgb255(236, 146, 40),
     {{Shape::Box, -0.24f, -0.24f, 0.2f, 0.2f, 45}, {Shape::Box, -0.05f, -0.05f, 0.2f, 0.2f, 45},
      {Shape::Box, 0.14f, 0.14f, 0.2f, 0.2f, 45}, {Shape::Circle, -0.24f, 0.22f, 0.2f, 0.2f, 0, Tone::Dark},
      {Shape::Circle, 0.14f, 0.14f, 0.1f, 0.1f, 0, Tone::Gold}}},
    {"roundball", Rgb255(40, 66, 156),
     {{Shape::Triangle, -0.12f, -0.12f, 0.2f, 0.56f, 135, Tone::Soft}, {Shape::Star, 0.12f, 0.12f, 0.4f, 0.4f, 0, Tone::Gold},
      {Shape::Circle, -0.28f, 0.26f, 0.06f, 0.06f}, {Shape::Circle, 0.28f, -0.24f, 0.05f, 0.05f}}},
    {"Dorude", Rgb255(36, 180, 140),
     {{Shape::Box, -0.24f, -0.22f, 0.2f, 0.2f, 45, Tone::Soft}, {Shape::Box, -0.08f, -0.06f, 0.2f, 0.2f, 45},
      {Shape::Box, 0.08f, -0.22f, 0.2f, 0.2f, 45, Tone::Soft}, {Shape::Box, 0.24f, -0.06f, 0.2f, 0.2f, 45},
      {Shape::Circle, -0.08f, 0.2f, 0.16f, 0.16f, 0, Tone::Gold}}},
    {"borde", Rgb255(232, 68, 128),
     {{Shape::Box, -0.22f, 0, 0.05f, 0.8f, 0, Tone::Soft}, {Shape::Box, 0, 0, 0.05f, 0.8f, 0, Tone::Soft},
      {Shape::Box, 0.22f, 0, 0.05f, 0.8f, 0, Tone::Soft}, {Shape::Box, 0.22f, 0.2f, 0.18f, 0.12f, 0, Tone::Dark},
      {Shape::Circle, 0, -0.2f, 0.2f, 0.2f}}},
    {"Didireri", Rgb255(60, 136, 76),
     {{Shape::Box, 0, 0, 0.82f, 0.26f}, {Shape::Box, -0.16f, 0.24f, 0.08f, 0.26f, 0, Tone::Soft},
      {Shape::Box, 0.2f, -0.24f, 0.08f, 0.26f, 0, Tone::Soft}, {Shape::Circle, -0.3f, 0.0f, 0.14f, 0.14f, 0, Tone::Gold}}},
    {"frog", Rgb255(118, 196, 56),
     {{Shape::Box, 0, 0.2f, 0.84f, 0.16f, 0, Tone::Dark}, {Shape::Box, 0, -0.06f, 0.84f, 0.16f, 0, Tone::Dark},
      {Shape::Box, 0.22f, 0.2f, 0.22f, 0.1f}, {Shape::Box, -0.2f, -0.06f, 0.22f, 0.1f},
      {Shape::Box, 0, -0.3f, 0.18f, 0.18f, 0, Tone::Gold}}},
    {"quick", Rgb255(255, 128, 40),
     {{Shape::ThinRing, 0, 0, 0.74f, 0.74f}, {Shape::Box, 0, 0, 0.54f, 0.08f, 45, Tone::Soft},
      {Shape::Box, 0, 0, 0.54f, 0.08f, -45, Tone::Dark}, {Shape::Circle, 0, 0, 0.18f, 0.18f, 0, Tone::Gold}}},
    {"snake", Rgb255(36, 172, 88),
     {{Shape::Circle, -0.3f, -0.22f, 0.15f, 0.15f, 0, Tone::Soft}, {Shape::Circle, -0.14f, -0.24f, 0.17f, 0.17f, 0, Tone::Soft},
      {Shape::Circle, 0.02f, -0.14f, 0.19f, 0.19f}, {Shape::Circle, 0.13f, 0.03f, 0.2f, 0.2f},
      {Shape::Circle, 0.18f, 0.23f, 0.24f, 0.24f}, {Shape::Circle, 0.22f, 0.27f, 0.06f, 0.06f, 0, Tone::Dark},
      {Shape::Circle, -0.2f, 0.24f, 0.12f, 0.12f, 0, Tone::Gold}}},
    {"pixel", Rgb255(214, 58, 64),
     {{Shape::Box, 0.1f, 0.08f, 0.08f, 0.6f, -35}, {Shape::Box, -0.02f, -0.1f, 0.26f, 0.07f, -35, Tone::Gold},
      {Shape::Box, -0.24f, -0.2f, 0.2f, 0.2f, 0, Tone::Soft}, {Shape::Box, -0.24f, 0.02f, 0.14f, 0.14f, 0, Tone::Soft}}},
    {"jumper", Rgb255(0, 184, 216),
     {{Shape::ThinRing, -0.2f, 0.02f, 0.26f, 0.56f}, {Shape::ThinRing, 0.2f, 0.02f, 0.26f, 0.56f, 0, Tone::Soft},
      {Shape::Triangle, 0.0f, 0.02f, 0.2f, 0.36f, -90, Tone::Gold}}},
    {"Cube3D", Rgb255(98, 104, 236),
     {{Shape::Box, 0, -0.32f, 0.76f, 0.08f, 0, Tone::Soft}, {Shape::Box, 0, 0.04f, 0.42f, 0.42f, 45},
      {Shape::Box, 0, 0.04f, 0.18f, 0.18f, 45, Tone::Dark}, {Shape::Circle, 0.3f, 0.28f, 0.1f, 0.1f, 0, Tone::Gold}}},
    {"fly", Rgb255(244, 186, 36),
     {{Shape::Box, -0.28f, 0.26f, 0.2f, 0.44f, 0, Tone::Dark}, {Shape::Box, -0.28f, -0.3f, 0.2f, 0.36f, 0, Tone::Dark},
      {Shape::Circle, 0.14f, 0.0f, 0.32f, 0.28f}, {Shape::Circle, 0.2f, 0.05f, 0.07f, 0.07f, 0, Tone::Dark},
      {Shape::Triangle, 0.33f, -0.02f, 0.1f, 0.12f, -90, Tone::Gold}}},
    {"DunkBall", Rgb255(238, 88, 40),
     {{Shape::Circle, 0, 0.12f, 0.4f, 0.4f}, {Shape::Box, 0, 0.12f, 0.4f, 0.035f, 0, Tone::Dark},
      {Shape::Box, 0, 0.12f, 0.035f, 0.4f, 0, Tone::Dark}, {Shape::ThinRing, 0, -0.22f, 0.6f, 0.16f, 0, Tone::Gold}}},
    {"ball", Rgb255(196, 58, 176),
     {{Shape::Ring, 0, 0, 0.7f, 0.7f}, {Shape::Box, 0, 0.32f, 0.06f, 0.14f, 0, Tone::Dark},
      {Shape::Box, -0.3f, -0.12f, 0.06f, 0.14f, 70, Tone::Dark}, {Shape::Circle, 0.24f, 0.24f, 0.16f, 0.16f, 0, Tone::Gold}}},
    {"tanks", Rgb255(132, 126, 76),
     {{Shape::Box, 0, -0.24f, 0.7f, 0.12f, 0, Tone::Dark}, {Shape::Box, 0, -0.08f, 0.6f, 0.2f},
      {Shape::Circle, -0.04f, 0.08f, 0.26f, 0.22f}, {Shape::Box, 0.2f, 0.14f, 0.38f, 0.06f, 12},
      {Shape::Star, 0.3f, 0.3f, 0.14f, 0.14f, 0, Tone::Gold}}},
    {"pointer", Rgb255(20, 156, 168),
     {{Shape::Triangle, 0.12f, 0.12f, 0.3f, 0.38f, 45}, {Shape::Circle, -0.08f, -0.08f, 0.12f, 0.12f, 0, Tone::Soft},
      {Shape::Circle, -0.2f, -0.2f, 0.1f, 0.1f, 0, Tone::Soft}, {Shape::Circle, -0.3f, -0.3f, 0.08f, 0.08f, 0, Tone::Soft},
      {Shape::Circle, 0.3f, -0.24f, 0.12f, 0.12f, 0, Tone::Gold}}},
    {"menu1", Rgb255(120, 126, 150), {{Shape::Box, 0, -0.1f, 0.44f, 0.36f}, {Shape::Triangle, 0, 0.18f, 0.6f, 0.3f}}},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown name.
const IconArt* Find(std::string_view handler) {
    // The loop variable has to be a reference: the address returned is then that of the table row
    // and not of a local copy.
    for (const IconArt& art : kIcons)
        if (handler == art.handler) return &art;
    return nullptr;
}

// Scales the three colour channels and leaves alpha alone, so an opaque colour stays opaque. With
// k at 0.55 the yellow 244, 186, 36 becomes about 134, 102, 20.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

engine::SpriteRef SpriteOf(Shape shape) {
    using namespace engine;
    switch (shape) {
        case Shape::Circle: return ProceduralSprites::Circle(128);
        case Shape::Ring: return ProceduralSprites::Ring(256, 0.28f);
        case Shape::ThinRing: return ProceduralSprites::Ring(256, 0.14f);
        case Shape::Box: return kit::RoundedRectSprite(6);
        case Shape::Triangle: return ProceduralSprites::Triangle(128);
        case Shape::Star: return ProceduralSprites::Star(128, 5, 0.45f);
    }
    // Reached only by a value outside the enumerators; without it the function could end without
    // returning anything.
    return nullptr;
}

}  // namespace

Color GameColour(std::string_view handler) {
    const IconArt* art = Find(handler);
    // The fallback is the same grey as the menu1 row, written out a second time, so change both
    // together.
    return art ? art->colour : Rgb255(120, 126, 150);
}

engine::Image* CreateGameIcon(engine::Transform* parent, std::string_view handler, float size, engine::Vec2 position,
                              engine::Vec2 anchor) {
    using namespace engine;
    const IconArt* art = Find(handler);
    // Taken through GameColour and not from art, so that the plate has a colour even when art is
    // null.
    Color colour = GameColour(handler);

    SceneObject* icon = CreateObject("Icon", parent);
    EnsureRectTransform(*icon).Place(anchor, {size, size}, position);
    auto* plate = icon->AddComponent<Image>();
    // The corner radius grows with the icon: at 216 units it is about 47.5. The sheen uses the
    // same radius so that its corners follow the plate's.
    plate->sprite = kit::RoundedRectSprite(size * 0.22f);
    plate->type = ImageType::Sliced;
    plate->color = colour;
    // None of the icon's images takes taps, so a tap on the icon goes to the card or button it was
    // placed on.
    plate->raycastTarget = false;
    // A lighter top half gives the flat plate a little depth.
    SceneObject* sheen = CreateObject("Sheen", &icon->transform());
    EnsureRectTransform(*sheen).Stretch(0, size * 0.5f, 0, 0);
    auto* sheenImage = sheen->AddComponent<Image>();
    sheenImage->sprite = kit::RoundedRectSprite(size * 0.22f);
    sheenImage->type = ImageType::Sliced;
    sheenImage->color = {1, 1, 1, 0.08f};
    sheenImage->raycastTarget = false;

    // The plate and sheen are complete by now, so an unknown handler still gives the caller a
    // usable image.
    if (!art) return plate;
    int n = 0;
    for (const Mark& m : art->marks) {
        SceneObject* o = CreateObject("Mark" + std::to_string(n++), &icon->transform());
        // Fractions become canvas units here. At size 216 a mark of 0.06 placed at 0.22, 0.27 is
        // about 13 units wide, 47.5 right of the centre and 58.3 above it.
        EnsureRectTransform(*o).Place({0.5f, 0.5f}, {m.w * size, m.h * size}, {m.x * size, m.y * size});
        if (m.degrees != 0) o->transform().SetLocalEulerAngles({0, 0, m.degrees});
        auto* image = o->AddComponent<Image>();
        image->sprite = SpriteOf(m.shape);
        // Slicing keeps a box's rounded corners from being stretched when the box is a long thin
        // bar. The other sprites are stretched whole, which is how a circle becomes an oval.
        if (m.shape == Shape::Box) image->type = ImageType::Sliced;
        image->raycastTarget = false;
        switch (m.tone) {
            case Tone::Light: image->color = Colors::White; break;
            case Tone::Soft: image->color = {1, 1, 1, 0.55f}; break;
            // Derived from the tile's own colour, so one tone fits each icon; the 0.55 here is a
            // brightness factor, while the 0.55 of Soft is an alpha.
            case Tone::Dark: image->color = Shade(colour, 0.55f); break;
            case Tone::Gold: image->color = Rgb255(255, 214, 90); break;
        }
    }
    return plate;
}

}  // namespace shell
