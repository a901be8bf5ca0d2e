#pragma once
// Divuvu Vizovo's art and templates, made in code in its palette: sandstone path
// pieces over a dusk sky, rocks that fade into the abyss, the traps and their frames,
// coins, the fireball, the effects and the characters.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"

namespace games::temple {

namespace colors {
using engine::Color;
using engine::Rgb255;
inline const Color sky = Rgb255(250, 190, 140);
inline const Color skyTop = Rgb255(64, 84, 160);
inline const Color ambient = Rgb255(150, 130, 150);
inline const Color stone = Rgb255(206, 150, 96);
inline const Color stoneDark = Rgb255(150, 100, 66);
inline const Color stoneTop = Rgb255(232, 188, 128);
inline const Color moss = Rgb255(126, 150, 82);
inline const Color corner = Rgb255(190, 134, 84);
inline const Color highlight = Rgb255(255, 226, 110);
inline const Color rock = Rgb255(128, 100, 96);
inline const Color slow = Rgb255(150, 96, 210);
inline const Color slowBright = Rgb255(210, 170, 255);
inline const Color steel = Rgb255(206, 212, 222);
inline const Color fire = Rgb255(255, 120, 30);
inline const Color flame = Rgb255(255, 214, 70);
inline const Color ice = Rgb255(120, 220, 250);
inline const Color iceDeep = Rgb255(60, 150, 220);
inline const Color torus = Rgb255(60, 190, 170);
inline const Color bullet = Rgb255(255, 70, 60);
inline const Color gold = Rgb255(255, 200, 30);
inline const Color goldFace = Rgb255(255, 232, 120);
inline const Color fireball = Rgb255(255, 110, 20);
inline const Color fireballCore = Rgb255(255, 230, 120);
inline const Color locked = Rgb255(110, 104, 120);
}  // namespace colors

// A primitive placed in a merged mesh, coloured through its vertices.
struct Piece {
    engine::MeshRef mesh;
    engine::Color color;
    engine::Vec3 position{0};
    engine::Vec3 scale{1};
    engine::Vec3 euler{0};
};
// One mesh of several coloured primitives (drawn in one call, tinted as one).
engine::MeshRef Merge(std::string name, std::initializer_list<Piece> pieces);

// The primitives every template is made of.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, cone, capsule, torus;
    static Shapes Make();
};

// One character of the catalogue: its name (the unlock flag's key), price and look.
struct Look {
    const char* name;
    int price;
    bool isFree;
    engine::Color body, skin, limbs, accent;
};
std::span<const Look> Looks();

// The rocks' shared material: coloured in full above "_StartY", fading into the sky
// colour down to "_EndY".
engine::MaterialRef RockMaterial();

// The path: tiles 2 x 1 x 2 centred on their origin (the saw trap 4 long).
engine::Prefab GroundTemplate(const Shapes& s, const char* name, engine::Color top);
engine::Prefab LastGroundTemplate(const Shapes& s);
engine::Prefab StairTemplate(const Shapes& s);
engine::Prefab SpeedDownTrapTemplate(const Shapes& s);
engine::Prefab ThornTrapTemplate(const Shapes& s);
engine::Prefab FireTrapTemplate(const Shapes& s);
engine::Prefab IceTrapTemplate(const Shapes& s);
engine::Prefab SawTrapTemplate(const Shapes& s);
engine::Prefab TorusTrapTemplate(const Shapes& s);
engine::Prefab BulletTemplate(const Shapes& s);
engine::Prefab CoinTemplate(const Shapes& s);
std::vector<engine::Prefab> ObstacleTemplates(const Shapes& s);
std::vector<engine::Prefab> RockTemplates(const Shapes& s);
engine::Prefab StartGateTemplate(const Shapes& s);
engine::Prefab FiredParticleTemplate();
engine::Prefab FreezingParticleTemplate();
engine::Prefab FireBallTrailTemplate();
// A character: its parts "Main", "LeftHand", "RightHand", "LeftFoot", "RightFoot"
// share one material and take their colours from their meshes.
engine::Prefab CharacterTemplate(const Shapes& s, const Look& look);

}  // namespace games::temple
