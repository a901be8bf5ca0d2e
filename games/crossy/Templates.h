#pragma once
// Dorude's art and templates, made in code from primitives in its palette: the tiles of
// the two themes (straight, corner and moving), the coin, the characters and the
// snowfall.
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"

namespace games::crossy {

namespace colors {
using engine::Color;
using engine::Rgb255;
inline const Color sky = Rgb255(178, 228, 236);
inline const Color skyTop = Rgb255(84, 170, 214);
inline const Color ambient = Rgb255(150, 150, 165);
// Summer: grass on earth; corners a sunnier green; moving tiles are wooden rafts.
inline const Color grass = Rgb255(118, 200, 96);
inline const Color grassCorner = Rgb255(156, 220, 104);
inline const Color earth = Rgb255(150, 102, 68);
inline const Color wood = Rgb255(232, 164, 76);
inline const Color woodDark = Rgb255(186, 118, 52);
// Winter: snow on ice; moving tiles are floes.
inline const Color snow = Rgb255(236, 244, 252);
inline const Color snowCorner = Rgb255(204, 226, 246);
inline const Color ice = Rgb255(92, 126, 176);
inline const Color floe = Rgb255(150, 214, 240);
inline const Color floeDark = Rgb255(104, 170, 214);
inline const Color gold = Rgb255(255, 196, 36);
inline const Color goldFace = Rgb255(255, 230, 120);
inline const Color locked = Rgb255(110, 120, 130);
inline const Color teal = Rgb255(36, 180, 140);
}  // namespace colors

// The primitives every template is made of, shared by all their parts.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, cone, capsule;
    static Shapes Make();
};

// The tile's size in units: width across the run, thickness, length along it.
inline constexpr engine::Vec3 kPlaneSize{4, 1, 6};

// How a tile looks: its top, its sides, and a stripe pattern for the moving ones.
struct PlaneLook {
    const char* name;
    engine::Color top, side;
    bool planks = false;
};

// A tile: the slab (its first renderer gives the path its size), a collider a little
// above the slab so a level ray from its top meets the neighbouring tile's side, a
// score counter across one end and the tile component.
engine::Prefab PlaneTemplate(const Shapes& shapes, const PlaneLook& look);

// One character of the catalogue: its name, price and look.
struct Look {
    const char* name;
    int price;
    bool isFree;
    engine::Color body, belly, feature;
    enum Feature { Beak, Ears, Antenna, Crest, Horns } kind;
};
std::span<const Look> Looks();
engine::Prefab CharacterTemplate(const Shapes& shapes, const Look& look);

engine::Prefab GoldTemplate(const Shapes& shapes);

}  // namespace games::crossy
