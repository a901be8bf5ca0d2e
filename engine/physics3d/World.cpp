#include "engine/physics3d/detail/World.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/detail/BulletMemory.h"

namespace engine::p3d {

namespace {

ObjInfo* InfoOf(const btCollisionObject* o) { return o ? static_cast<ObjInfo*>(o->getUserPointer()) : nullptr; }

// Drag is in 1/s: each step of dt seconds divides a body's speed by (1 + dt * drag),
// so a drag of 1 leaves about 37% of a speed after one second (close to e^-drag per
// second). Bullet's damping d multiplies the speed by (1 - d)^dt instead; this is the
// d that takes off the same share per step.
float DragToDamping(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    float perStep = 1.0f / (1.0f + dt * drag);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

btTransform PoseOf(const Transform& t) {
    return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

// The transform's version with its matrix computed: a clean transform moves its
// version on at the next change, so the version we keep cannot miss one.
uint64_t CleanVersion(const Transform& t) {
    (void)t.localToWorldMatrix();
    return t.worldVersion();
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] &&
           a.getBasis()[1] == b.getBasis()[1] && a.getBasis()[2] == b.getBasis()[2];
}

bool NearlySame(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

// Anything on the object other than physics components may want contact callbacks.
bool HasListeners(SceneObject& o, ListenerCache& cache) {
    auto& comps = o.components();
    if (cache.count == comps.size()) return cache.any;
    cache.count = comps.size();
    cache.any = false;
    for (auto& c : comps)
        if (c && !dynamic_cast<Collider*>(c.get()) && !dynamic_cast<Rigidbody*>(c.get())) cache.any = true;
    return cache.any;
}

}  // namespace

// Broadphase filter: layers, owners and body kinds decide which pairs meet.
struct FilterCallback final : btOverlapFilterCallback {
    explicit FilterCallback(World& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        ObjInfo* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        ObjInfo* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && world.ShouldMeet(*a, *b);
    }
    World& world;
};

// Bullet skips pairs where neither object is active (a static or sleeping one); a
// trigger must still see them.
struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Triggers are exactly the objects without contact response.
        if (!a->hasContactResponse() || !b->hasContactResponse()) return true;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

// Bullet keeps a pair's contact points from step to step and only drops one when it
// drifts sideways or apart along its normal; with no solver to push a trigger out, a
// body that leaves a trigger the other way keeps stale points. A trigger pair's
// points are found afresh every step.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // Triggers are the objects without contact response (read from Bullet's own flags,
    // which are in cache already).
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (pair.m_algorithm && (!a->hasContactResponse() || !b->hasContactResponse())) {
        static btManifoldArray manifolds;  // kept: worlds step on the main thread only
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

namespace {

// Before main, so Bullet's memory is ours from its first allocation; in this file, as
// every program with a world links it.
[[maybe_unused]] const bool bulletMemoryInstalled = bullet_memory::Install();

// One collision configuration for every world of the process. Its pools hand out
// contact manifolds and pair algorithms; making them writes a free list through every
// slot, so they are made once (on the first world) and kept. A world that is torn
// down has removed all its objects, which returns every slot it used. The largest
// game scene has about 40 pairs at once; past the pools' size Bullet allocates from
// the heap. Worlds live on the main thread only: the pools are not locked.
btDefaultCollisionConfiguration& SharedConfiguration() {
    static btDefaultCollisionConfiguration* config = [] {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1024;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return new btDefaultCollisionConfiguration(info);  // kept until exit
    }();
    return *config;
}

}  // namespace

bool World::ShouldMeet(const ObjInfo& a, const ObjInfo& b) const {
    if (a.empty || b.empty || a.owner == b.owner) return false;
    SceneObject* la = a.kind == Kind::Body ? a.owner : &a.collider->sceneObject();
    SceneObject* lb = b.kind == Kind::Body ? b.owner : &b.collider->sceneObject();
    if (!LayersCollide(la->layer, lb->layer)) return false;
    // Triggers report against every other collider, whatever the two body kinds.
    if (a.kind == Kind::Trigger || b.kind == Kind::Trigger) return true;
    // Solids: something must be able to move in response.
    return a.dynamic || b.dynamic;
}

World::World() {
    btDefaultCollisionConfiguration& config = SharedConfiguration();
    dispatcher_ = std::make_unique<Dispatcher>(&config);
    dispatcher_->setNearCallback(NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), &config);
    filter_ = std::make_unique<FilterCallback>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // We update the boxes of what we move; Bullet updates those of active bodies.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity_));
}

World::~World() {
    // Components outlive nothing of ours: by now every collider and body has left.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void World::SetIgnore(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

void World::SetGravity(Vec3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet only updates active bodies; sleeping ones must follow too.
    for (Rigidbody* b : bodies_) {
        auto& s = *b->state_;
        if (s.appliedGravity && !s.appliedKinematic) s.rb->setGravity(ToBt(g));
        s.rb->activate(true);
    }
}

// ---- bodies ------------------------------------------------------------------

void World::AddBody(Rigidbody& b) {
    auto& s = *b.state_;
    s.registered = true;
    s.slot = bodies_.size();
    bodies_.push_back(&b);
    s.info.kind = Kind::Body;
    s.info.body = &b;
    s.info.owner = &b.sceneObject();
    s.rb->setUserPointer(&s.info);
    btTransform pose = PoseOf(b.transform());
    s.rb->setWorldTransform(pose);
    s.rb->setInterpolationWorldTransform(pose);
    s.last = pose;
    s.seenVersion = CleanVersion(b.transform());
    s.appliedKinematic = b.isKinematic();
    // Colliders below that now belong to this body (or were static) re-attach.
    moving_.clear();
    AdoptedColliders(b.sceneObject(), moving_);
    RebuildBody(b);
    for (Collider* c : moving_) {
        Detach(*c);
        Attach(*c);
    }
}

// The registered colliders under o whose nearest body has changed, depth first through
// the active objects as GetComponentsInChildren walks, into a list the caller keeps.
void World::AdoptedColliders(const SceneObject& o, std::vector<Collider*>& out) const {
    if (!o.activeInHierarchy()) return;
    for (auto& comp : o.components())
        if (auto* c = dynamic_cast<Collider*>(comp.get());
            c && c->IsAlive() && c->state_->registered && FindBody(*c) != c->state_->body)
            out.push_back(c);
    for (const Transform* child : o.transform().children()) AdoptedColliders(child->sceneObject(), out);
}

void World::RemoveBody(Rigidbody& b) {
    auto& s = *b.state_;
    if (!s.registered) return;
    if (s.inWorld) world_->removeRigidBody(s.rb.get());
    s.inWorld = false;
    s.registered = false;
    bodies_[s.slot] = bodies_.back();
    bodies_[s.slot]->state_->slot = s.slot;
    bodies_.pop_back();
    // Its colliders go to the next body up, or become static. Those on an object being
    // deactivated get their own OnDisable next: they wait out of the world instead,
    // registered but placed nowhere, since attaching them now would only make Bullet
    // objects to remove again. One still enabled at the next Sync is placed then.
    moving_.clear();
    for (Collider* c : colliders_)
        if (c->state_->body == &b) moving_.push_back(c);
    for (Collider* c : moving_) {
        Detach(*c);
        if (c->sceneObject().activeInHierarchy()) Attach(*c);
        else c->state_->registered = true;
    }
    s.solids.clear();
    s.rb->setCollisionShape(nullptr);
    s.ownShape.reset();
}

btTransform World::RelativePose(const Rigidbody& b, const Collider& c) const {
    Vec3 scale = c.transform().lossyScale();
    btTransform centre(btQuaternion::getIdentity(), ToBt(c.center() * scale));
    if (&c.sceneObject() == &b.sceneObject()) return centre;
    return PoseOf(b.transform()).inverse() * PoseOf(c.transform()) * centre;
}

void World::RebuildBody(Rigidbody& b) {
    auto& s = *b.state_;
    if (s.inWorld) world_->removeRigidBody(s.rb.get());
    s.inWorld = false;
    if (s.appliedKinematic != b.isKinematic()) {
        s.appliedKinematic = b.isKinematic();
        // Mesh solids switch between the mesh and its hull.
        for (Collider* c : s.solids)
            if (dynamic_cast<MeshCollider*>(c)) BuildShape(*c, false);
    }
    s.info.dynamic = !b.isKinematic();
    std::unique_ptr<btCollisionShape> old = std::move(s.ownShape);
    s.info.empty = s.solids.empty();
    if (s.solids.empty()) {
        s.rb->setCollisionShape(&s.emptyShape);
    } else if (s.solids.size() == 1 && &s.solids[0]->sceneObject() == &b.sceneObject() &&
               s.solids[0]->center() == Vec3(0)) {
        // One shape at the body's origin: no compound needed.
        s.solids[0]->state_->childIndex = 0;
        s.rb->setCollisionShape(s.solids[0]->state_->shape.get());
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, int(s.solids.size()));
        for (size_t i = 0; i < s.solids.size(); ++i) {
            auto& cs = *s.solids[i]->state_;
            cs.childIndex = int(i);
            cs.local = RelativePose(b, *s.solids[i]);
            compound->addChildShape(cs.local, cs.shape.get());
        }
        s.ownShape = std::move(compound);
        s.rb->setCollisionShape(s.ownShape.get());
    }
    old.reset();
    s.appliedMass = -1;  // forces the parameters to be applied again
    ApplyBodyParams(b);
    s.inWorld = !s.info.empty || !b.isKinematic();
    if (s.inWorld) {
        world_->addRigidBody(s.rb.get());
        if (!s.appliedGravity || s.appliedKinematic) s.rb->setGravity(btVector3(0, 0, 0));
    }
}

void World::ApplyBodyParams(Rigidbody& b) {
    auto& s = *b.state_;
    float dt = Time::FixedDeltaTime();
    bool kinematicChanged = b.isKinematic() != s.appliedKinematic;
    if (s.appliedMass == b.mass() && s.appliedDrag == b.drag() && s.appliedAngularDrag == b.angularDrag() &&
        s.appliedGravity == b.useGravity() && !kinematicChanged && s.appliedConstraints == b.constraints() &&
        s.appliedDt == dt)
        return;
    if (kinematicChanged) {
        RebuildBody(b);  // applies the new kind, then calls back here
        return;
    }
    btRigidBody& rb = *s.rb;
    s.appliedMass = b.mass();
    s.appliedDrag = b.drag();
    s.appliedAngularDrag = b.angularDrag();
    s.appliedGravity = b.useGravity();
    s.appliedConstraints = b.constraints();
    s.appliedDt = dt;
    s.info.dynamic = !b.isKinematic();
    if (b.isKinematic()) {
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        float mass = std::max(b.mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (s.info.empty) {
            float i = 0.4f * mass * 0.25f;  // a sphere of radius 0.5
            inertia = btVector3(i, i, i);
        } else {
            rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        rb.setMassProps(mass, inertia);
        rb.updateInertiaTensor();
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
        // Continuous collision for fast small bodies: sweep when a step moves more
        // than half the smallest extent.
        if (!s.info.empty) {
            btVector3 lo, hi;
            rb.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 ext = hi - lo;
            float smallest = float(std::min({ext.x(), ext.y(), ext.z()}));
            rb.setCcdMotionThreshold(smallest * 0.5f);
            rb.setCcdSweptSphereRadius(smallest * 0.2f);
        }
    }
    if (b.useGravity() && !b.isKinematic()) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity_));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    rb.setDamping(DragToDamping(b.drag(), dt), DragToDamping(b.angularDrag(), dt));
    auto factor = [&](RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
        return btVector3(HasFlag(b.constraints(), x) ? 0 : 1, HasFlag(b.constraints(), y) ? 0 : 1,
                         HasFlag(b.constraints(), z) ? 0 : 1);
    };
    btVector3 lin = factor(RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                           RigidbodyConstraints::FreezePositionZ);
    btVector3 ang = factor(RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                           RigidbodyConstraints::FreezeRotationZ);
    rb.setLinearFactor(lin);
    rb.setAngularFactor(ang);
    rb.setLinearVelocity(rb.getLinearVelocity() * lin);
    rb.setAngularVelocity(rb.getAngularVelocity() * ang);
    rb.setSleepingThresholds(0.1f, 0.1f);
}

// ---- colliders ---------------------------------------------------------------

// A mesh on a moving body collides as its hull.
bool World::WantsHull(const MeshCollider& m) const {
    const Rigidbody* body = m.state_->body;
    return body && !body->isKinematic() && !m.isTrigger();
}

Rigidbody* World::FindBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (auto& comp : t->sceneObject().components())
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->IsAlive() && b->state_->registered) return b;
    return nullptr;
}

void World::AddCollider(Collider& c) {
    auto& s = *c.state_;
    if (s.registered) return;
    s.slot = colliders_.size();
    colliders_.push_back(&c);
    Attach(c);
}

void World::RemoveCollider(Collider& c) {
    auto& s = *c.state_;
    if (!s.registered) return;
    Detach(c);
    colliders_[s.slot] = colliders_.back();
    colliders_[s.slot]->state_->slot = s.slot;
    colliders_.pop_back();
}

void World::BuildShape(Collider& c, bool rebuildBody) {
    auto& s = *c.state_;
    if (auto* m = dynamic_cast<MeshCollider*>(&c)) m->forceConvex_ = WantsHull(*m);
    Vec3 scale = glm::abs(c.transform().lossyScale());
    std::unique_ptr<btCollisionShape> shape = c.BuildShape(scale);
    s.appliedScale = c.transform().lossyScale();
    s.shapeVersion = c.shapeVersion();
    // Swap the new shape in wherever the old one is referenced, then free the old.
    std::unique_ptr<btCollisionShape> old = std::move(s.shape);
    s.shape = std::move(shape);
    if (s.object) {
        s.object->setCollisionShape(s.shape.get());
        PlaceOwnObject(c);
    } else if (rebuildBody && s.body && s.childIndex >= 0 && old) {
        RebuildBody(*s.body);
    }
}

// A collider re-attached (re-enabled, pooled, moved between bodies) keeps the shape
// of its last stay unless something it is built from has changed since.
void World::AttachShape(Collider& c) {
    auto& s = *c.state_;
    bool current = s.shape && s.shapeVersion == c.shapeVersion() && s.appliedScale == c.transform().lossyScale();
    if (auto* m = dynamic_cast<MeshCollider*>(&c)) current = current && m->forceConvex_ == WantsHull(*m);
    if (!current) {
        BuildShape(c);
        return;
    }
    if (s.object) {
        s.object->setCollisionShape(s.shape.get());
        PlaceOwnObject(c);
    }
}

void World::Attach(Collider& c) {
    auto& s = *c.state_;
    s.registered = true;
    s.serial = ++nextSerial_;
    s.body = FindBody(c);
    s.appliedTrigger = c.isTrigger();
    s.childIndex = -1;
    s.listeners = {};
    auto* cc = dynamic_cast<CharacterController*>(&c);
    s.info = {};
    s.info.collider = &c;
    s.info.body = s.body;
    s.info.owner = s.body ? &s.body->sceneObject() : &c.sceneObject();
    if (cc)
        s.info.kind = Kind::Controller;
    else if (c.isTrigger())
        s.info.kind = Kind::Trigger;
    else if (s.body)
        s.info.kind = Kind::Body;
    else
        s.info.kind = Kind::Static;

    if (s.info.kind == Kind::Body) {
        AttachShape(c);
        s.body->state_->solids.push_back(&c);
        RebuildBody(*s.body);
    } else {
        if (s.spareObject) {
            // A fresh object in the kept storage: nothing of Bullet's from the last stay
            // (islands, sleep timers) carries over.
            s.object = std::move(s.spareObject);
            std::destroy_at(s.object.get());
            std::construct_at(s.object.get());
        } else {
            s.object = std::make_unique<btCollisionObject>();
        }
        s.object->setUserPointer(&s.info);
        AttachShape(c);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (s.info.kind == Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (s.info.kind == Kind::Controller) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        s.object->setCollisionFlags(flags);
        // Not active: Bullet leaves its box alone; we update it when it moves.
        s.object->forceActivationState(ISLAND_SLEEPING);
        world_->addCollisionObject(s.object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    }
    s.seenVersion = CleanVersion(c.transform());
}

void World::Detach(Collider& c) {
    auto& s = *c.state_;
    if (!s.registered) return;
    s.registered = false;
    if (s.object) {
        world_->removeCollisionObject(s.object.get());
        s.spareObject = std::move(s.object);
    }
    if (s.info.kind == Kind::Body && s.body) {
        auto& solids = s.body->state_->solids;
        solids.erase(std::remove(solids.begin(), solids.end(), &c), solids.end());
        if (s.body->state_->registered) RebuildBody(*s.body);
    }
    s.body = nullptr;
    s.childIndex = -1;
}

void World::PlaceOwnObject(Collider& c) {
    auto& s = *c.state_;
    if (!s.object) return;
    btTransform pose;
    if (s.info.kind == Kind::Controller)
        pose = ControllerPose(static_cast<CharacterController&>(c));
    else if (c.center() == Vec3(0))
        pose = PoseOf(c.transform());
    else
        pose = PoseOf(c.transform()) * btTransform(btQuaternion::getIdentity(), ToBt(c.center() * c.transform().lossyScale()));
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    if (s.object->getBroadphaseHandle()) world_->updateSingleAabb(s.object.get());
}

void World::WakeAround(const btCollisionObject& o) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* p) override {
            auto* obj = static_cast<btCollisionObject*>(p->m_clientObject);
            ObjInfo* i = InfoOf(obj);
            if (i && i->kind == Kind::Body && i->dynamic) obj->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(lo - pad, hi + pad, waker);
}

void World::SyncCollider(Collider& c, std::vector<Collider*>& reattach) {
    auto& s = *c.state_;
    const Transform& t = c.transform();
    uint64_t version = CleanVersion(t);
    bool moved = version != s.seenVersion;
    // Placed nowhere (left by its body's removal, see RemoveBody), or switched kind.
    if ((!s.object && !s.body) || c.isTrigger() != s.appliedTrigger) {
        reattach.push_back(&c);
        return;
    }
    // Re-parenting may give the collider a nearer body; one on its own object is nearest.
    bool bodyHere = s.body && &s.body->sceneObject() == &c.sceneObject();
    if (moved && !bodyHere && FindBody(c) != s.body) {
        reattach.push_back(&c);
        return;
    }
    if (c.shapeVersion() != s.shapeVersion || (moved && t.lossyScale() != s.appliedScale)) {
        BuildShape(c);
        s.seenVersion = version;
        return;
    }
    if (!moved) return;
    s.seenVersion = version;
    if (s.object) {
        // Bodies resting on a static collider wake when it moves away (or into them).
        if (s.info.kind == Kind::Static) WakeAround(*s.object);
        PlaceOwnObject(c);
        if (s.info.kind == Kind::Static) WakeAround(*s.object);
    } else if (s.body && &c.sceneObject() != &s.body->sceneObject()) {
        // A child collider moved relative to its body.
        btTransform local = RelativePose(*s.body, c);
        if (!NearlySame(local, s.local)) {
            s.local = local;
            auto* compound = static_cast<btCompoundShape*>(s.body->state_->ownShape.get());
            if (compound && s.childIndex >= 0 && s.childIndex < compound->getNumChildShapes())
                compound->updateChildTransform(s.childIndex, local, true);
            if (s.body->state_->inWorld) world_->updateSingleAabb(s.body->state_->rb.get());
        }
    }
}

void World::SyncBody(Rigidbody& b) {
    auto& s = *b.state_;
    ApplyBodyParams(b);
    const Transform& t = b.transform();
    uint64_t version = CleanVersion(t);
    if (version != s.seenVersion) {
        btTransform pose = PoseOf(t);
        s.seenVersion = version;
        s.last = pose;
        s.rb->setWorldTransform(pose);
        if (!b.isKinematic()) {
            // A teleport: no sweep from the old pose, velocity kept, old contacts gone.
            s.rb->setInterpolationWorldTransform(pose);
            s.rb->activate(true);
            DropContacts(*s.rb);
        }
        // A kinematic body keeps its previous pose as interpolation pose: Bullet turns
        // the difference into the velocity it pushes dynamic bodies with.
        if (s.inWorld) world_->updateSingleAabb(s.rb.get());
    }
    if (s.hasMove && b.isKinematic()) {
        s.rb->setWorldTransform(s.moveTarget);
        if (s.inWorld) world_->updateSingleAabb(s.rb.get());
    }
}

void World::Teleport(Rigidbody& b) {
    auto& s = *b.state_;
    const Transform& t = b.transform();
    btTransform pose = PoseOf(t);
    s.seenVersion = CleanVersion(t);
    s.last = pose;
    s.hasMove = false;
    s.rb->setWorldTransform(pose);
    s.rb->setInterpolationWorldTransform(pose);
    if (!b.isKinematic()) s.rb->activate(true);
    DropContacts(*s.rb);
    if (s.inWorld) world_->updateSingleAabb(s.rb.get());
}

void World::DropContacts(btCollisionObject& o) {
    if (o.getBroadphaseHandle())
        world_->getPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(), dispatcher_.get());
}

void World::Sync() {
    std::vector<Collider*> reattach;
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i], reattach);
    for (Collider* c : reattach) {
        Detach(*c);
        Attach(*c);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
}

