/*
 * Runs a Box2D world behind the engine's 2D bodies and colliders and turns its contacts into
 * enter, stay and exit calls. A fixed step copies moved transforms in, pairs the triggers Box2D
 * would skip, steps, writes poses back, and merges what it found into one pair per two colliders.
 * Those pairs are compared with the last step's before any component is called. Queries
 * synchronise first, unless told not to, and fill lists owned by the system, which the free
 * functions at the end copy or read. A registration number on each collider lets old pairs and
 * queued reports notice that it was switched off or restarted.
 */
#include "engine/physics2d/Physics2DSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/ShapeBuilder.h"
#include "engine/physics2d/ShapeOverlap.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958f;
// Box2D counts shapes a hair apart as overlapping; the trigger pass widens each box
// by this much so that such pairs stay among its candidates.
constexpr float kTriggerBoxMargin = b2_linearSlop;
// Casts longer than this are cut short: Box2D works in floats, and a longer segment
// would cost precision for nothing in a game world.
constexpr float kMaxCastDistance = 1e5f;

// BuildFixtures stores the collider's address in the fixture's user data, so a collider's fixtures
// must be destroyed before the collider is.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

struct Pose {
    float x, y, angle;  // radians
};
// Turns the x axis by q and measures where it lands in the xy plane, giving radians from -pi to
// pi. An x axis turned onto (0, 1) gives pi / 2.
float AngleOf(Quat q) {
    Vec3 r = q * Vec3(1, 0, 0);
    return std::atan2(r.y, r.x);
}
Pose PoseOf(const Transform& t) {
    Vec3 p = t.position();
    return {p.x, p.y, AngleOf(t.rotation())};
}
// The same turn as angle, as close as possible to reference (Box2D angles wind up).
float AngleNear(float angle, float reference) { return reference + std::remainder(angle - reference, kTwoPi); }

// The tolerance grows with the value, from 1e-5 near zero to about 1e-3 at 100, so that rounding
// in recomputed matrices does not cause fixtures to be rebuilt.
bool PlacementDiffers(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * (1 + std::fabs(b[i]))) return true;
    return false;
}

// The layer is wrapped to 0..31 to keep the shift defined, and the mask is made unsigned so that
// bit 31 shifts down without sign bits. With DefaultRaycastLayers, layer 2 finds a 0 bit and is
// refused.
bool InMask(int layerMask, int layer) { return ((uint32_t(layerMask) >> (layer & 31)) & 1u) != 0; }

// Computed from the body's present transform, without the margin the broad phase keeps around its
// own boxes.
b2AABB ShapeBox(const b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}
}  // namespace

// ---- Box2D callbacks: they only record; nothing changes the world inside them ----

struct Physics2DSystem::Listener final : b2ContactListener {
    Physics2DSystem* system = nullptr;

    // Velocities and points are copied here because the solver changes the velocities afterwards,
    // and because a contact may begin and end within one step, leaving nothing for CollectContacts
    // to find.
    void BeginContact(b2Contact* contact) override {
        if (!system->stepping_) return;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb) return;
        // The collider with the lower id becomes a, the other b. The velocity kept is b's minus
        // a's and the normal points from a to b, so both are turned round when Box2D has the
        // fixtures the other way.
        bool swap = cb->id_ < ca->id_;
        Began began{};
        Vec2 va = V2(fa->GetBody()->GetLinearVelocity()), vb = V2(fb->GetBody()->GetLinearVelocity());
        began.relativeVelocity = swap ? va - vb : vb - va;
        bool trigger = fa->IsSensor() || fb->IsSensor();
        // A sensor contact has no manifold points, so only its velocity is recorded.
        if (!trigger) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            Vec2 normal = V2(wm.normal) * (swap ? -1.0f : 1.0f);
            began.pointCount = contact->GetManifold()->pointCount;
            for (int i = 0; i < began.pointCount; ++i)
                began.points[i] = {V2(wm.points[i]), normal, wm.separations[i]};
        }
        system->began_.push_back(began);
        Collider2D* lo = swap ? cb : ca;
        Collider2D* hi = swap ? ca : cb;
        // The record is named by index because began_ may move as it grows. The contact pointer
        // stays null, since Box2D may destroy the contact before the step ends.
        system->found_.push_back({ContactPairKey(lo->id_, hi->id_), lo, hi, trigger, nullptr,
                                  int(system->began_.size() - 1), uint32_t(system->found_.size())});
    }
};

struct Physics2DSystem::Filter final : b2ContactFilter {
    Physics2DSystem* system = nullptr;
    // Replaces Box2D's default filter, so category bits and groups on fixtures play no part. It
    // reads builtLayer_, not the object's current layer; SyncTransforms updates that field and
    // refilters together.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        return ca && cb && system->LayersCollide(ca->builtLayer_, cb->builtLayer_);
    }
};

// ---- lifetime ----------------------------------------------------------------

Physics2DSystem::Physics2DSystem()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<Listener>()),
      filter_(std::make_unique<Filter>()) {
    // Brings the world into line with gravity_, which is the value callers read back.
    world_->SetGravity(B2(gravity_));
    listener_->system = this;
    filter_->system = this;
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
    // One word per layer with one bit per other layer; all bits set means every layer meets every
    // other.
    std::fill(std::begin(collisionMask_), std::end(collisionMask_), ~0u);
}

Physics2DSystem::~Physics2DSystem() {
    // Components normally leave first; any left behind forget the world.
    for (Collider2D* c : colliders_) {
        c->system_ = nullptr;
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->fixtures_.clear();
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->system_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
    // Leaves the world with no pointer to the listener or filter, whichever member is destroyed
    // first.
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

// Never creates anything: null when there is no runtime or when the system has not been added yet.
// Readers and queries go through here, so asking a question does not build a world.
Physics2DSystem* Physics2DSystem::Find() {
    if (!Runtime::Exists()) return nullptr;
    return Runtime::Current().GetSystem<Physics2DSystem>();
}

// Creates the system on first use. Setters go through here so that a value set before the first
// body exists is kept.
Physics2DSystem& Physics2DSystem::Get() {
    if (Physics2DSystem* s = Find()) return *s;
    return static_cast<Physics2DSystem&>(Runtime::Current().AddSystem(std::make_unique<Physics2DSystem>()));
}

void Physics2DSystem::SetGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(B2(g));
    // Sleeping bodies would not notice the change.
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_ && rb->bodyType_ == RigidbodyType2D::Dynamic) rb->body_->SetAwake(true);
}

