#pragma once
// Rezir Odavu's templates (coin, missile, explosion) and the parts its scene is built
// from: flat-shaded meshes and 3D text.
#include <string>

#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "engine/render/font/TextMesh.h"
#include "games/spaceorbit/Art.h"

namespace games::spaceorbit {

struct PartDef {
    engine::Vec3 position{0};
    engine::Vec3 scale{1};
    engine::Vec3 eulerAngles{0};
};
// A mesh part at a local place under parent.
engine::MeshRenderer* Part(engine::Transform* parent, const char* name, engine::MeshRef mesh,
                           engine::MaterialRef material, const PartDef& def = {});

struct LabelDef {
    std::string text;
    engine::Vec3 position{0};
    // World units per em.
    float size = 0.5f;
    engine::Color color = colors.text;
    bool bold = true;
};
// A line of 3D text facing the camera.
engine::TextMesh* Label3D(engine::Transform* parent, const char* name, const LabelDef& def);

engine::Prefab CoinTemplate();
engine::Prefab ExplosionTemplate(const Sounds& sounds);
engine::Prefab MissileTemplate(const engine::Prefab& explosion);

}  // namespace games::spaceorbit
