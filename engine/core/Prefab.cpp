/*
 * Stamps out object hierarchies from a shared, immutable recipe. Both Instantiate overloads go
 * through Clone, which builds, names and places the copy between BeginConstruction and
 * EndConstruction on the current Runtime. Copies of a Prefab share one Recipe through the shared
 * pointer.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpareLists.h"

namespace engine {

Prefab::Prefab(std::string name, Build build)
    : recipe_(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Prefab::name() const {
    // Static, so the reference returned for an empty template stays valid.
    static const std::string none;
    return recipe_ ? recipe_->name : none;
}

void Prefab::BuildInto(SceneObject& root) const {
    if (recipe_ && recipe_->build) recipe_->build(root);
}

namespace {
// Builds a copy, places it, and wakes it only once it is complete.
SceneObject* Clone(const Prefab& prefab, const Vec3* position, const Quat* rotation, Transform* parent) {
    // Checked before BeginConstruction, so this early return leaves no construction open.
    if (!prefab) {
        Log::Error("Instantiate: the template is empty");
        return nullptr;
    }
    Runtime& rt = Runtime::Current();
    rt.BeginConstruction();
    // The name takes the room of a destroyed object's, which fits a clone's name.
    std::string name = detail::SpareLists<std::string>::Take();
    name.assign(prefab.name());
    SceneObject* root = CreateObject(std::move(name));
    prefab.BuildInto(*root);
    // Set after the recipe has run, so it overrides a name the recipe gave the root: "Bird" ends
    // as "Bird(Clone)".
    root->name.assign(prefab.name()).append("(Clone)");
    if (parent) root->transform().SetParent(parent, false);
    // A null position or rotation leaves what the recipe set.
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    rt.EndConstruction();
    return root;
}
}  // namespace

SceneObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
    return Clone(prefab, &position, &rotation, parent);
}

SceneObject* Instantiate(const Prefab& prefab, Transform* parent) { return Clone(prefab, nullptr, nullptr, parent); }

}  // namespace engine