void Physics2DSystem::SetIgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        LogError("IgnoreLayerCollision: layers are 0..31, not {} and {}", a, b);
        return;
    }
    if (ignore) {
        // Both entries change together, so the answer is the same whichever layer is named first.
        // Ignoring 3 and 5 clears bit 5 of entry 3 and bit 3 of entry 5.
        collisionMask_[a] &= ~(1u << b);
        collisionMask_[b] &= ~(1u << a);
    } else {
        collisionMask_[a] |= 1u << b;
        collisionMask_[b] |= 1u << a;
    }
    // Box2D does not ask the filter again about an existing contact unless the fixture is
    // refiltered, so without this, pairs already touching would keep their old answer.
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool Physics2DSystem::IgnoresLayerCollision(int a, int b) const {
    // A layer out of range is reported as not ignored, and also keeps the shifts within 32 bits.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

// ---- bodies and colliders ----------------------------------------------------

void Physics2DSystem::AddBody(Rigidbody2D& rb) {
    // Adding twice does nothing, so a body holds one place in bodies_ and one world body.
    if (rb.system_) return;
    rb.system_ = this;
    rb.systemIndex_ = bodies_.size();
    bodies_.push_back(&rb);

    Transform& t = rb.transform();
    Pose pose = PoseOf(t);
    b2BodyDef def;
    def.type = rb.bodyType_ == RigidbodyType2D::Static    ? b2_staticBody
               : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_dynamicBody;
    def.position = {pose.x, pose.y};
    def.angle = pose.angle;
    if (def.type != b2_staticBody) {
        // RemoveBody saves both velocities into these fields, so they carry over to the next world
        // body. The component keeps degrees per second and Box2D radians: 90 becomes about 1.571.
        def.linearVelocity = B2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    }
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation();
    def.enabled = rb.simulated_;
    // Must come before the collider loop below, because BodyFor accepts only a rigidbody whose
    // body_ is set.
    rb.body_ = world_->CreateBody(&def);
    // Marks this pose as already in the world, so the next SyncTransforms does not take it for a
    // move.
    rb.seenVersion_ = t.worldVersion();
    rb.lastX_ = pose.x;
    rb.lastY_ = pose.y;
    rb.lastAngle_ = pose.angle;
    rb.hasMoveTarget_ = rb.hasRotationTarget_ = false;

    // Colliders on this object and below that now belong to this body.
    for (Collider2D* c : rb.sceneObject().GetComponentsInChildren<Collider2D>())
        if (c->system_ == this && BodyFor(*c) != c->rigidbody_) {
            // Detach first: it destroys the static body the collider may own, or takes it off its
            // former rigidbody's list.
            Detach(*c);
            Attach(*c);
        }
    rb.ApplyMass();
}

void Physics2DSystem::RemoveBody(Rigidbody2D& rb) {
    if (rb.system_ != this) return;
    if (rb.body_) {
        // Read before the world body is destroyed, for AddBody to hand to the next one.
        rb.velocity_ = V2(rb.body_->GetLinearVelocity());
        rb.angularVelocity_ = rb.body_->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    // A copy, because Detach erases from rb.colliders_ during the loop, and because the list is
    // needed again at the end.
    std::vector<Collider2D*> attached = rb.colliders_;
    // Fixtures must go through Detach before DestroyBody, which would free them and leave their
    // pointers behind in each collider's list.
    for (Collider2D* c : attached) Detach(*c);
    if (rb.body_) world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    // The last entry fills the gap, so removal takes constant time but changes the order of
    // bodies_. When rb is itself the last entry, it is written over itself and then popped.
    bodies_[rb.systemIndex_] = bodies_.back();
    bodies_[rb.systemIndex_]->systemIndex_ = rb.systemIndex_;
    bodies_.pop_back();
    // Cleared before the loop below, so that BodyFor passes over this rigidbody and does not
    // attach the colliders to it again.
    rb.system_ = nullptr;
    // Its colliders fall to a body further up, or stand on their own.
    for (Collider2D* c : attached)
        if (c->system_ == this && c->IsAlive() && c->sceneObject().activeInHierarchy()) Attach(*c);
}

void Physics2DSystem::AddCollider(Collider2D& c) {
    if (c.system_) return;
    c.system_ = this;
    c.systemIndex_ = colliders_.size();
    // Each stay in the system gets a new number, so a pair recorded during an earlier stay no
    // longer passes Live.
    ++c.registration_;
    colliders_.push_back(&c);
    Attach(c);
}

void Physics2DSystem::RemoveCollider(Collider2D& c) {
    if (c.system_ != this) return;
    // Must run while body_ and rigidbody_ are still set, as it uses them to find the fixtures and
    // the owner's list.
    Detach(c);
    pairs_.Forget(c.id_);
    // The same fill from the end as in RemoveBody, with the moved collider told its new index.
    colliders_[c.systemIndex_] = colliders_.back();
    colliders_[c.systemIndex_]->systemIndex_ = c.systemIndex_;
    colliders_.pop_back();
    c.system_ = nullptr;
    ++c.registration_;  // reports already queued for it are dropped
}

// Makes new fixtures on the same body but keeps the pair history and the registration number, so
// AreTouching still answers from the last step. Without a body there is nothing to rebuild; Attach
// will build the fixtures later.
void Physics2DSystem::RebuildCollider(Collider2D& c) {
    if (!c.body_) return;
    DestroyFixtures(c);
    float placement[6];
    ComputePlacement(c, placement);
    BuildFixtures(c, placement);
    if (c.rigidbody_) c.rigidbody_->ApplyMass();
}

// Unlike RebuildCollider, this also breaks with the past: pairs and reports recorded under the old
// number no longer pass Live.
void Physics2DSystem::RestartCollider(Collider2D& c) {
    pairs_.Forget(c.id_);
    ++c.registration_;
    RebuildCollider(c);
}

// Climbs from the collider's own object towards the root and takes the first rigidbody that is
// registered here and has a world body. Others are passed over, so a collider can belong to a body
// further up, or to none.
Rigidbody2D* Physics2DSystem::BodyFor(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& comp : t->sceneObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->system_ == this && rb->body_) return rb;
    return nullptr;
}

// The collider must have no body yet, because body_ is overwritten without freeing the old one;
// callers with an attached collider run Detach first.
void Physics2DSystem::Attach(Collider2D& c) {
    Rigidbody2D* rb = BodyFor(c);
    c.rigidbody_ = rb;
    if (rb) {
        c.body_ = rb->body_;
        c.ownsBody_ = false;
        rb->colliders_.push_back(&c);
    } else {
        // No body above: a static body of its own that follows the transform.
        Pose pose = PoseOf(c.transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {pose.x, pose.y};
        def.angle = pose.angle;
        c.body_ = world_->CreateBody(&def);
        c.ownsBody_ = true;
    }
    c.seenVersion_ = c.transform().worldVersion();
    // Recorded before the fixtures are built, because the collision filter reads this field.
    c.builtLayer_ = c.sceneObject().layer;
    float placement[6];
    ComputePlacement(c, placement);
    BuildFixtures(c, placement);
    // Last, because Box2D works out a body's mass again from its shapes as fixtures are created or
    // destroyed, which would overwrite the rigidbody's own mass.
    if (rb) rb->ApplyMass();
}

void Physics2DSystem::Detach(Collider2D& c) {
    DestroyFixtures(c);
    // Only a static body made by Attach is destroyed here; a rigidbody's world body is left to
    // RemoveBody.
    if (c.ownsBody_ && c.body_) world_->DestroyBody(c.body_);
    if (Rigidbody2D* rb = c.rigidbody_) {
        std::erase(rb->colliders_, &c);
        rb->ApplyMass();
    }
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.rigidbody_ = nullptr;
}

// Writes a 2 x 3 matrix from collider space to body space, in the order x axis, y axis,
// translation.
bool Physics2DSystem::ComputePlacement(const Collider2D& c, float out[6]) const {
    const Transform& ct = c.transform();
    // When the body sits on this very transform, its pose already holds position and turn, so only
    // scale remains: a scale of (2, 3) gives {2, 0, 0, 3, 0, 0}.
    if (!c.rigidbody_ || &c.rigidbody_->transform() == &ct) {
        Vec3 s = ct.lossyScale();
        float m[6] = {s.x, 0, 0, s.y, 0, 0};
        std::memcpy(out, m, sizeof m);
        return true;
    }
    // A collider below its body: collider space to world, then into body space.
    const Mat4& l = ct.localToWorldMatrix();
    const b2Transform& xf = c.body_->GetTransform();
    // The inverse of the body's rotation. For a body turned by 90 degrees (c = 0, s = 1), the
    // world direction (0, 1) becomes (1, 0).
    auto toBody = [&](float x, float y) { return Vec2(xf.q.c * x + xf.q.s * y, -xf.q.s * x + xf.q.c * y); };
    Vec2 ex = toBody(l[0][0], l[0][1]);
    Vec2 ey = toBody(l[1][0], l[1][1]);
    // Only the translation has the body's position taken off first; the two axes are directions
    // and are just turned.
    Vec2 t = toBody(l[3][0] - xf.p.x, l[3][1] - xf.p.y);
    float m[6] = {ex.x, ex.y, ey.x, ey.y, t.x, t.y};
    std::memcpy(out, m, sizeof m);
    return true;
}

void Physics2DSystem::BuildFixtures(Collider2D& c, const float placement[6]) {
    // Kept so that SyncTransforms can tell later whether the shapes still fit.
    std::memcpy(c.placement_, placement, sizeof c.placement_);
    if (!c.body_) return;
    detail::ShapeBuilder builder;
    builder.collider = &c;
    builder.body = c.body_;
    std::memcpy(builder.m, placement, sizeof builder.m);
    builder.def.friction = c.friction_;
    builder.def.restitution = c.bounciness_;
    builder.def.density = 1;
    builder.def.isSensor = c.isTrigger_;
    builder.def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.BuildShapes(builder);
}

void Physics2DSystem::DestroyFixtures(Collider2D& c) {
    // Without a body the pointers are only dropped, as there is nothing to destroy them through.
    if (c.body_)
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
}

void Physics2DSystem::WakeAround(b2Body* body) {
    // Box2D does not wake sleeping bodies when a static body moves into them.
    struct Wake final : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } wake;
    // Uses the body's present transform, so call this after SetTransform.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) world_->QueryAABB(&wake, ShapeBox(f));
}

// Alive and registered is not enough: a collider that left and came back has a new number and does
// not count as the one the pair was made with.
bool Physics2DSystem::Live(const Collider2D* c, uint32_t registration) const {
    return c && c->IsAlive() && c->system_ == this && c->registration_ == registration;
}

// Answers from the recorded pairs, not from the present geometry, so a transform moved since the
// last step does not change the result.
bool Physics2DSystem::AreTouching(const Collider2D& a, const Collider2D& b) const {
    const Pair* p = pairs_.Find(ContactPairKey(a.id_, b.id_));
    return p && Live(p->a.Get(), p->registrationA) && Live(p->b.Get(), p->registrationB);
}

// ---- transforms into the world -------------------------------------------------

void Physics2DSystem::SyncTransforms() {
    // Box2D locks the world while it steps, and bodies cannot be moved or fixtures changed then.
    if (stepping_) return;
    for (Rigidbody2D* rb : bodies_) {
        Transform& t = rb->transform();
        uint64_t v = t.worldVersion();
        // The usual case: a body whose transform has not changed costs one comparison.
        if (v == rb->seenVersion_) continue;
        rb->seenVersion_ = v;
        Vec3 position = t.position();
        Pose pose{position.x, position.y, 0};
        Quat rotation = t.rotation();
        Rigidbody2D::TurnRead& read = rb->turnRead_;
        static_assert(sizeof read.rotation == sizeof rotation);
        auto reference = std::bit_cast<uint32_t>(rb->lastAngle_);
        // The angle is kept with the exact bits of the rotation and reference it came from, so a
        // body that only changes position skips the trigonometry.
        if (!read.valid || std::memcmp(read.rotation, &rotation, sizeof read.rotation) != 0 ||
            read.reference != reference) {
            std::memcpy(read.rotation, &rotation, sizeof read.rotation);
            read.reference = reference;
            // With a last angle of 6.4 and a rotation that reads 0.2, the difference -6.2 wraps to
            // about 0.083, giving 6.483: the same direction without unwinding a full turn.
            read.angle = AngleNear(AngleOf(rotation), rb->lastAngle_);
            read.valid = true;
        }
        float angle = read.angle;
        // The version also changes for things the world body does not hold, such as z or scale;
        // then the body is neither moved nor woken.
        if (pose.x == rb->lastX_ && pose.y == rb->lastY_ && std::fabs(angle - rb->lastAngle_) < 1e-6f) continue;
        // Moved by its transform (or a parent's): static and kinematic bodies follow,
        // a dynamic body is teleported and keeps its velocity.
        rb->body_->SetTransform({pose.x, pose.y}, angle);
        rb->lastX_ = pose.x;
        rb->lastY_ = pose.y;
        rb->lastAngle_ = angle;
        if (rb->bodyType_ == RigidbodyType2D::Static) WakeAround(rb->body_);
        else rb->body_->SetAwake(true);
    }
    // Colliders come after bodies because ComputePlacement reads the body transforms set above.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        // RemoveBody leaves a collider without a body when its object is inactive; it is attached
        // here once the object is active again.
        if (!c->body_) {
            if (c->sceneObject().activeInHierarchy()) Attach(*c);
            continue;
        }
        // Tested before the version check, so a new layer is noticed even when the transform
        // stayed put. The field is set before Refilter, since the filter reads it.
        if (int layer = c->sceneObject().layer; layer != c->builtLayer_) {
            c->builtLayer_ = layer;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
        Transform& t = c->transform();
        uint64_t v = t.worldVersion();
        if (v == c->seenVersion_) continue;
        c->seenVersion_ = v;
        bool onBodyObject = c->rigidbody_ && &c->rigidbody_->transform() == &t;
        // A collider on its body's own object keeps that body, which saves it the climb through
        // its parents.
        if (!onBodyObject && BodyFor(*c) != c->rigidbody_) {  // re-parented under another body
            Detach(*c);
            Attach(*c);
            continue;
        }
        if (c->ownsBody_) {
            Pose pose = PoseOf(t);
            b2Vec2 p = c->body_->GetPosition();
            float angle = AngleNear(pose.angle, c->body_->GetAngle());
            // Only a real move goes further, so a change of version alone does not wake the
            // neighbours.
            if (pose.x != p.x || pose.y != p.y || std::fabs(angle - c->body_->GetAngle()) >= 1e-6f) {
                c->body_->SetTransform({pose.x, pose.y}, angle);
                WakeAround(c->body_);
            }
        }
        float placement[6];
        ComputePlacement(*c, placement);
        // Placement is relative to the body, so a collider that moves along with its body matches
        // and keeps its fixtures. A new scale, or a move relative to the body, builds them again.
        if (PlacementDiffers(placement, c->placement_)) {
            DestroyFixtures(*c);
            BuildFixtures(*c, placement);
            if (c->rigidbody_) c->rigidbody_->ApplyMass();
            if (c->ownsBody_) WakeAround(c->body_);
        }
    }
}

// ---- the step --------------------------------------------------------------------

void Physics2DSystem::PrepareBodies(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (rb->bodyType_ == RigidbodyType2D::Static) {
            rb->hasMoveTarget_ = rb->hasRotationTarget_ = false;
            continue;
        }
        if (rb->hasMoveTarget_) {
            // Reach the target during this step, pushing what is in the way.
            b2Vec2 v = b->GetLinearVelocity();
            // The move borrows the body's velocity for one step; FinishBodies puts this one back,
            // so a move leaves no extra speed behind.
            rb->savedVelocity_[0] = v.x;
            rb->savedVelocity_[1] = v.y;
            // Going from x = 1 to 1.5 in a step of 0.02 takes 0.5 / 0.02 = 25 units per second.
            b->SetLinearVelocity((1 / dt) * (B2(rb->moveTarget_) - b->GetPosition()));
            b->SetAwake(true);
        }
        if (rb->hasRotationTarget_) {
            rb->savedAngularVelocity_ = b->GetAngularVelocity();
            // The target is brought within half a turn of the present angle, so the body turns the
            // short way round.
            float target = AngleNear(rb->rotationTarget_, b->GetAngle());
            b->SetAngularVelocity((target - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        // A quick test of both position flags at once. It follows the move target, so a frozen
        // axis stays still even when a move asks for it.
        if (rb->bodyType_ == RigidbodyType2D::Dynamic && uint8_t(rb->constraints_) & 3u) {
            b2Vec2 v = b->GetLinearVelocity();
            if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
            if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
            b->SetLinearVelocity(v);
            // The position to return to after the step, since the solver may still push the body
            // along a frozen axis.
            rb->frozen_[0] = b->GetPosition().x;
            rb->frozen_[1] = b->GetPosition().y;
        }
    }
}

// Undoes what PrepareBodies borrowed, holds frozen axes, then writes changed poses to the
// transforms. The transform comes last, so it receives the corrected pose.
void Physics2DSystem::FinishBodies(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (rb->bodyType_ == RigidbodyType2D::Static) continue;
        bool kinematic = rb->bodyType_ == RigidbodyType2D::Kinematic;
        if (rb->hasMoveTarget_) {
            rb->hasMoveTarget_ = false;
            b->SetLinearVelocity({rb->savedVelocity_[0], rb->savedVelocity_[1]});
            // Velocity times dt can miss the target by rounding, and Box2D limits how far a body
            // travels in a step. A dynamic body is left where the step took it, as something may
            // have been in its way.
            if (kinematic) b->SetTransform(B2(rb->moveTarget_), b->GetAngle());  // land exactly
        }
        if (rb->hasRotationTarget_) {
            rb->hasRotationTarget_ = false;
            b->SetAngularVelocity(rb->savedAngularVelocity_);
            if (kinematic) b->SetTransform(b->GetPosition(), AngleNear(rb->rotationTarget_, b->GetAngle()));
        }
        if (!kinematic && uint8_t(rb->constraints_) & 3u) {
            // Box2D has no per-axis lock: undo any motion along a frozen axis.
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) p.x = rb->frozen_[0], v.x = 0;
            if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) p.y = rb->frozen_[1], v.y = 0;
            // SetTransform is called only when the solver really moved the body along a frozen
            // axis.
            if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        b2Vec2 p = b->GetPosition();
        float angle = b->GetAngle();
        // A body that did not move leaves its transform alone, so the transform's version does not
        // change either.
        if (p.x == rb->lastX_ && p.y == rb->lastY_ && angle == rb->lastAngle_) continue;
        // Write the pose back: x and y (z kept) and the turn about Z.
        Transform& t = rb->transform();
        t.SetPosition({p.x, p.y, t.position().z});
        if (angle != rb->lastAngle_) {
            Quat q = t.rotation();
            // A rotation purely about Z is set outright from the angle, so rounding cannot build
            // up. A tilted one keeps its tilt and gets only the change, applied about the world's
            // Z axis: from 0.5 to 0.6 radians turns it by about 5.73 degrees.
            if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f)
                t.SetRotation(AngleAxis(angle * Mathf::Rad2Deg, Vectors::Forward));
            else
                t.SetRotation(AngleAxis((angle - rb->lastAngle_) * Mathf::Rad2Deg, Vectors::Forward) * q);
        }
        rb->lastX_ = p.x;
        rb->lastY_ = p.y;
        rb->lastAngle_ = angle;
        // The writes above changed the version; recording the new one stops the next sync from
        // taking the step's own result for an outside move.
        rb->seenVersion_ = t.worldVersion();
        // Only colliders on the body's own object are marked as seen. Those on child objects are
        // checked by the next sync, where an unchanged placement keeps their fixtures.
        for (Collider2D* c : rb->colliders_)
            if (&c->transform() == &t) c->seenVersion_ = rb->seenVersion_;
    }
}

