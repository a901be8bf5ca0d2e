#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform (with the
// ordered children) and components. The scene owns its objects; keep a Ref<> to one
// across frames.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Method.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    // 0..31; physics and cameras filter by layer masks.
    int layer = 0;

    SceneObject(std::string name);
    ~SceneObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Own flag, and the flag that counts: own and every ancestor's.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable at once, children included.
    void SetActive(bool active);

    // Kept across scene loads (see KeepAcrossLoads).
    bool keptAcrossLoads() const;

    // Adds a component. Awake (and OnEnable) run at once, unless a scene or a
    // template is being built (then when it is finished) or the object is inactive
    // (then at its first activation).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), detail::CallbackMask<T>());
        return raw;
    }
    // The first live component of type T (or derived), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->sceneObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->sceneObject().GetComponent<T>()) return c;
        return nullptr;
    }
    using ComponentList = std::vector<std::unique_ptr<Component>>;
    const ComponentList& components() const { return components_; }

    // Calls the named method on every component of this object that has it; ignored
    // when none has it.
    void SendMessage(std::string_view method, const MessageArg& arg = {});
    // The same on this object and then each ancestor.
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {});
    // The same on this object and every active descendant.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    // The first active object with this name, or with this path from a root
    // ("Canvas/Base/TextScore"); null when none.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
    // The same into the caller's list (cleared first), which keeps its room between calls.
    static void FindObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out);
    // "Root/Child/Name" from the scene root.
    std::string Path() const;

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend void KeepAcrossLoads(SceneObject*);
    void Attach(std::unique_ptr<Component> c, uint8_t callbacks);
    // Recomputes activeInHierarchy after a re-parent and runs the enable or disable.
    void OnParentChanged();
    // Sets activeInHierarchy down the tree; collects the objects that changed.
    void PropagateActive(bool parentActive, std::vector<SceneObject*>& changed);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->sceneObject().CollectInChildren(out, includeInactive);
    }

    Transform transform_{*this};
    ComponentList components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool kept_ = false;  // on the root only
    size_t runtimeIndex_ = 0;
};

// Creates an empty active object in the current scene (under parent, if given).
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
// Destroys at the end of this frame (or after delay game seconds): OnDisable and
// OnDestroy run then, children first. Null is ignored.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// Destroys at once (OnDisable, OnDestroy, children first); handles read null at once.
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);
// Keeps the object's root across scene loads.
void KeepAcrossLoads(SceneObject* object);

// Every live active object's components of type T, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType();
template <class T>
T* FindObjectOfType();

namespace detail {
// Every live object, in creation order (kept objects too); null entries are skipped.
const std::vector<SceneObject*>& AllObjects();
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (SceneObject* o : detail::AllObjects())
        if (o && o->IsAlive() && o->activeInHierarchy())
            for (auto* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}
template <class T>
T* FindObjectOfType() {
    for (SceneObject* o : detail::AllObjects())
        if (o && o->IsAlive() && o->activeInHierarchy())
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine

namespace engine {
template <class T>
T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return object_->GetComponentInParent<T>(); }
}  // namespace engine
