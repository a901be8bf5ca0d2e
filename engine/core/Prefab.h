#pragma once
// Templates. A Prefab is a named recipe that builds a hierarchy under a root object;
// Instantiate runs it into a fresh copy named "<name>(Clone)", places it, and only
// then wakes it (Awake, OnEnable), so the recipe's field values are in place first.
// Handles made inside the recipe point into that copy. Copying a Prefab copies the
// recipe, not objects.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Transform;

class Prefab {
public:
    using Build = std::function<void(SceneObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Build build);

    const std::string& name() const;
    // False for an empty (unset) template.
    explicit operator bool() const { return recipe_ != nullptr; }
    // Runs the recipe on a root object (Instantiate does this inside a build).
    void BuildInto(SceneObject& root) const;

private:
    struct Recipe {
        std::string name;
        Build build;
    };
    std::shared_ptr<const Recipe> recipe_;
};

// A fresh copy of the template at a world position and rotation, under parent if
// given. Null (and an error logged) for an empty template.
SceneObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation = IdentityRotation,
                         Transform* parent = nullptr);
// A copy at the template's own root pose, under parent if given.
SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