void Physics2DSystem::FindStaticTriggerPairs() {
    // Box2D only pairs shapes when one body is dynamic. Triggers on static and
    // kinematic bodies must still meet the other static and kinematic colliders: the
    // boxes of all such fixtures are paired on grids (a query of the broad phase per
    // trigger costs far more once hundreds of triggers move each step), the static
    // bodies' grid kept while their boxes stay the same, and the shapes themselves
    // decide.
    stillFixtures_.clear();
    movingFixtures_.clear();
    stillBoxes_.clear();
    movingBoxes_.clear();
    for (Collider2D* c : colliders_) {
        if (c->fixtures_.empty()) continue;
        b2Body* b = c->body_;
        // Pairs with a dynamic body come from Box2D itself, and a disabled body has no broad-phase
        // box to read.
        if (b->GetType() == b2_dynamicBody || !b->IsEnabled()) continue;
        bool still = b->GetType() == b2_staticBody;
        for (b2Fixture* f : c->fixtures_) {
            // The box Box2D keeps for the shape: exact after a placement, and covering
            // the last step's sweep for a body that moved in it.
            const b2AABB& box = f->GetAABB(0);
            constexpr float m = kTriggerBoxMargin;
            (still ? stillFixtures_ : movingFixtures_).push_back({c, f});
            (still ? stillBoxes_ : movingBoxes_)
                .push_back({box.lowerBound.x - m, box.lowerBound.y - m, box.upperBound.x + m, box.upperBound.y + m,
                            c->isTrigger_});
        }
    }
    // Indices run through the still list and then the moving one: with 10 still fixtures, index 12
    // is moving fixture 2.
    auto fixture = [this](uint32_t i) {
        return i < stillFixtures_.size() ? stillFixtures_[i] : movingFixtures_[i - stillFixtures_.size()];
    };
    // What survives the tests below is recorded as a trigger pair without looking at isTrigger_,
    // so Find must return only pairs in which at least one box has that flag.
    for (auto [i, j] : boxPairs_.Find(stillBoxes_, movingBoxes_)) {
        auto [pc, pf] = fixture(i);
        auto [qc, qf] = fixture(j);
        b2Body* pb = pf->GetBody();
        b2Body* qb = qf->GetBody();
        // Fixtures of one collider, or of one body, do not meet each other.
        if (pc == qc || pb == qb) continue;
        if (!LayersCollide(pc->builtLayer_, qc->builtLayer_)) continue;
        if (!detail::ShapesOverlap(*pf->GetShape(), pb->GetTransform(), *qf->GetShape(), qb->GetTransform())) continue;
        Collider2D* lo = pc->id_ < qc->id_ ? pc : qc;
        Collider2D* hi = pc->id_ < qc->id_ ? qc : pc;
        // No contact and no began record, so BuildPairs takes the relative velocity from the
        // bodies.
        found_.push_back({ContactPairKey(lo->id_, hi->id_), lo, hi, true, nullptr, -1, uint32_t(found_.size())});
    }
}