void World::WriteBack() {
    for (Rigidbody* b : bodies_) {
        auto& s = *b->state_;
        if (!s.inWorld) continue;
        Transform& t = b->transform();
        if (b->isKinematic()) {
            if (s.hasMove) {
                s.hasMove = false;
                t.SetPositionAndRotation(ToVec(s.moveTarget.getOrigin()), ToQuat(s.moveTarget.getRotation()));
                s.seenVersion = CleanVersion(t);
                s.last = s.moveTarget;
            }
            continue;
        }
        const btTransform& pose = s.rb->getWorldTransform();
        if (SameTransform(pose, s.last)) continue;
        s.last = pose;
        t.SetPositionAndRotation(ToVec(pose.getOrigin()), ToQuat(pose.getRotation()));
        s.seenVersion = CleanVersion(t);
    }
}

// ---- stepping and contacts ---------------------------------------------------

void World::Step(float dt) {
    Sync();
    for (Rigidbody* b : bodies_) b->state_->preStepVelocity = ToVec(b->state_->rb->getLinearVelocity());
    // One internal substep of exactly dt: the engine already slices time.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    CollectContacts();
    Dispatch();
}

Collider* World::Resolve(const btCollisionObject* o, int index) const {
    ObjInfo* info = InfoOf(o);
    if (!info) return nullptr;
    if (info->kind != Kind::Body) return info->collider;
    auto& solids = info->body->state_->solids;
    if (solids.empty()) return nullptr;
    if (solids.size() > 1 && index >= 0 && index < int(solids.size())) return solids[size_t(index)];
    return solids[0];
}

