#pragma once
// The base of every 2D collider. A collider joins the nearest Rigidbody2D on its own
// object or an ancestor (several colliders on one body make a compound body); with
// none it is a static collider that follows its transform. Shapes follow the
// transform's scale. Changes made through the setters take effect at once.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class Physics2DSystem;
namespace detail {
struct ShapeBuilder;
}

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 min{0};
    Vec2 max{0};
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    // A trigger reports enter/stay/exit and never pushes anything. Switching it
    // restarts this collider's contacts: what it overlaps reports enter next step.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Centre of the shape in the object's own axes, before scale (units).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Surface friction 0..1 (default 0.4) and bounciness 0..1 (default 0).
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider is part of; null for a collider without one.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    // The world box around the shape as last synchronised; empty when inactive.
    Bounds2D bounds() const;
    // Whether a world point lies inside the shape.
    bool OverlapPoint(Vec2 worldPoint) const;
    // Whether the last physics step found this collider touching the other.
    bool IsTouching(const Collider2D& other) const;

    // Creation order; used to order contact reports and query results.
    uint32_t id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Adds the shape, in the collider's own space (offset included, before scale).
    virtual void BuildShapes(detail::ShapeBuilder& out) const = 0;
    // Rebuilds the shape now, for a setter of a derived collider.
    void ShapeChanged();

private:
    friend class Physics2DSystem;
    friend struct detail::ShapeBuilder;

    bool isTrigger_ = false;
    Vec2 offset_{0};
    float friction_ = 0.4f;
    float bounciness_ = 0;

    uint32_t id_ = 0;
    Physics2DSystem* system_ = nullptr;  // set while registered
    size_t systemIndex_ = 0;
    // Moves on at every registration: reports queued under an older one are dropped.
    uint32_t registration_ = 0;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* body_ = nullptr;  // the rigidbody's, or the collider's own static body
    bool ownsBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    uint64_t seenVersion_ = 0;
    int builtLayer_ = 0;
    // Collider space to body space when the shape was last built.
    float placement_[6] = {1, 0, 0, 1, 0, 0};
    // Whether the collider's object (and its body's object) has a component other
    // than colliders and bodies, that is, anything that may hear contact reports;
    // checked again whenever the object's component list changes.
    struct ListenerCache {
        size_t count = ~size_t(0);
        uint32_t slot = 0, generation = 0;
        bool listens = false;
    };
    ListenerCache objectListeners_, bodyListeners_;
};

}  // namespace engine
