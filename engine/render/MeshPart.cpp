/*
 * Creates a child object under the parent, sets its local position, scale and rotation and gives
 * it a MeshRenderer; the colour overload first makes a material named after the part and then
 * calls the material overload, so both share one path.
 */
#include "engine/render/MeshPart.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

SceneObject* AddMeshPart(Transform* parent, const char* name, const MeshRef& mesh, Color color, Vec3 position,
                         Vec3 scale, Vec3 euler, ShaderKind shader) {
    return AddMeshPart(parent, name, mesh, MakeMaterial(name, color, shader), position, scale, euler);
}

SceneObject* AddMeshPart(Transform* parent, const char* name, const MeshRef& mesh, MaterialRef material,
                         Vec3 position, Vec3 scale, Vec3 euler) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<MeshRenderer>(mesh, std::move(material));
    return o;
}

}  // namespace engine