// Adds the contacts that still touch after the step. One that also began in this step is then in
// found_ twice, and BuildPairs merges the two by key.
void Physics2DSystem::CollectContacts() {
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        // Box2D keeps a contact as soon as the boxes overlap, before the shapes themselves meet.
        if (!k->IsTouching()) continue;
        Collider2D* ca = ColliderOf(k->GetFixtureA());
        Collider2D* cb = ColliderOf(k->GetFixtureB());
        if (!ca || !cb) continue;
        bool trigger = k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor();
        if (cb->id_ < ca->id_) std::swap(ca, cb);
        found_.push_back({ContactPairKey(ca->id_, cb->id_), ca, cb, trigger, k, -1, uint32_t(found_.size())});
    }
}

namespace {
// A live component that is neither a collider nor a rigidbody counts, whether or not it handles
// any contact call.
bool HasListener(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c->IsAlive() && !dynamic_cast<Collider2D*>(c.get()) && !dynamic_cast<Rigidbody2D*>(c.get())) return true;
    return false;
}
template <class Cache>
bool CachedHasListener(const SceneObject& o, Cache& cache) {
    // The count and the last component's handle change whenever the list does.
    const auto& comps = o.components();
    const Component* back = comps.empty() ? nullptr : comps.back().get();
    // Slot and generation together name the component, where an address could be used again by a
    // later one. An empty list gives 0 and 0.
    uint32_t slot = back ? back->HandleSlot() : 0, generation = back ? back->HandleGeneration() : 0;
    if (cache.count != comps.size() || cache.slot != slot || cache.generation != generation) {
        cache.count = comps.size();
        cache.slot = slot;
        cache.generation = generation;
        cache.listens = HasListener(o);
    }
    return cache.listens;
}
}  // namespace

