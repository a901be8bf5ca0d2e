/*
 * Lends out clones of the scene's templates and takes them back, keeping one idle list per
 * template under the same index. A clone finds its list again by its name alone, so it must not be
 * renamed while in use. Idle clones are inactive and sit under a container object.
 */
#include "games/line/ObjectPool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace games::line {

using namespace engine;

void ObjectPool::Awake() {
    // A second pool destroys itself and leaves the live one in place.
    if (ObjectPool* live = instance.Get(); live && live != this) {
        DestroyNow(&sceneObject());
        return;
    }
    instance = this;
}

void ObjectPool::Start() {
    containerObject = CreateObject("ObjectPool");
    pooledObjects.assign(objectTemplates.size(), {});
    for (size_t i = 0; i < objectTemplates.size(); ++i) {
        // Templates beyond the end of amountToBuffer get the default amount.
        int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int n = 0; n < amount; ++n) PoolObject(NewClone(int(i)));
    }
}

int ObjectPool::TemplateIndex(std::string_view name) const {
    for (size_t i = 0; i < objectTemplates.size(); ++i)
        if (objectTemplates[i].name() == name) return int(i);
    return -1;
}

SceneObject* ObjectPool::NewClone(int index) {
    SceneObject* clone = Instantiate(objectTemplates[size_t(index)]);
    // PoolObject looks the template up by this name.
    if (clone) clone->name = objectTemplates[size_t(index)].name();
    return clone;
}

SceneObject* ObjectPool::GetObjectForType(std::string_view name, bool onlyPooled) {
    int index = TemplateIndex(name);
    if (index < 0) return nullptr;
    if (size_t(index) < pooledObjects.size()) {
        auto& idle = pooledObjects[size_t(index)];
        // Clones destroyed by someone else are dropped from the list.
        std::erase_if(idle, [](const Ref<SceneObject>& o) { return !o; });
        if (!idle.empty()) {
            SceneObject* object = idle.front().Get();
            // Taken from the front while returns join the back, so the clone idle longest goes out
            // first.
            idle.erase(idle.begin());
            object->transform().SetParent(nullptr);
            object->SetActive(true);
            return object;
        }
    }
    return onlyPooled ? nullptr : NewClone(index);
}

void ObjectPool::PoolObject(SceneObject* object) {
    if (!object) return;
    int index = TemplateIndex(object->name);
    // An object that matches no template is left as it is, still active.
    if (index < 0) return;
    if (pooledObjects.size() < objectTemplates.size()) pooledObjects.resize(objectTemplates.size());
    auto& idle = pooledObjects[size_t(index)];
    object->SetActive(false);
    if (containerObject) object->transform().SetParent(&containerObject->transform());
    // Without this check an obstacle returned twice would be listed twice and lent to two users at
    // once.
    if (std::find(idle.begin(), idle.end(), Ref<SceneObject>(object)) == idle.end()) idle.push_back(object);
}

}  // namespace games::line
