#pragma once
// Small 3D scenes for the physics tests: a runtime, a few builders and a journal of
// contact callbacks.
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Physics3D.h"

namespace p3test {

using namespace engine;

enum class BodyKind { Static, Kinematic, Dynamic };

inline const char* KindName(BodyKind k) {
    return k == BodyKind::Static ? "static" : k == BodyKind::Kinematic ? "kinematic" : "dynamic";
}

// An object at pos with a box collider of size, and a body of the kind.
inline SceneObject* MakeBox(const std::string& name, Vec3 pos, Vec3 size, BodyKind kind, bool trigger = false) {
    SceneObject* o = CreateObject(name);
    o->transform().SetPosition(pos);
    if (kind != BodyKind::Static) physics3d::AddBody(*o, {.isKinematic = kind == BodyKind::Kinematic});
    physics3d::AddBox(*o, {.size = size, .isTrigger = trigger});
    return o;
}

inline SceneObject* MakeFloor(float top = 0, float size = 40) {
    return MakeBox("Floor", {0, top - 0.5f, 0}, {size, 1, size}, BodyKind::Static);
}

// Every contact callback on its object, as "<object>.<Callback>:<other object>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class ContactRecorder : public Component {
public:
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        lastCollision = c;
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
    Collision lastCollision;

private:
    void Note(const char* what, Collider& other) {
        Journal().push_back(name() + "." + what + ":" + other.name());
    }
};

inline int Count(const std::string& entry) {
    int n = 0;
    for (auto& e : Journal()) n += e == entry;
    return n;
}

// Lines of the journal for one callback kind, e.g. "TriggerEnter".
inline int CountKind(const std::string& kind) {
    int n = 0;
    for (auto& e : Journal()) n += e.find("." + kind + ":") != std::string::npos;
    return n;
}

// A fresh runtime with the physics system, and an empty journal.
struct World3D {
    Runtime rt;
    World3D() {
        Journal().clear();
        rt.AddSystem(std::make_unique<Physics3DSystem>());
    }
    // Runs n physics steps (at 60 frames a second, 0.02 s steps).
    void Steps(int n) {
        auto* sys = rt.GetSystem<Physics3DSystem>();
        int64_t target = sys->StepCount() + n;
        while (sys->StepCount() < target) rt.StepFrame();
    }
};

}  // namespace p3test