void World::CollectContacts() {
    pairs_.BeginStep();
    contacts_.clear();
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (!points) continue;
        ObjInfo* ia = InfoOf(m->getBody0());
        ObjInfo* ib = InfoOf(m->getBody1());
        if (!ia || !ib) continue;
        bool trigger = ia->kind == Kind::Trigger || ib->kind == Kind::Trigger;
        // Triggers count real overlap; solids also count a resting gap within the offset.
        bool touching = false;
        for (int p = 0; p < points && !touching; ++p) {
            float d = float(m->getContactPoint(p).getDistance());
            touching = trigger ? d < 0 : d <= kContactOffset;
        }
        if (!touching) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* ca = Resolve(m->getBody0(), first.m_index0);
        Collider* cb = Resolve(m->getBody1(), first.m_index1);
        if (!ca || !cb || ca == cb) continue;
        if (!LayersCollide(ca->sceneObject().layer, cb->sceneObject().layer)) continue;
        auto& sa = *ca->state_;
        auto& sb = *cb->state_;
        PairRecord r;
        bool swap = sa.serial > sb.serial;
        r.a = swap ? cb : ca;
        r.b = swap ? ca : cb;
        r.serialA = swap ? sb.serial : sa.serial;
        r.serialB = swap ? sa.serial : sb.serial;
        r.key = ContactPairKey(r.serialA, r.serialB);
        r.trigger = trigger;
        if (!trigger) {
            // Contact points are copied only when someone on either side listens.
            auto listens = [](Collider& c) {
                auto& s = *c.state_;
                if (HasListeners(c.sceneObject(), s.listeners)) return true;
                return s.body && HasListeners(s.body->sceneObject(), s.body->state_->listeners);
            };
            r.listened = listens(*ca) || listens(*cb);
            // Nobody to tell: the pair is not tracked (a listener added later hears an
            // enter at its first step).
            if (!r.listened) continue;
            {
                r.contactBegin = uint32_t(contacts_.size());
                float sign = swap ? -1.0f : 1.0f;  // normals run from b towards a
                for (int p = 0; p < points; ++p) {
                    const btManifoldPoint& pt = m->getContactPoint(p);
                    if (pt.getDistance() > kContactOffset) continue;
                    Vec3 normal = ToVec(pt.m_normalWorldOnB) * sign;
                    contacts_.push_back({ToVec(swap ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA()), normal,
                                         float(pt.getDistance())});
                    r.impulse += normal * float(pt.getAppliedImpulse());
                }
                r.contactCount = uint32_t(contacts_.size()) - r.contactBegin;
            }
        }
        pairs_.Add(r);
    }
    // Several manifolds may name the same pair (compound children): one record each.
    pairs_.SortAndMerge();
}

