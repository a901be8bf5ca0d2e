#include "games/herorunner/Pool.h"

#include <string>

#include "engine/core/SceneObject.h"

namespace games::herorunner {

using namespace engine;

namespace {
// Is `objectName` the name a clone of the template `name` gets (name + "(Clone)")?
// Compared in place: a fetch happens for every item a block places.
bool IsCloneName(std::string_view objectName, std::string_view name) {
    constexpr std::string_view kSuffix = "(Clone)";
    return objectName.size() == name.size() + kSuffix.size() && objectName.starts_with(name) &&
           objectName.ends_with(kSuffix);
}
}  // namespace

void poolManager::Awake() {
    instance = this;
    for (const poolItem& item : PoolItem) {
        for (int i = 0; i < item.num; ++i) {
            SceneObject* clone = Instantiate(item.go, &transform());
            clone->SetActive(false);
            poolObjs.emplace_back(clone);
        }
    }
}

SceneObject* poolManager::Fetch(std::string_view name, Vec3 position) {
    SceneObject* found = nullptr;
    for (const Ref<SceneObject>& o : poolObjs) {
        if (o && !o->activeSelf() && IsCloneName(o->name, name)) {
            found = o.Get();
            break;
        }
    }
    if (!found && isAuto) found = Grow(name);
    if (!found) return nullptr;
    found->transform().SetPosition(position);
    found->SetActive(true);
    return found;
}

// A fresh clone of the first pooled object of that name's template, kept in the pool
// and handed out like any other (activated and placed by the caller's fetch).
SceneObject* poolManager::Grow(std::string_view name) {
    for (const poolItem& item : PoolItem) {
        if (item.go.name() != name) continue;
        SceneObject* clone = Instantiate(item.go, &transform());
        clone->SetActive(false);
        poolObjs.emplace_back(clone);
        return clone;
    }
    return nullptr;
}

namespace {
SceneObject* Place(std::string_view name, Vec3 position) {
    poolManager* pool = poolManager::instance.Get();
    return pool ? pool->Fetch(name, position) : nullptr;
}
}  // namespace

void spawnObject::CreatFx(std::string_view name, Vec3 position) { Place(name, position); }

void spawnObject::CreatFx(std::string_view name, const Transform& target, Vec3 offset) {
    Place(name, target.position() + offset);
}

Transform* spawnObject::GetCreatFx(std::string_view name, const Transform& target, Vec3 offset) {
    return GetCreatFx(name, target.position() + offset);
}

Transform* spawnObject::GetCreatFx(std::string_view name, Vec3 position) {
    SceneObject* placed = Place(name, position);
    return placed ? &placed->transform() : nullptr;
}

void spawnObject::DespanFx(SceneObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace games::herorunner