namespace {
// Sorts (key, index) items, listed by index, as std::sort sorts the pairs. Short or
// nearly sorted lists (the trigger pass finds its pairs nearly in key order) are left
// to std::sort; the others (a pile's contacts) go through a byte-wise radix sort:
// stable, so equal keys keep their index order, skipping the bytes all keys share;
// scratch is as long.
void SortByKey(std::vector<std::pair<uint64_t, uint32_t>>& items, std::vector<std::pair<uint64_t, uint32_t>>& scratch) {
    size_t descents = 0;
    // Counts the places where a key is lower than the one before. With 1,600 items, fewer than 100
    // such places leaves the list to std::sort.
    for (size_t i = 1; i < items.size(); ++i) descents += items[i].first < items[i - 1].first;
    if (items.size() < 64 || descents < items.size() / 16) {
        std::sort(items.begin(), items.end());
        return;
    }
    uint64_t some = 0, every = ~uint64_t(0);
    // some collects bits set in any key and every those set in all, so their xor holds the bits
    // that differ. Keys 0x0105 and 0x0203 give 0x0307 ^ 0x0001 = 0x0306: the two low bytes get a
    // pass and the other six are skipped.
    for (const auto& item : items) some |= item.first, every &= item.first;
    uint64_t varying = some ^ every;
    scratch.resize(items.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xff) == 0) continue;
        uint32_t next[257] = {};
        // Counts are stored one place up, so after the running sum next[b] is the first output
        // place for byte b. Byte 255 needs the 257th entry.
        for (const auto& item : items) ++next[((item.first >> shift) & 0xff) + 1];
        for (int b = 0; b < 256; ++b) next[b + 1] += next[b];
        // Reading from front to back keeps items with equal bytes in order, which the later passes
        // over higher bytes depend on.
        for (const auto& item : items) scratch[next[(item.first >> shift) & 0xff]++] = item;
        // items holds the newest order after each pass, so it is the result however many passes
        // ran.
        items.swap(scratch);
    }
}
}  // namespace

// Asks about the same two objects that Deliver calls: the collider's own and, when different, its
// body's.
bool Physics2DSystem::Listens(Collider2D& c) {
    if (CachedHasListener(c.sceneObject(), c.objectListeners_)) return true;
    return c.rigidbody_ && &c.rigidbody_->sceneObject() != &c.sceneObject() &&
           CachedHasListener(c.rigidbody_->sceneObject(), c.bodyListeners_);
}

