#include "games/herorunner/Pool.h"

#include <string>

#include "engine/core/SceneObject.h"

namespace games::herorunner {

using namespace engine;

namespace {
std::string CloneName(std::string_view name) { return std::string(name) + "(Clone)"; }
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
    std::string cloneName = CloneName(name);
    SceneObject* found = nullptr;
    for (const Ref<SceneObject>& o : poolObjs) {
        if (o && !o->activeSelf() && o->name == cloneName) {
            found = o.Get();
            break;
        }
    }
    if (!found && isAuto) found = Grow(cloneName);
    if (!found) return nullptr;
    found->transform().SetPosition(position);
    found->SetActive(true);
    return found;
}

// A fresh clone of the first pooled object of that name's template, kept in the pool
// and handed out like any other (activated and placed by the caller's fetch).
SceneObject* poolManager::Grow(std::string_view cloneName) {
    for (const poolItem& item : PoolItem) {
        if (CloneName(item.go.name()) != cloneName) continue;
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