namespace {

// Still the same registration of both colliders: a collider disabled, destroyed or
// re-registered meanwhile ends the pair's callbacks at once.
bool StillValid(const PairRecord& r) {
    Collider* a = r.a.Get();
    Collider* b = r.b.Get();
    return a && b && a->state()->registered && b->state()->registered && a->state()->serial == r.serialA &&
           b->state()->serial == r.serialB;
}
// The same for the pair's two colliders already looked up (memory lives to the end of
// the frame, so the pointers stay readable while callbacks run).
bool StillValid(const PairRecord& r, const Collider& a, const Collider& b) {
    return a.IsAlive() && b.IsAlive() && a.state()->registered && b.state()->registered &&
           a.state()->serial == r.serialA && b.state()->serial == r.serialB;
}

// Calls fn on every live component of the receiver's object and, when different,
// of its body's object, while the pair stays valid.
template <class F>
void DeliverTo(const PairRecord& r, const Collider& a, const Collider& b, Collider& receiver, F&& fn) {
    SceneObject* targets[2] = {&receiver.sceneObject(), nullptr};
    if (Rigidbody* body = receiver.state()->body; body && &body->sceneObject() != targets[0])
        targets[1] = &body->sceneObject();
    for (SceneObject* o : targets) {
        if (!o) continue;
        for (size_t i = 0; i < o->components().size(); ++i) {
            if (!StillValid(r, a, b)) return;
            if (!o->IsAlive() || !o->activeInHierarchy()) break;
            Component* c = o->components()[i].get();
            if (c && c->IsAlive()) fn(*c);
        }
    }
}

// Fills col (its contact list reused from call to call) as one side sees the pair.
void BuildCollision(const PairRecord& r, bool forA, const std::vector<RawContact>& contacts, Collision& col) {
    Collider* self = forA ? r.a.Get() : r.b.Get();
    Collider* other = forA ? r.b.Get() : r.a.Get();
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.contacts.clear();
    float sign = forA ? 1.0f : -1.0f;
    for (uint32_t i = 0; i < r.contactCount; ++i) {
        const RawContact& raw = contacts[r.contactBegin + i];
        col.contacts.push_back({raw.point, raw.normal * sign, raw.separation});
    }
    col.impulse = r.impulse * sign;
    // Velocities before the step: after it the solver has already stopped the impact.
    Vec3 vSelf = self->attachedRigidbody() ? self->attachedRigidbody()->state()->preStepVelocity : Vec3(0);
    Vec3 vOther = col.rigidbody ? col.rigidbody->state()->preStepVelocity : Vec3(0);
    col.relativeVelocity = vOther - vSelf;
}

// An exit, or a pair nobody listened to when it was found: the other side only.
void BuildBareCollision(Collider& other, Collision& col) {
    col.collider = &other;
    col.rigidbody = other.attachedRigidbody();
    col.contacts.clear();
    col.relativeVelocity = Vec3(0);
    col.impulse = Vec3(0);
}

}  // namespace