void Physics2DSystem::BuildPairs() {
    order_.clear();
    // Sorting small key and index items brings equal keys together without moving the larger
    // records, and the index keeps the order of finding within a key.
    for (size_t i = 0; i < found_.size(); ++i) order_.emplace_back(found_[i].key, uint32_t(i));
    SortByKey(order_, orderScratch_);
    pairs_.BeginStep();
    points_.clear();
    for (size_t i = 0; i < order_.size();) {
        size_t j = i;
        while (j < order_.size() && order_[j].first == order_[i].first) ++j;
        // The earliest record for the pair supplies its colliders and trigger flag; they are
        // already ordered with the lower id as a.
        const Found& first = found_[order_[i].second];
        Pair pair;
        pair.key = first.key;
        pair.a = first.a;
        pair.b = first.b;
        pair.registrationA = first.a->registration_;
        pair.registrationB = first.b->registration_;
        pair.trigger = first.trigger;
        pair.heardA = Listens(*first.a);
        pair.heardB = Listens(*first.b);
        // The pairs share one point list, each keeping its start and count, since pointers into it
        // would break as it grows.
        pair.firstPoint = uint32_t(points_.size());
        // Working out manifolds is skipped for triggers, which report no points, and for pairs
        // nobody hears.
        bool wantPoints = !pair.trigger && (pair.heardA || pair.heardB);
        const Began* began = nullptr;
        for (size_t k = i; k < j; ++k) {
            const Found& f = found_[order_[k].second];
            if (f.began >= 0) began = &began_[size_t(f.began)];
            if (!f.contact || !wantPoints) continue;
            b2WorldManifold wm;
            f.contact->GetWorldManifold(&wm);
            // Box2D may have the higher id as its fixture A; then the normal is turned to point
            // from a to b.
            bool flip = ColliderOf(f.contact->GetFixtureA()) != first.a;
            Vec2 normal = V2(wm.normal) * (flip ? -1.0f : 1.0f);
            int n = f.contact->GetManifold()->pointCount;
            // Two colliders may meet through several fixtures. The cap is shared by all of them:
            // four contacts of two points fill the eight places, and further points are dropped.
            for (int p = 0; p < n && pair.pointCount < uint32_t(Collision2D::kMaxContacts); ++p, ++pair.pointCount)
                points_.push_back({V2(wm.points[p]), normal, wm.separations[p]});
        }
        // The colliders met but no longer touch at the end of the step, so the points recorded
        // when the contact began are used.
        if (began && wantPoints && pair.pointCount == 0)
            for (int p = 0; p < began->pointCount; ++p, ++pair.pointCount) points_.push_back(began->points[p]);
        if (began) {
            pair.relativeVelocity = began->relativeVelocity;
        } else {
            // For a pair that did not begin in this step, the velocities are those after it. No
            // component has been called yet, so both colliders still have their bodies.
            pair.relativeVelocity = V2(first.b->body_->GetLinearVelocity()) - V2(first.a->body_->GetLinearVelocity());
        }
        pairs_.Add(pair);
        i = j;
    }
}

void Physics2DSystem::FixedStep(float dt) {
    // Written this way to turn away NaN as well as zero and negative steps; PrepareBodies divides
    // by dt.
    if (!(dt > 0)) return;
    SyncTransforms();
    found_.clear();
    began_.clear();
    // Runs on the poses just synchronised, before the step, so a kinematic body's move in this
    // step is seen by the next one.
    FindStaticTriggerPairs();
    PrepareBodies(dt);
    // While this is set, BeginContact records and SyncTransforms returns at once.
    stepping_ = true;
    world_->Step(dt, Physics2D::velocityIterations, Physics2D::positionIterations);
    stepping_ = false;
    // Comes before BuildPairs, so the velocities reported for kept pairs are the bodies' own and
    // not those borrowed to reach a move target.
    FinishBodies(dt);
    CollectContacts();
    BuildPairs();

    // Compare with the last step: new pairs enter, kept ones stay, gone ones exit.
    reports_.clear();
    pairs_.EndStep([this](ContactPhase phase, const Pair& pair) {
        if (phase != ContactPhase::Exit) {
            reports_.push_back({phase, pair});
            return;
        }
        // A pair whose collider was switched off or destroyed meanwhile ends silently.
        if (!Live(pair.a.Get(), pair.registrationA) || !Live(pair.b.Get(), pair.registrationB)) return;
        Pair exit = pair;
        // The old point range refers to the list BuildPairs has since cleared and refilled, so an
        // exit carries no points.
        exit.pointCount = 0;
        // Components may have been added since: ask again who hears it.
        exit.heardA = Listens(*exit.a.Get());
        exit.heardB = Listens(*exit.b.Get());
        reports_.push_back({phase, exit});
    });
    // Components are called only after the pairs are compared and the reports queued, so what they
    // change cannot disturb the comparison.
    Dispatch();
}

// ---- reports ---------------------------------------------------------------------

void Physics2DSystem::Dispatch() {
    // Reports run after the step, in pair order; each side hears it, the collider's
    // object first and then its body's object. A collider that is switched off or
    // destroyed meanwhile hears nothing more and causes nothing more.
    for (size_t i = 0; i < reports_.size(); ++i) {
        Deliver(reports_[i].phase, reports_[i].pair, true);
        Deliver(reports_[i].phase, reports_[i].pair, false);
    }
}

void Physics2DSystem::Deliver(ContactPhase phase, const Pair& pair, bool aSide) {
    if (!(aSide ? pair.heardA : pair.heardB)) return;  // nothing there but physics components
    Collider2D* self = aSide ? pair.a.Get() : pair.b.Get();
    Collider2D* other = aSide ? pair.b.Get() : pair.a.Get();
    uint32_t selfRegistration = aSide ? pair.registrationA : pair.registrationB;
    uint32_t otherRegistration = aSide ? pair.registrationB : pair.registrationA;
    // A report queued earlier in this round may have led to either collider being switched off or
    // restarted since.
    if (!Live(self, selfRegistration) || !Live(other, otherRegistration)) return;

    // Each component of the collider's object and then of its body's object hears it.
    // Raw object pointers are safe here: memory lives to the end of the frame, and
    // each is checked alive before use.
    auto toEach = [&](auto&& hear) {
        SceneObject* targets[2] = {&self->sceneObject(), nullptr};
        if (self->rigidbody_ && &self->rigidbody_->sceneObject() != &self->sceneObject())
            targets[1] = &self->rigidbody_->sceneObject();
        for (SceneObject* target : targets) {
            // As in the engine we follow, disabled components hear contacts too.
            for (size_t k = 0; target && target->IsAlive() && k < target->components().size(); ++k) {
                // Checked before each component, as the one just called may have switched off or
                // destroyed either collider. The loop also reads the component count anew each
                // time, since a call may add components.
                if (!Live(self, selfRegistration) || !Live(other, otherRegistration)) return;
                Component* comp = target->components()[k].get();
                if (comp->IsAlive()) hear(*comp);
            }
        }
    };
    if (pair.trigger) {
        toEach([&](Component& comp) {
            switch (phase) {
                case ContactPhase::Enter: comp.OnTriggerEnter2D(*other); break;
                case ContactPhase::Stay: comp.OnTriggerStay2D(*other); break;
                case ContactPhase::Exit: comp.OnTriggerExit2D(*other); break;
            }
        });
        return;
    }
    Collision2D collision;
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->rigidbody_;
    collision.otherRigidbody = self->rigidbody_;
    // The pair keeps b's velocity minus a's, which is already other minus self for side a. If a
    // moves at 3 towards a still b, a is told -3 and b is told 3.
    collision.relativeVelocity = aSide ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.contactCount = int(pair.pointCount);
    for (uint32_t k = 0; k < pair.pointCount; ++k) {
        ContactPoint2D cp = points_[pair.firstPoint + k];
        if (aSide) cp.normal = -cp.normal;  // stored from a to b; a's normal points from b to a
        collision.contacts[k] = cp;
    }
    toEach([&](Component& comp) {
        switch (phase) {
            case ContactPhase::Enter: comp.OnCollisionEnter2D(collision); break;
            case ContactPhase::Stay: comp.OnCollisionStay2D(collision); break;
            case ContactPhase::Exit: comp.OnCollisionExit2D(collision); break;
        }
    });
}

