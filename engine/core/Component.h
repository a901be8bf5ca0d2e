#pragma once
// A behaviour attached to a scene object. The engine calls, in this order:
// Awake (once, when created, or at the object's first activation), OnEnable (when
// it becomes active and enabled), Start (once, before its first Update), then each
// frame Update and LateUpdate, each physics step FixedUpdate, OnDisable (disabled or
// deactivated) and OnDestroy (destroyed). Contact callbacks run after the physics
// step that found the contact.
#include <cstdint>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/core/Method.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;
struct ControllerColliderHit;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const;
    // The object's name and tag, for convenience.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // A disabled component gets no Update, LateUpdate or FixedUpdate; its routines and
    // delayed calls go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle, overridden by behaviours.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, 2D and 3D: the other collider.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    // From a character controller on the same object, once per contact during a move.
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) {}
    // A renderer on this object came into or left every camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // The app is quitting (its Runtime ends): called on the components of active
    // objects, before any is destroyed, while the prefs are still open.
    virtual void OnApplicationQuit() {}

    // The methods reachable by name (Invoke, SendMessage); none unless overridden.
    virtual const MethodTable* Methods() const { return nullptr; }

    // Routines: started at once up to their first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls by method name, in game seconds.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;
    void CancelInvoke(std::string_view method);
    void CancelInvoke();

    // Lookups on the same object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ = false;
    // Awoken, enabled, alive and on an active object: what Start and Update need.
    bool runnable_ = false;
    // Which of Update, LateUpdate, FixedUpdate this class overrides (bits 0..2).
    uint8_t callbacks_ = 0x7;
    size_t dispatchIndex_[3] = {0, 0, 0};
};

namespace detail {
// Whether T overrides a per-frame callback, so the frame calls only those that do.
// A callback T redeclares out of reach counts as overridden.
#define ENGINE_OVERRIDES(fn)                                                                   \
    template <class T>                                                                         \
    constexpr bool Overrides##fn() {                                                           \
        if constexpr (requires { &T::fn; })                                                    \
            return !std::is_same_v<decltype(&T::fn), void (Component::*)()>;                   \
        else                                                                                   \
            return true;                                                                       \
    }
ENGINE_OVERRIDES(Update)
ENGINE_OVERRIDES(LateUpdate)
ENGINE_OVERRIDES(FixedUpdate)
#undef ENGINE_OVERRIDES
template <class T>
constexpr uint8_t CallbackMask() {
    return uint8_t((OverridesUpdate<T>() ? 1 : 0) | (OverridesLateUpdate<T>() ? 2 : 0) |
                   (OverridesFixedUpdate<T>() ? 4 : 0));
}
}  // namespace detail

}  // namespace engine

// The lookup templates above are defined in SceneObject.h, which needs this class.
#include "engine/core/SceneObject.h"