void World::Dispatch() {
    // This step's pairs against the last step's: enter, stay and exit. A collider
    // switched between trigger and solid is registered again under a new serial, so
    // its pairs exit (silently, being stale) and enter anew. The event list and the
    // Collision handed to callbacks are kept from step to step: a steady step
    // allocates nothing.
    events_.clear();
    pairs_.EndStep([this](ContactPhase phase, const PairRecord& r) { events_.push_back({phase, &r}); });
    Collision& col = collision_;
    for (const ContactEvent& e : events_) {
        const PairRecord& r = *e.record;
        if (!StillValid(r)) continue;
        Collider& a = *r.a.Get();
        Collider& b = *r.b.Get();
        if (r.trigger) {
            auto call = [&](Collider& other) {
                return [&other, &e](Component& c) {
                    if (e.phase == ContactPhase::Enter) c.OnTriggerEnter(other);
                    else if (e.phase == ContactPhase::Stay) c.OnTriggerStay(other);
                    else c.OnTriggerExit(other);
                };
            };
            DeliverTo(r, a, b, a, call(b));
            if (StillValid(r, a, b)) DeliverTo(r, a, b, b, call(a));
            continue;
        }
        auto side = [&](bool forA) {
            Collider& self = forA ? a : b;
            auto& s = *self.state();
            bool listens = HasListeners(self.sceneObject(), s.listeners) ||
                           (s.body && HasListeners(s.body->sceneObject(), s.body->state()->listeners));
            if (!listens || !StillValid(r, a, b)) return;
            if (e.phase == ContactPhase::Exit || !r.listened) BuildBareCollision(forA ? b : a, col);
            else BuildCollision(r, forA, contacts_, col);
            DeliverTo(r, a, b, self, [&](Component& c) {
                if (e.phase == ContactPhase::Enter) c.OnCollisionEnter(col);
                else if (e.phase == ContactPhase::Stay) c.OnCollisionStay(col);
                else c.OnCollisionExit(col);
            });
        };
        side(true);
        side(false);
    }
}