// ---- queries ---------------------------------------------------------------------

const std::vector<RaycastHit2D>& Physics2DSystem::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                                         bool includeTriggers, bool all) {
    // The list is reused by each cast, so the returned reference holds these results only until
    // the next one.
    std::vector<RaycastHit2D>& out = rayResults_;
    out.clear();
    if (autoSyncTransforms) SyncTransforms();
    float length = glm::length(direction);
    // Negated tests, so a NaN length or distance gives no hits, as do a zero direction and a
    // distance of zero or less.
    if (!(length > 1e-9f) || !(distance > 0)) return out;
    Vec2 d = direction / length;
    // An infinite distance becomes 1e5 here, and hit.fraction is then measured against that
    // length.
    float maxDistance = std::min(distance, kMaxCastDistance);

    using Hit = CastHit;
    struct Cast final : b2RayCastCallback {
        Cast(std::vector<Hit>& h, std::vector<std::pair<const Collider2D*, bool>>& in) : hits(h), inside(in) {}
        b2Vec2 origin;
        int layerMask;
        bool includeTriggers, all;
        std::vector<Hit>& hits;
        std::vector<std::pair<const Collider2D*, bool>>& inside;

        // Containing the origin in one fixture rules out the whole collider, so all its fixtures
        // are tested and the answer is kept for when another of them is reported.
        bool ContainsOrigin(const Collider2D* c) {
            for (auto& [seen, yes] : inside)
                if (seen == c) return yes;
            bool yes = false;
            for (b2Fixture* f : c->fixtures_) yes = yes || f->TestPoint(origin);
            inside.emplace_back(c, yes);
            return yes;
        }
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            Collider2D* c = ColliderOf(f);
            // Returning -1 tells Box2D to skip this fixture and carry on with the ray unchanged.
            if (!c) return -1;
            // The choice of the engine: casts see triggers unless asked not to.
            if (!includeTriggers && f->IsSensor()) return -1;
            if (!InMask(layerMask, c->sceneObject().layer)) return -1;
            // The engine contract: a cast ignores every collider that contains its origin.
            if (ContainsOrigin(c)) return -1;
            for (Hit& h : hits)
                if (h.collider == c) {
                    // One entry per collider: a nearer fixture of the same collider takes the
                    // place of the farther one.
                    if (fraction < h.fraction) h = {c, f, fraction};
                    // Returning the fraction shortens the ray, so Box2D leaves out what lies
                    // beyond it; returning 1 keeps the full length when every hit is wanted.
                    return all ? 1 : fraction;
                }
            if (all || hits.empty()) {
                hits.push_back({c, f, fraction});
            } else {
                Hit& best = hits.front();
                // Box2D reports fixtures in no useful order, so a tie is settled by the lower id.
                if (fraction < best.fraction || (fraction == best.fraction && c->id() < best.collider->id()))
                    best = {c, f, fraction};
            }
            return all ? 1 : fraction;
        }
    };
    castHits_.clear();
    castInside_.clear();
    Cast cast(castHits_, castInside_);
    cast.origin = B2(origin);
    cast.layerMask = layerMask;
    cast.includeTriggers = includeTriggers;
    cast.all = all;
    world_->RayCast(&cast, B2(origin), B2(origin + d * maxDistance));

    for (const Hit& h : cast.hits) {
        float dist = h.fraction * maxDistance;
        // Cast again over a short segment: the long one costs float precision.
        b2RayCastInput in;
        in.p1 = B2(origin);
        // One unit past the estimate: a hit near 50 on a 1e5 cast is repeated over a length of 51,
        // where it lies at a fraction of about 0.98.
        in.p2 = B2(origin + d * (dist + 1.0f));
        in.maxFraction = 1;
        b2RayCastOutput res;
        RaycastHit2D hit;
        hit.collider = h.collider;
        hit.rigidbody = h.collider->rigidbody_;
        if (h.fixture->RayCast(&res, in, 0)) {
            dist = res.fraction * (dist + 1.0f);
            hit.normal = V2(res.normal);
        } else {
            // If rounding makes the short cast miss, the estimated distance stands and the long
            // cast supplies only the normal.
            b2RayCastInput longIn{B2(origin), B2(origin + d * maxDistance), 1};
            if (h.fixture->RayCast(&res, longIn, 0)) hit.normal = V2(res.normal);
        }
        hit.distance = dist;
        hit.point = origin + d * dist;
        hit.fraction = dist / maxDistance;
        out.push_back(hit);
    }
    // Sorted by the refined distances, which may order close hits differently from the first cast.
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        return x.distance < y.distance || (x.distance == y.distance && x.collider->id() < y.collider->id());
    });
    if (!all && out.size() > 1) out.resize(1);
    return out;
}

// Kind 1 is a circle with its radius in size.x, 2 a box with full side lengths in size, and any
// other value a point. The returned list is overwritten by the next overlap query.
const std::vector<Collider2D*>& Physics2DSystem::Overlap(int shapeKind, Vec2 center, Vec2 size, float angleDegrees,
                                                        int layerMask, bool includeTriggers) {
    std::vector<Collider2D*>& out = overlapResults_;
    out.clear();
    if (autoSyncTransforms) SyncTransforms();
    b2CircleShape circle;
    b2PolygonShape box;
    const b2Shape* shape = nullptr;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB area;
    if (shapeKind == 1) {
        // The centre is built into the shape, so the query shape always uses the identity
        // transform.
        circle.m_p = B2(center);
        circle.m_radius = std::max(0.0f, size.x);
        circle.ComputeAABB(&area, identity, 0);
        shape = &circle;
    } else if (shapeKind == 2) {
        // Box2D takes half sides, so (2, 1) becomes 1 and 0.5. A negative size counts as positive,
        // and the small minimum keeps a zero side from making a polygon with no area.
        box.SetAsBox(std::max(1e-6f, std::fabs(size.x) * 0.5f), std::max(1e-6f, std::fabs(size.y) * 0.5f), B2(center),
                     angleDegrees * Mathf::Deg2Rad);
        box.m_radius = 0;  // exact edges, no Box2D skin
        box.ComputeAABB(&area, identity, 0);
        shape = &box;
    } else {
        // A point has no extent, so a tiny box gathers candidates and TestPoint gives the exact
        // answer.
        area.lowerBound = B2(center) - b2Vec2(1e-4f, 1e-4f);
        area.upperBound = B2(center) + b2Vec2(1e-4f, 1e-4f);
    }
    struct Query final : b2QueryCallback {
        const b2Shape* shape;
        b2Vec2 point;
        b2Transform identity;
        int layerMask;
        bool includeTriggers;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c) return true;
            // The choice of the engine: overlaps see triggers unless asked not to.
            if (!includeTriggers && f->IsSensor()) return true;
            if (!InMask(layerMask, c->sceneObject().layer)) return true;
            // A collider with several fixtures is reported once for each; after one has hit, the
            // others need no test.
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            bool hit = shape ? detail::ShapesOverlap(*shape, identity, *f->GetShape(), f->GetBody()->GetTransform())
                             : f->TestPoint(point);
            if (hit) out->push_back(c);
            return true;
        }
    } query;
    query.shape = shape;
    query.point = B2(center);
    query.identity = identity;
    query.layerMask = layerMask;
    query.includeTriggers = includeTriggers;
    query.out = &out;
    world_->QueryAABB(&query, area);
    // The broad phase gives no fixed order; sorting by id puts the earliest created first, which
    // First relies on.
    std::sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) { return x->id() < y->id(); });
    return out;
}

