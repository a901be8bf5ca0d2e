#pragma once
// Small 2D physics scenes for tests: one physics step per frame (50 frames a second),
// objects made in one line, and a component that writes down every contact report.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace p2test {

using namespace engine;

// How an object takes part: a collider alone, or one on a body of a kind.
enum class Kind { Collider, StaticBody, Kinematic, Dynamic };
inline const char* KindName(Kind k) {
    switch (k) {
        case Kind::Collider: return "collider only";
        case Kind::StaticBody: return "static body";
        case Kind::Kinematic: return "kinematic";
        default: return "dynamic";
    }
}

// Writes "<event>:<other object>" for every report this object hears.
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay2D(Collider2D& o) override { Note("TriggerStay", o); }
    void OnTriggerExit2D(Collider2D& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override { NoteCollision("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { NoteCollision("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { NoteCollision("CollisionExit", c); }

    int Count(std::string_view event) const {
        int n = 0;
        for (auto& e : events)
            if (e.compare(0, event.size(), event) == 0) ++n;
        return n;
    }
    bool Heard(std::string_view event) const { return Count(event) > 0; }

private:
    void Note(const char* what, Collider2D& o) { events.push_back(std::string(what) + ":" + o.name()); }
    void NoteCollision(const char* what, const Collision2D& c) {
        lastCollision = c;
        events.push_back(std::string(what) + ":" + (c.collider ? c.collider->name() : std::string("?")));
    }
};

inline Rigidbody2D* AddBodyOfKind(SceneObject* o, Kind kind) {
    if (kind == Kind::Collider) return nullptr;
    return physics2d::AddBody(*o, {.bodyType = kind == Kind::StaticBody  ? RigidbodyType2D::Static
                                               : kind == Kind::Kinematic ? RigidbodyType2D::Kinematic
                                                                         : RigidbodyType2D::Dynamic});
}

inline SceneObject* MakeBox(const std::string& name, Kind kind, Vec2 pos, Vec2 size = {1, 1}, bool trigger = false) {
    SceneObject* o = CreateObject(name);
    o->transform().SetPosition({pos.x, pos.y, 0});
    AddBodyOfKind(o, kind);
    physics2d::AddBox(*o, {.size = size, .isTrigger = trigger});
    o->AddComponent<ContactLog>();
    return o;
}

inline SceneObject* MakeCircle(const std::string& name, Kind kind, Vec2 pos, float radius = 0.5f,
                               bool trigger = false) {
    SceneObject* o = CreateObject(name);
    o->transform().SetPosition({pos.x, pos.y, 0});
    AddBodyOfKind(o, kind);
    physics2d::AddCircle(*o, {.radius = radius, .isTrigger = trigger});
    o->AddComponent<ContactLog>();
    return o;
}

inline ContactLog& Events(SceneObject* o) { return *o->GetComponent<ContactLog>(); }
inline Vec2 Pos2(SceneObject* o) {
    Vec3 p = o->transform().position();
    return {p.x, p.y};
}
inline void MoveTo(SceneObject* o, Vec2 p) { o->transform().SetPosition({p.x, p.y, o->transform().position().z}); }

// A fresh runtime with its 2D physics, stepping once per frame. One per test case.
struct World {
    World() {
        Application::SetTargetFrameRate(50);  // one 0.02 s physics step per frame
        physics = &Physics2DSystem::Get();
    }
    // Runs frames, each with exactly one physics step.
    void Steps(int n) { rt.RunFrames(n); }

    Runtime rt;
    Physics2DSystem* physics = nullptr;
};

// A static floor whose top is at y = 0.
inline SceneObject* MakeFloor(float width = 40) { return MakeBox("Floor", Kind::Collider, {0, -0.5f}, {width, 1}); }

}  // namespace p2test