uint64_t World::Hash() const {
    uint64_t h = kEmptyHash;
    auto mix = [&h](const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    };
    for (Rigidbody* b : bodies_) {
        const btRigidBody& rb = *b->state_->rb;
        const btTransform& t = rb.getWorldTransform();
        mix(&t.getOrigin()[0], sizeof(btScalar) * 3);
        for (int r = 0; r < 3; ++r) mix(&t.getBasis()[r][0], sizeof(btScalar) * 3);
        mix(&rb.getLinearVelocity()[0], sizeof(btScalar) * 3);
        mix(&rb.getAngularVelocity()[0], sizeof(btScalar) * 3);
    }
    return h;
}

// ---- shapes for queries ------------------------------------------------------

bool World::ShapeOf(Collider* c, const btCollisionShape*& shape, btTransform& pose) const {
    auto& s = *c->state_;
    if (!s.registered || !s.shape) return false;
    shape = s.shape.get();
    if (s.object) {
        pose = s.object->getWorldTransform();
        return true;
    }
    if (!s.body) return false;
    auto& bs = *s.body->state_;
    pose = bs.rb->getWorldTransform();
    if (bs.ownShape && bs.ownShape->isCompound() && s.childIndex >= 0)
        pose = pose * static_cast<btCompoundShape*>(bs.ownShape.get())->getChildTransform(s.childIndex);
    return true;
}

