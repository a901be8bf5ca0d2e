#pragma once
// Comet's art and templates, made in code from primitives in its palette: the road part
// with its walls, neon edges and gates, the obstacles, the coin, the crafts and the
// crash burst. Everything in the tunnel bends with the road (Bend.h).
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"

namespace games::comet {

namespace colors {
using engine::Color;
using engine::Rgb255;
// The fog and tunnel colours a run draws from: deep space hues.
inline const Color violet = Rgb255(46, 22, 84);
inline const Color midnight = Rgb255(16, 28, 72);
inline const Color teal = Rgb255(10, 56, 70);
inline const Color maroon = Rgb255(70, 18, 48);
inline const Color neon = Rgb255(80, 236, 255);
inline const Color gate = Rgb255(255, 84, 204);
inline const Color crystal = Rgb255(255, 132, 44);
inline const Color mine = Rgb255(240, 56, 88);
inline const Color mineCore = Rgb255(255, 228, 90);
inline const Color pylon = Rgb255(255, 196, 60);
inline const Color gold = Rgb255(255, 206, 40);
inline const Color goldFace = Rgb255(255, 236, 140);
inline const Color hull = Rgb255(236, 240, 248);
inline const Color glass = Rgb255(30, 40, 70);
inline const Color ambient = Rgb255(120, 120, 150);
inline const Color locked = Rgb255(110, 112, 130);
}  // namespace colors

// The primitives every template is made of, shared by all their parts.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, cone, capsule;
    static Shapes Make();
};

// The tunnel's shared materials, one set per scene: the colour scheme recolours them
// and every part that uses one bends with the road.
struct TunnelMaterials {
    engine::MaterialRef wall, stripe, edge, gate, crystal, mine, mineCore, pylon, coin;
    static TunnelMaterials Make();
};

// One craft of the catalogue: its name (the unlock flag's key), price, colour and shape.
struct Look {
    const char* name;
    int price;
    bool isFree;
    engine::Color color;
    enum Shape { Dart, Arrow, Twin, Saucer } shape;
};
std::span<const Look> Looks();

// A road part 10 units long for a tunnel of this inner size; its holder makes one of
// `obstacles` or `coin`.
engine::Prefab RoadPartTemplate(const Shapes& shapes, const TunnelMaterials& m, engine::Vec2 tunnel,
                                std::vector<engine::Prefab> obstacles, engine::Prefab coin);
std::vector<engine::Prefab> ObstacleTemplates(const Shapes& shapes, const TunnelMaterials& m);
engine::Prefab CoinTemplate(const Shapes& shapes, const TunnelMaterials& m);
engine::Prefab CraftTemplate(const Shapes& shapes, const Look& look);

// A part in a shared bent material that follows the road's bend.
engine::SceneObject* BentPart(engine::Transform* parent, const char* name, const engine::MeshRef& mesh,
                              const engine::MaterialRef& material, engine::Vec3 position, engine::Vec3 scale,
                              engine::Vec3 euler = engine::Vec3(0));

}  // namespace games::comet