// ---- the Physics2D functions -------------------------------------------------------

namespace Physics2D {

// Without a system, the answer is the default gravity, and no world is created to give it.
Vec2 gravity() {
    Physics2DSystem* s = Physics2DSystem::Find();
    return s ? s->gravity() : Vec2(0, -9.81f);
}
void SetGravity(Vec2 g) { Physics2DSystem::Get().SetGravity(g); }
void IgnoreLayerCollision(int a, int b, bool ignore) { Physics2DSystem::Get().SetIgnoreLayerCollision(a, b, ignore); }
bool GetIgnoreLayerCollision(int a, int b) {
    Physics2DSystem* s = Physics2DSystem::Find();
    return s && s->IgnoresLayerCollision(a, b);
}
bool autoSyncTransforms() {
    Physics2DSystem* s = Physics2DSystem::Find();
    // Automatic synchronising counts as on until a system exists to say otherwise.
    return !s || s->autoSyncTransforms;
}
void SetAutoSyncTransforms(bool on) { Physics2DSystem::Get().autoSyncTransforms = on; }
void SyncTransforms() {
    if (Physics2DSystem* s = Physics2DSystem::Find()) s->SyncTransforms();
}

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask, bool includeTriggers) {
    Physics2DSystem* s = Physics2DSystem::Find();
    if (!s) return {};
    const std::vector<RaycastHit2D>& hits = s->Raycast(origin, direction, distance, layerMask, includeTriggers, false);
    // Returned by value, so the hit outlasts the system's list. The empty hit converts to false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}
int RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& results, float distance, int layerMask,
               bool includeTriggers) {
    // Cleared before looking for the system, so old hits do not survive when there is none.
    results.clear();
    if (Physics2DSystem* s = Physics2DSystem::Find()) {
        const std::vector<RaycastHit2D>& hits = s->Raycast(origin, direction, distance, layerMask, includeTriggers, true);
        results.assign(hits.begin(), hits.end());
    }
    return int(results.size());
}
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                     bool includeTriggers) {
    std::vector<RaycastHit2D> out;
    RaycastAll(origin, direction, out, distance, layerMask, includeTriggers);
    return out;
}
RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask, bool includeTriggers) {
    float length = glm::length(end - start);
    // Points that coincide, or a NaN between them, give no direction to cast along.
    if (!(length > 1e-9f)) return {};
    // The direction need not be unit length, as the cast normalises it. Passing the length as the
    // distance makes fraction run from 0 at start to 1 at end, up to the longest cast allowed.
    return Raycast(start, end - start, length, layerMask, includeTriggers);
}
int LinecastAll(Vec2 start, Vec2 end, std::vector<RaycastHit2D>& results, int layerMask, bool includeTriggers) {
    float length = glm::length(end - start);
    if (!(length > 1e-9f)) {
        // This path never reaches RaycastAll, so the caller's list has to be emptied here.
        results.clear();
        return 0;
    }
    return RaycastAll(start, end - start, results, length, layerMask, includeTriggers);
}
std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask, bool includeTriggers) {
    std::vector<RaycastHit2D> out;
    LinecastAll(start, end, out, layerMask, includeTriggers);
    return out;
}

namespace {
int OverlapAll(int kind, Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& results, int layerMask,
               bool includeTriggers) {
    results.clear();
    if (Physics2DSystem* s = Physics2DSystem::Find()) {
        const std::vector<Collider2D*>& found = s->Overlap(kind, center, size, angle, layerMask, includeTriggers);
        // Copies into the caller's list, which keeps its capacity, so a later query cannot change
        // what the caller holds.
        results.assign(found.begin(), found.end());
    }
    return int(results.size());
}
std::vector<Collider2D*> OverlapAll(int kind, Vec2 center, Vec2 size, float angle, int layerMask,
                                    bool includeTriggers) {
    std::vector<Collider2D*> out;
    OverlapAll(kind, center, size, angle, out, layerMask, includeTriggers);
    return out;
}
// The earliest created collider found, read from the system's list (no copy).
Collider2D* First(int kind, Vec2 center, Vec2 size, float angle, int layerMask, bool includeTriggers) {
    Physics2DSystem* s = Physics2DSystem::Find();
    if (!s) return nullptr;
    const std::vector<Collider2D*>& found = s->Overlap(kind, center, size, angle, layerMask, includeTriggers);
    // The list is sorted by id, so its front is the earliest created.
    return found.empty() ? nullptr : found.front();
}
}  // namespace

Collider2D* OverlapPoint(Vec2 p, int layerMask, bool includeTriggers) {
    return First(0, p, {}, 0, layerMask, includeTriggers);
}
std::vector<Collider2D*> OverlapPointAll(Vec2 p, int layerMask, bool includeTriggers) {
    return OverlapAll(0, p, {}, 0, layerMask, includeTriggers);
}
Collider2D* OverlapCircle(Vec2 c, float r, int layerMask, bool includeTriggers) {
    // The radius fills both parts of size, though the circle query reads only x.
    return First(1, c, {r, r}, 0, layerMask, includeTriggers);
}
std::vector<Collider2D*> OverlapCircleAll(Vec2 c, float r, int layerMask, bool includeTriggers) {
    return OverlapAll(1, c, {r, r}, 0, layerMask, includeTriggers);
}
Collider2D* OverlapBox(Vec2 c, Vec2 size, float angle, int layerMask, bool includeTriggers) {
    return First(2, c, size, angle, layerMask, includeTriggers);
}
std::vector<Collider2D*> OverlapBoxAll(Vec2 c, Vec2 size, float angle, int layerMask, bool includeTriggers) {
    return OverlapAll(2, c, size, angle, layerMask, includeTriggers);
}

int OverlapPointAll(Vec2 p, std::vector<Collider2D*>& results, int layerMask, bool includeTriggers) {
    // The argument order picks the overload that fills a list, with results after the angle; the
    // other overload returns a new vector.
    return OverlapAll(0, p, {}, 0, results, layerMask, includeTriggers);
}
int OverlapCircleAll(Vec2 c, float r, std::vector<Collider2D*>& results, int layerMask, bool includeTriggers) {
    return OverlapAll(1, c, {r, r}, 0, results, layerMask, includeTriggers);
}
int OverlapBoxAll(Vec2 c, Vec2 size, float angle, std::vector<Collider2D*>& results, int layerMask,
                  bool includeTriggers) {
    return OverlapAll(2, c, size, angle, results, layerMask, includeTriggers);
}

}  // namespace Physics2D
}  // namespace engine