bool World::QuerySees(const Collider& c, int layerMask, bool hitTriggers) const {
    if (c.isTrigger() && !hitTriggers) return false;
    return (uint32_t(layerMask) >> (c.sceneObject().layer & 31)) & 1u;
}

// ---- character controllers ---------------------------------------------------

btTransform World::ControllerPose(const CharacterController& cc) const {
    const Transform& t = cc.transform();
    Vec3 centre = t.position() + t.rotation() * (cc.center() * t.lossyScale());
    // The capsule stays upright whatever the object's rotation.
    return btTransform(btQuaternion::getIdentity(), ToBt(centre));
}

void World::PlaceController(CharacterController& cc, Vec3 capsuleCenter) {
    auto& s = *cc.state_;
    if (!s.object) return;
    btTransform pose(btQuaternion::getIdentity(), ToBt(capsuleCenter));
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    if (s.object->getBroadphaseHandle()) world_->updateSingleAabb(s.object.get());
    s.seenVersion = CleanVersion(cc.transform());
}

namespace {
// What can stop a character controller: solids of other owners on colliding layers.
bool BlocksController(const World& w, const ObjInfo& self, const ObjInfo* other) {
    if (!other || other->empty || other->kind == Kind::Trigger || other->owner == self.owner) return false;
    SceneObject* lo = other->kind == Kind::Body ? other->owner : &other->collider->sceneObject();
    return w.LayersCollide(self.collider->sceneObject().layer, lo->layer);
}
}  // namespace

