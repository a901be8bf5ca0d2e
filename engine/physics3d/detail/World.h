#pragma once
// Internal to engine/physics3d: the Bullet world behind Physics3DSystem and the
// per-component state kept beside it. Game code never includes this.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ContactPairs.h"
#include "engine/core/Math.h"
#include "engine/core/RecycledMemory.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/PhysicsTypes.h"

namespace engine {
class Collider;
class Rigidbody;
class CharacterController;
class MeshCollider;
class SceneObject;
}  // namespace engine

namespace engine::p3d {

inline btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 ToVec(const btVector3& v) { return Vec3(float(v.x()), float(v.y()), float(v.z())); }
inline btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat ToQuat(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

// What a Bullet collision object stands for (its user pointer).
enum class Kind : uint8_t {
    Static,      // a solid collider without a body: its own object
    Trigger,     // a trigger collider: its own object, with or without a body
    Body,        // a rigid body: the compound of its solid colliders
    Controller,  // a character controller's capsule
};

struct ObjInfo {
    Kind kind = Kind::Static;
    Collider* collider = nullptr;  // null for a Body (the contact's child index picks one)
    Rigidbody* body = nullptr;     // the Body, or the body a trigger/controller belongs to
    SceneObject* owner = nullptr;  // objects of the same owner never meet
    bool dynamic = false;          // a dynamic body
    bool empty = false;            // a body without solid colliders: meets nothing
};

// Whether an object's components include anything but physics components, cached on
// the component count (a contact with no listener on either side builds nothing).
struct ListenerCache {
    size_t count = SIZE_MAX;
    bool any = false;
};

// The memory of the two states below is recycled, as their components' is, so an
// object spawned again takes nothing from the heap for its physics.
struct RecycledState {
    static void* operator new(std::size_t size) { return detail::TakeRecycled(size); }
    static void operator delete(void* block, std::size_t size) noexcept { detail::GiveRecycled(block, size); }
};

struct ColliderState : RecycledState {
    ObjInfo info;
    std::unique_ptr<btCollisionShape> shape;    // kept while detached, for the next attach
    std::unique_ptr<btCollisionObject> object;  // Static, Trigger, Controller
    std::unique_ptr<btCollisionObject> spareObject;  // the object of an earlier stay, for reuse
    Rigidbody* body = nullptr;                  // the attached body, if any
    int childIndex = -1;                        // index in the body's solid list
    bool registered = false;
    uint32_t serial = 0;  // moves on at each registration; contact pairs name it
    size_t slot = 0;      // index in World::colliders_
    uint64_t seenVersion = 0;
    uint64_t shapeVersion = 0;  // the collider's shapeVersion() when last built
    bool appliedTrigger = false;
    Vec3 appliedScale{1};
    btTransform local = btTransform::getIdentity();  // relative to the body
    ListenerCache listeners;
};

struct BodyState : RecycledState {
    ObjInfo info;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCollisionShape> ownShape;  // the compound shape, when used
    btEmptyShape emptyShape;                     // the shape while the body has no solids
    std::vector<Collider*> solids;
    bool registered = false;
    bool inWorld = false;
    size_t slot = 0;
    uint64_t seenVersion = 0;
    float appliedMass = -1, appliedDrag = -1, appliedAngularDrag = -1, appliedDt = -1;
    bool appliedGravity = true, appliedKinematic = false;
    RigidbodyConstraints appliedConstraints = RigidbodyConstraints::None;
    btTransform last = btTransform::getIdentity();  // pose last written to the transform
    Vec3 preStepVelocity{0};  // before the last step: the speed of an impact
    bool hasMove = false;
    btTransform moveTarget = btTransform::getIdentity();
    ListenerCache listeners;
};

// Recycled blocks are aligned only as operator new aligns.
static_assert(alignof(ColliderState) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
static_assert(alignof(BodyState) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

// A contact pair seen in one step, keyed by the two serials; `a` has the lower.
struct PairRecord {
    uint64_t key = 0;
    Ref<Collider> a, b;
    uint32_t serialA = 0, serialB = 0;
    bool trigger = false;
    bool listened = false;  // contacts were copied (someone listens)
    uint32_t contactBegin = 0, contactCount = 0;
    Vec3 impulse{0};  // on a, from b
};

// A raw contact point: normal from b towards a.
struct RawContact {
    Vec3 point, normal;
    float separation;
};

// One hit of a ray before the query's own rules filter it (Physics.cpp).
struct RawHit {
    Collider* collider;
    float fraction;
    Vec3 point, normal;
    int triangle;
    uint32_t order;  // as Bullet reported it: ties keep this order
};

struct SweepResult {
    bool hit = false;
    float fraction = 1;
    Vec3 point{0}, normal{0};
    Collider* collider = nullptr;
};

class World {
public:
    World();
    ~World();

    // Registration, from the components' OnEnable / OnDisable.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);

    // Brings Bullet up to date with transforms and fields (before steps and queries).
    void Sync();
    void Step(float dt);
    // Moves a body to its transform's pose at once, with no velocity from the jump.
    void Teleport(Rigidbody& b);
    uint64_t Hash() const;
    // The hash of a world without bodies (FNV-1a's starting value).
    static constexpr uint64_t kEmptyHash = 1469598103934665603ull;

    // Layers.
    bool LayersCollide(int a, int b) const { return !((ignore_[a & 31] >> (b & 31)) & 1u); }
    void SetIgnore(int a, int b, bool ignore);
    void SetGravity(Vec3 g);
    Vec3 gravity() const { return gravity_; }

    // Which collider of a collision object a contact or hit names (child index for a
    // compound body, else ignored).
    Collider* Resolve(const btCollisionObject* o, int index) const;
    // The shape and world pose of one collider, for containment tests.
    bool ShapeOf(Collider* c, const btCollisionShape*& shape, btTransform& pose) const;
    // Whether a query with this mask and trigger choice may see the collider.
    bool QuerySees(const Collider& c, int layerMask, bool hitTriggers) const;

    // Character controllers.
    btTransform ControllerPose(const CharacterController& cc) const;
    void PlaceController(CharacterController& cc, Vec3 capsuleCenter);
    SweepResult SweepController(const CharacterController& cc, Vec3 from, Vec3 to);
    Vec3 Depenetrate(const CharacterController& cc, Vec3 capsuleCenter);

    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    int ObjectCount() const { return world_->getNumCollisionObjects(); }

    bool queriesHitTriggers = true;
    // The queries' result lists, kept between calls so that a ray, sweep or overlap
    // test allocates nothing once they have grown.
    std::vector<RawHit> rayHits;
    std::vector<Collider*> overlapHits;
    // Solid contacts count while the gap is at most this, units.
    static constexpr float kContactOffset = 0.01f;

private:
    void Attach(Collider& c);
    void Detach(Collider& c);
    void BuildShape(Collider& c, bool rebuildBody = true);
    void AttachShape(Collider& c);
    void PlaceOwnObject(Collider& c);
    void RebuildBody(Rigidbody& b);
    void ApplyBodyParams(Rigidbody& b);
    btTransform RelativePose(const Rigidbody& b, const Collider& c) const;
    Rigidbody* FindBody(const Collider& c) const;
    void AdoptedColliders(const SceneObject& o, std::vector<Collider*>& out) const;
    bool WantsHull(const MeshCollider& m) const;
    void SyncCollider(Collider& c, std::vector<Collider*>& reattach);
    void SyncBody(Rigidbody& b);
    void WriteBack();
    void WakeAround(const btCollisionObject& o);
    void DropContacts(btCollisionObject& o);
    void CollectContacts();
    void Dispatch();
    bool ShouldMeet(const ObjInfo& a, const ObjInfo& b) const;
    friend struct FilterCallback;
    friend struct Dispatcher;

    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    // The colliders a body adds or removes re-attach: listed here, kept between calls.
    std::vector<Collider*> moving_;
    uint32_t nextSerial_ = 0;
    uint32_t ignore_[32] = {};
    Vec3 gravity_{0, -9.81f, 0};

    ContactPairs<PairRecord> pairs_;
    std::vector<RawContact> contacts_;
    // This step's reports, and the Collision each solid report fills: kept between
    // steps so that dispatching allocates nothing once they have grown.
    struct ContactEvent {
        ContactPhase phase;
        const PairRecord* record;
    };
    std::vector<ContactEvent> events_;
    Collision collision_;
};

}  // namespace engine::p3d
