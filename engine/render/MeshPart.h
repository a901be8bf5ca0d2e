#pragma once
// The parts that templates made in code are built of: a child object that draws one
// mesh at a local place.
//
//   AddMeshPart(&root->transform(), "Beak", shapes.cone, orange, {0, 0.2f, 0.4f}, Vec3(0.2f), {90, 0, 0});
//   AddMeshPart(&root->transform(), "Wheel", shapes.cylinder, tyreMaterial, {0.5f, 0, 0});
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class SceneObject;
class Transform;

// A part drawn with a material of its own, named as the part, in one colour.
SceneObject* AddMeshPart(Transform* parent, const char* name, const MeshRef& mesh, Color color, Vec3 position,
                         Vec3 scale, Vec3 euler = Vec3(0), ShaderKind shader = ShaderKind::Lit);
// A part drawn with a given (often shared) material.
SceneObject* AddMeshPart(Transform* parent, const char* name, const MeshRef& mesh, MaterialRef material,
                         Vec3 position = Vec3(0), Vec3 scale = Vec3(1), Vec3 euler = Vec3(0));

}  // namespace engine