SweepResult World::SweepController(const CharacterController& cc, Vec3 from, Vec3 to) {
    auto& s = *cc.state_;
    SweepResult out;
    if (!s.shape || !s.shape->isConvex()) return out;
    struct Callback final : btCollisionWorld::ClosestConvexResultCallback {
        Callback(const World& w, const ObjInfo& self, btVector3 a, btVector3 b)
            : ClosestConvexResultCallback(a, b), world(w), self(self), dir((b - a).normalized()) {}
        bool needsCollision(btBroadphaseProxy* p) const override {
            return BlocksController(world, self, InfoOf(static_cast<btCollisionObject*>(p->m_clientObject)));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // A surface we move away from or along does not stop us.
            if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
            index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
        const World& world;
        const ObjInfo& self;
        btVector3 dir;
        int index = -1;
    };
    if (glm::length(to - from) < 1e-7f) return out;
    Callback cb(*this, s.info, ToBt(from), ToBt(to));
    btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
    world_->convexSweepTest(static_cast<const btConvexShape*>(s.shape.get()), a, b, cb, 0);
    if (!cb.hasHit()) return out;
    out.hit = true;
    out.fraction = float(cb.m_closestHitFraction);
    out.point = ToVec(cb.m_hitPointWorld);
    out.normal = Normalized(ToVec(cb.m_hitNormalWorld));
    out.collider = Resolve(cb.m_hitCollisionObject, cb.index);
    return out;
}

Vec3 World::Depenetrate(const CharacterController& cc, Vec3 capsuleCenter) {
    auto& s = *cc.state_;
    if (!s.object) return capsuleCenter;
    struct Callback final : btCollisionWorld::ContactResultCallback {
        Callback(const World& w, const ObjInfo& self, const btCollisionObject* me) : world(w), self(self), me(me) {}
        bool needsCollision(btBroadphaseProxy* p) const override {
            return BlocksController(world, self, InfoOf(static_cast<btCollisionObject*>(p->m_clientObject)));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            float d = float(cp.getDistance());
            if (d >= -1e-4f) return 0;
            // The normal runs from object 1 towards object 0.
            btVector3 n = w0->getCollisionObject() == me ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            btVector3 push = n * -d;
            for (int k = 0; k < 3; ++k) {
                if (push[k] > maxPush[k]) maxPush[k] = push[k];
                if (push[k] < minPush[k]) minPush[k] = push[k];
            }
            any = true;
            return 0;
        }
        const World& world;
        const ObjInfo& self;
        const btCollisionObject* me;
        btVector3 maxPush{0, 0, 0}, minPush{0, 0, 0};
        bool any = false;
    };
    for (int iteration = 0; iteration < 4; ++iteration) {
        btTransform pose(btQuaternion::getIdentity(), ToBt(capsuleCenter));
        s.object->setWorldTransform(pose);
        Callback cb(*this, s.info, s.object.get());
        world_->contactTest(s.object.get(), cb);
        if (!cb.any) break;
        capsuleCenter += ToVec(cb.maxPush + cb.minPush) * 1.01f;
    }
    return capsuleCenter;
}

}  // namespace engine::p3d
