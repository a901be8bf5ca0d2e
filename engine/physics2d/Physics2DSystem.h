#pragma once
// The 2D physics world of one Runtime, stepped in the frame's fixed phase. Each step:
// moved transforms are brought into the world, triggers on static and kinematic
// bodies are matched against the other static and kinematic colliders (Box2D only
// pairs shapes when a dynamic body takes part), the world steps with 8 velocity and
// 3 position iterations, dynamic and moving kinematic bodies write their pose back
// to their transforms, and then the contact reports run, in a fixed order.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ContactPairs.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/physics2d/BoxPairs.h"
#include "engine/physics2d/Collision2D.h"

class b2World;
class b2Fixture;
class b2Body;
class b2Contact;

namespace engine {

class Collider2D;
class Rigidbody2D;
struct RaycastHit2D;

class Physics2DSystem final : public System {
public:
    Physics2DSystem();
    ~Physics2DSystem() override;

    std::string_view Name() const override { return "physics2d"; }
    void FixedStep(float dt) override;

    // The current Runtime's system, added to it on first use.
    static Physics2DSystem& Get();
    // The same, or null when there is none (or no Runtime).
    static Physics2DSystem* Find();

    Vec2 gravity() const { return gravity_; }
    void SetGravity(Vec2 g);
    void SetIgnoreLayerCollision(int a, int b, bool ignore);
    bool IgnoresLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const { return (collisionMask_[a & 31] >> (b & 31)) & 1u; }
    bool autoSyncTransforms = true;

    // Brings transforms moved since the last step into the world.
    void SyncTransforms();

    // Queries (see Physics2D.h for their rules). The results stay in a list of the
    // system's, reused from call to call (so a query allocates nothing once it has
    // grown), until the next query of the same kind.
    const std::vector<RaycastHit2D>& Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                             bool includeTriggers, bool all);
    const std::vector<Collider2D*>& Overlap(int shapeKind, Vec2 center, Vec2 size, float angleDegrees, int layerMask,
                                            bool includeTriggers);

    // Touching pairs after the last step, and how many reports it made (for tests and stats).
    size_t touchingPairCount() const { return pairs_.touching().size(); }
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    int bodyCount() const { return int(bodies_.size()); }
    int colliderCount() const { return int(colliders_.size()); }
    // The Box2D world, for benchmarks and engine code only.
    b2World& world() { return *world_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Listener;
    struct Filter;

    // A touching pair; a is the collider created first.
    struct Pair {
        uint64_t key = 0;
        Ref<Collider2D> a, b;
        uint32_t registrationA = 0, registrationB = 0;
        bool trigger = false;
        bool heardA = false, heardB = false;      // anything on that side that may hear it
        uint32_t firstPoint = 0, pointCount = 0;  // into points_; normals point from a to b
        Vec2 relativeVelocity{0};                 // b's velocity minus a's
    };
    // One contact found during a step, before pairs are merged.
    struct Found {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        b2Contact* contact;  // null when found by the trigger pass or only at begin
        int began;           // index into began_, or -1
        uint32_t order;      // when it was found, for a sort that gives the same order every run
    };
    struct Began {
        Vec2 relativeVelocity;  // b's minus a's, just before the step solved it
        int pointCount;
        ContactPoint2D points[2];
    };
    struct Report {
        ContactPhase phase;
        Pair pair;
    };

    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    // Rebuilds a collider's shape after a setter.
    void RebuildCollider(Collider2D& c);
    // Drops a collider's pairs without an exit, so its overlaps report enter again.
    void RestartCollider(Collider2D& c);

    void Attach(Collider2D& c);
    void Detach(Collider2D& c);
    Rigidbody2D* BodyFor(const Collider2D& c) const;
    bool ComputePlacement(const Collider2D& c, float out[6]) const;
    void BuildFixtures(Collider2D& c, const float placement[6]);
    void DestroyFixtures(Collider2D& c);
    void WakeAround(b2Body* body);

    void PrepareBodies(float dt);
    void FinishBodies(float dt);
    void FindStaticTriggerPairs();
    void CollectContacts();
    void BuildPairs();
    void Dispatch();
    void Deliver(ContactPhase phase, const Pair& pair, bool aSide);
    bool Live(const Collider2D* c, uint32_t registration) const;
    // Whether a report to this collider's side could reach anything but physics components.
    bool Listens(Collider2D& c);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    Vec2 gravity_{0, -9.81f};
    uint32_t collisionMask_[32];

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;

    // The trigger pass: every static and kinematic fixture and its widened box, those
    // on static bodies apart (their boxes are paired on a grid kept between steps).
    struct TriggerFixture {
        Collider2D* collider;
        b2Fixture* fixture;
    };
    std::vector<TriggerFixture> stillFixtures_, movingFixtures_;
    std::vector<detail::PairBox> stillBoxes_, movingBoxes_;
    detail::BoxPairs boxPairs_;
    std::vector<Found> found_;
    std::vector<std::pair<uint64_t, uint32_t>> order_;  // (key, index into found_), sorted
    std::vector<std::pair<uint64_t, uint32_t>> orderScratch_;
    std::vector<Began> began_;
    ContactPairs<Pair> pairs_;
    std::vector<ContactPoint2D> points_;  // contact points of this step's pairs
    std::vector<Report> reports_;
    bool stepping_ = false;

    // The queries' working and result lists.
    struct CastHit {
        Collider2D* collider;
        b2Fixture* fixture;
        float fraction;
    };
    std::vector<CastHit> castHits_;
    std::vector<std::pair<const Collider2D*, bool>> castInside_;  // per collider: contains the origin?
    std::vector<RaycastHit2D> rayResults_;
    std::vector<Collider2D*> overlapResults_;
};

}  // namespace engine
