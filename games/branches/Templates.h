#pragma once
// Didireri's art and templates, made in code from primitives in its palette: the trunk
// pieces, branches, coins and their pickup burst, the characters and the padlock.
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"

namespace games::branches {

namespace colors {
using engine::Color;
using engine::Rgb255;
// Horizons (also the fog) and the zeniths above them; one pair is drawn per run.
inline const Color sky = Rgb255(255, 206, 160);
inline const Color skyTop = Rgb255(92, 132, 206);
inline const Color skyAlt1 = Rgb255(196, 232, 240);
inline const Color skyAlt1Top = Rgb255(64, 150, 214);
inline const Color skyAlt2 = Rgb255(246, 196, 214);
inline const Color skyAlt2Top = Rgb255(118, 104, 196);
inline const Color bark = Rgb255(150, 96, 56);
inline const Color barkAlt = Rgb255(128, 80, 46);
// Pale rings on the bark, kept well apart from the branches' greens.
inline const Color ring = Rgb255(210, 170, 118);
// Branches stand out from the bark in a deep leafy green with a bright tip.
inline const Color branch = Rgb255(46, 120, 64);
inline const Color leaf = Rgb255(140, 214, 88);
inline const Color gold = Rgb255(255, 200, 30);
inline const Color goldFace = Rgb255(255, 232, 120);
inline const Color ambient = Rgb255(140, 130, 150);
inline const Color locked = Rgb255(118, 118, 128);
inline const Color padlock = Rgb255(250, 200, 60);
}  // namespace colors

// The primitives every template is made of, shared by all their parts.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, cone, capsule;
    static Shapes Make();
};

// One character of the catalogue: its name (the unlock flag's key), price and look.
struct Look {
    const char* name;
    int price;
    bool isFree;
    engine::Color body, head, feature;
    enum Feature { SproutLeaf, AcornCap, BeetleShell, FoxEars, OwlTufts } kind;
};
std::span<const Look> Looks();

engine::Prefab TrunkTemplate(const Shapes& shapes);
engine::Prefab BranchTemplate(const Shapes& shapes);
engine::Prefab CoinTemplate(const Shapes& shapes);
engine::Prefab CoinBurstTemplate();
engine::Prefab CharacterTemplate(const Shapes& shapes, const Look& look);
engine::Prefab PadlockTemplate(const Shapes& shapes);

}  // namespace games::branches
