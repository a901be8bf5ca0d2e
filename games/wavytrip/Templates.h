#pragma once
// Duve Rezo's art and templates, made in code from primitives in its palette: the
// corridor segments with their obstacles and placement points, the score ring, gold,
// the effects and their clips, and the darts of the catalogue.
#include <span>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Mesh.h"

namespace games::wavytrip {

namespace colors {
using engine::Color;
using engine::Rgb255;
// A night sky behind the corridor.
inline const Color skyTop = Rgb255(14, 12, 40);
inline const Color skyBottom = Rgb255(52, 34, 98);
// The corridor colours; one is drawn per game.
inline const Color coral = Rgb255(255, 96, 110);
inline const Color teal = Rgb255(0, 196, 186);
inline const Color amber = Rgb255(255, 176, 46);
inline const Color violet = Rgb255(164, 102, 255);
inline const Color lime = Rgb255(126, 216, 76);
// The pale edge strips along the corridor and the ring.
inline const Color edge = Rgb255(250, 244, 255);
inline const Color ring = Rgb255(255, 255, 255);
inline const Color flash = Rgb255(255, 236, 150);
inline const Color gold = Rgb255(255, 204, 40);
inline const Color goldLight = Rgb255(255, 238, 150);
inline const Color ambient = Rgb255(120, 110, 150);
inline const Color locked = Rgb255(96, 96, 116);
}  // namespace colors

// The primitives every template is made of, shared by all their parts.
struct Shapes {
    engine::MeshRef box, cone, sphere, capsule, cylinder, torus, gem;
    static Shapes Make();
};

// The corridor's measures, world units: a segment's length and the open height
// between floor and ceiling (centred on y = 0).
inline constexpr float kSegmentLength = 14;
inline constexpr float kCorridorHalfHeight = 7.5f;

// One dart of the catalogue: its name (the unlock flag's key), price and look.
struct Look {
    const char* name;
    int price;
    bool isFree;
    engine::Color color;
    enum Shape { Arrow, Bullet, Orb, Brick, Spindle } shape;
};
std::span<const Look> Looks();

// The clips whose lengths set the ring's timings: its shrink once hit and the growth
// of the flash of a clean pass.
engine::ClipPtr ScoreCircleScaleSmaller();
engine::ClipPtr ScoreParticleScale();

// The segment already in the scene at start: floor and ceiling only.
engine::Prefab FirstPathTemplate(const Shapes& shapes);
// The segments the corridor is built from, each with its obstacles and "Point"s.
std::vector<engine::Prefab> PathTemplates(const Shapes& shapes);
engine::Prefab ScoreCircleTemplate(const Shapes& shapes);
engine::Prefab GoldTemplate(const Shapes& shapes);
engine::Prefab ScoreParticleTemplate(const Shapes& shapes);
engine::Prefab PlayerDieTemplate();
engine::Prefab HitGoldTemplate();
engine::Prefab CharacterTemplate(const Shapes& shapes, const Look& look);

// The mesh of a look, pointing along +Y.
const engine::MeshRef& LookMesh(const Shapes& shapes, Look::Shape shape);

// A part of a template: a mesh with a material of its own name at a local place.
engine::SceneObject* Part(engine::Transform* parent, const char* name, const engine::MeshRef& mesh,
                          const char* material, engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                          engine::Vec3 euler = engine::Vec3(0));

}  // namespace games::wavytrip
