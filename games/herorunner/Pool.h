#pragma once
// The run's object pool: every floor, block, item, enemy, projectile and effect is a
// clone made when the pool wakes and handed out by name. `spawnObject` is the facade
// the game code places effects and items through.
//
//   SceneObject* coin = poolManager::instance->Fetch("coin", {2, -0.4f, 30});
//   spawnObject::CreatFx("FxhitCoin", hero.position());
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/standalone/LiveComponent.h"

namespace games::herorunner {

// One template of the pool and how many clones of it to make.
struct poolItem {
    engine::Prefab go;
    int num = 1;
};

class poolManager final : public framework::standalone::LiveComponent<poolManager> {
public:
    std::vector<poolItem> PoolItem;                          // set in the scene
    std::vector<engine::Ref<engine::SceneObject>> poolObjs;  // every clone, in creation order
    bool isAuto = false;                                     // grow when a name runs out

    void Awake() override;

    // The first idle clone of `name`, activated at `position`; null when none is idle
    // and the pool may not grow (or the name is unknown).
    engine::SceneObject* Fetch(std::string_view name, engine::Vec3 position);

private:
    engine::SceneObject* Grow(std::string_view name);
};

class spawnObject final : public framework::standalone::LiveComponent<spawnObject> {
public:
    void Awake() override { instance = this; }

    // Each places the named pooled object at the position (or the target's position,
    // plus an offset); they do nothing when the pool has none to give.
    static void CreatFx(std::string_view name, engine::Vec3 position);
    static void CreatFx(std::string_view name, const engine::Transform& target, engine::Vec3 offset = {0, 0, 0});
    // The same, handing back the placed object's transform (null when none was placed).
    static engine::Transform* GetCreatFx(std::string_view name, const engine::Transform& target, engine::Vec3 offset);
    static engine::Transform* GetCreatFx(std::string_view name, engine::Vec3 position);
    // Sends an object back to the pool.
    static void DespanFx(engine::SceneObject* object);
};

}  // namespace games::herorunner
