#pragma once
// The tunnel's bend: a vertex variant that pushes every vertex of a bent material
// sideways and up by the road manager's offset ("_OffSetV", x and y) times the square
// of its distance ahead of "_BendFromZ" (the craft). Near the craft nothing moves, so
// what the craft meets is drawn where its collider is; far ahead the road swings away.
// Only the picture bends: colliders and bounds stay straight.
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace games::comet {

// The variant's name, for Material::vertexVariant.
inline constexpr const char* kBendVariant = "comet.bend";
// Offset units per unit of offset per square unit of distance ahead.
inline constexpr float kBendPerSquareUnit = 0.00012f;

// Registers the variant's GLSL (idempotent).
void RegisterBend();
// Where a straight world point is drawn: the variant's formula on the CPU.
engine::Vec3 BentPosition(engine::Vec3 world, engine::Vec4 offset, float fromZ);
// A new material that bends as the road does.
engine::MaterialRef MakeBentMaterial(std::string name, engine::Color color,
                                     engine::ShaderKind shader = engine::ShaderKind::Lit);

}  // namespace games::comet
