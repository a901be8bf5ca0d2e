#pragma once
// The scene's pool of template clones: idle clones wait, inactive, under the
// "ObjectPool" container, one list per template, and are handed out by template name.
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "framework/standalone/LiveComponent.h"

namespace games::line {

class ObjectPool final : public framework::standalone::LiveComponent<ObjectPool> {
public:
    // The name this game reaches the live pool by.
    static inline engine::Ref<ObjectPool>& Instance = instance;

    // Set in the scene: the templates, and how many clones of each to make at start
    // (defaultBufferAmount for templates past the end of amountToBuffer).
    std::vector<engine::Prefab> objectTemplates;
    std::vector<int> amountToBuffer;
    int defaultBufferAmount = 3;
    // The idle clones, one list per template.
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> pooledObjects;
    // The parent of idle clones, made at start.
    engine::Ref<engine::SceneObject> containerObject;

    void Awake() override;
    void Start() override;

    // An active object of the named template: the first idle clone, else (unless
    // onlyPooled) a new clone. Null for an unknown name, or when onlyPooled finds none
    // idle. The object is detached from the container.
    engine::SceneObject* GetObjectForType(std::string_view name, bool onlyPooled);
    // Parks an object as idle in its template's list (by name). An object of no
    // template is left untouched; one already idle is not listed again, so no object is
    // ever handed out twice.
    void PoolObject(engine::SceneObject* object);

private:
    int TemplateIndex(std::string_view name) const;
    engine::SceneObject* NewClone(int index);
};

}  // namespace games::line
