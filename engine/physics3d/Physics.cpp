/*
 * Answers ray, swept-sphere and overlap queries against the Bullet world, and passes gravity,
 * trigger and layer settings on to it. A query first brings the world up to date with moved
 * transforms, lets a Bullet callback gather raw hits into a list the world owns, then drops those
 * that the layer mask or trigger rule hides, and hands the rest over as the caller's own results.
 * Those lists are reused: the next query of the same sort overwrites them, so their contents must
 * be copied out first, and two queries must not run at once.
 */
#include "engine/physics3d/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/detail/World.h"

namespace engine::Physics {

using p3d::ToBt;
using p3d::ToVec;

namespace {

// Rays longer than this lose precision in single floats; nothing in a scene is farther.
constexpr float kLongest = 1e5f;

p3d::World& W() {
    p3d::World& w = Physics3DSystem::Get().world();
    // Queries see transforms moved since the last step.
    w.Sync();
    return w;
}

// Queries hit triggers unless told otherwise: a trigger in the way counts as a hit, as
// games that probe for pick-ups or zones by ray expect (queriesHitTriggers, true).
bool HitsTriggers(const p3d::World& w, QueryTriggerInteraction q) {
    // An explicit Collide wins over the world's flag, UseGlobal follows the flag, and any other
    // value leaves triggers out.
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

// Replaces Bullet's own group and mask test in the query callbacks, and runs before any exact
// shape test. Objects without user data or with nothing in them are skipped. The layer mask has to
// wait for QuerySees, because it is checked per collider and the collider is known only after a
// hit is resolved.
bool ProxyUsable(btBroadphaseProxy* p, bool triggers) {
    auto* info = static_cast<p3d::ObjInfo*>(static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
    return info && !info->empty && (triggers || info->kind != p3d::Kind::Trigger);
}

// Whether a sphere of radius (0 for a point) at p overlaps the collider's convex shape.
bool Overlaps(const p3d::World& w, Collider* c, btVector3 p, float radius) {
    const btCollisionShape* shape = nullptr;
    btTransform pose;
    // The convex test must come before the cast to btConvexShape below.
    if (!w.ShapeOf(c, shape, pose) || !shape->isConvex()) return false;  // meshes have no inside
    btGjkEpaSolver2::sResults res;
    // Negative means the sphere reaches into the shape: with radius 0.5 and its centre 0.3 outside
    // the surface, the distance is about -0.2. Exactly 0 is not an overlap.
    return btGjkEpaSolver2::SignedDistance(p, radius, static_cast<const btConvexShape*>(shape), pose, res) < 0;
}

using p3d::RawHit;

// Every object's hits along the segment that the query may see, nearest first, one
// per collider, in the world's reused hit list (valid until the next ray query). The
// closest fraction is never tightened, so Bullet reports each object.
const std::vector<RawHit>& RayHits(p3d::World& w, Vec3 origin, Vec3 dir, float distance, int layerMask,
                                   bool triggers) {
    struct Callback final : btCollisionWorld::RayResultCallback {
        Callback(p3d::World& w, btVector3 a, btVector3 b, bool t, std::vector<RawHit>& out)
            : world(w), from(a), to(b), triggers(t), hits(out) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return ProxyUsable(p, triggers); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // Bullet uses this one field for a mesh's triangle and for a compound's child, so
            // Resolve gets it together with the object to find the collider; -1 means there was no
            // such detail.
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            Collider* c = world.Resolve(r.m_collisionObject, index);
            if (c) {
                auto* info = static_cast<p3d::ObjInfo*>(r.m_collisionObject->getUserPointer());
                // The index is passed on as a triangle only for a concave shape that is not part
                // of a body; elsewhere it may be the number of a compound's child, and the hit
                // carries -1.
                bool mesh = r.m_collisionObject->getCollisionShape()->isConcave() && info->kind != p3d::Kind::Body;
                hits.push_back({c, float(r.m_hitFraction), ToVec(from.lerp(to, r.m_hitFraction)), ToVec(n),
                                mesh ? index : -1, uint32_t(hits.size())});
            }
            return m_closestHitFraction;
        }
        p3d::World& world;
        btVector3 from, to;
        bool triggers;
        std::vector<RawHit>& hits;
    };
    std::vector<RawHit>& hits = w.rayHits;
    hits.clear();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    Callback cb(w, from, to, triggers, hits);
    w.dynamics().rayTest(from, to, cb);
    // Filters in place: kept never runs ahead of the element being read, so a write cannot destroy
    // a hit still to be looked at.
    size_t kept = 0;
    for (RawHit h : hits) {
        if (!w.QuerySees(*h.collider, layerMask, triggers)) continue;
        // A ray that starts inside a collider does not see it.
        if (Overlaps(w, h.collider, from, 0)) continue;
        h.normal = Normalized(h.normal);
        // For a ray going down, dir (0, -1, 0), a normal of (0, -1, 0) gives a dot product of 1
        // and is turned to (0, 1, 0).
        if (glm::dot(h.normal, dir) > 0) h.normal = -h.normal;  // face the ray (meshes have two sides)
        hits[kept++] = h;
    }
    hits.resize(kept);
    // Nearest first; one hit per collider.
    std::sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
        // std::sort does not keep equal elements in order, so hits at the same fraction fall back
        // on the order in which they were found.
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.order < b.order);
    });
    // After the sort the first hit of a collider is its nearest, so later ones can go: A at 0.2, B
    // at 0.3, A at 0.5 leaves A at 0.2 and B at 0.3. This has to follow the sort.
    kept = 0;
    for (const RawHit& h : hits) {
        auto seen = [&](const RawHit& u) { return u.collider == h.collider; };
        if (std::none_of(hits.begin(), hits.begin() + long(kept), seen)) hits[kept++] = h;
    }
    hits.resize(kept);
    return hits;
}

// The distance must be the same clamped length the test ran with, as the fraction is a share of
// it: 0.25 of a 40 unit ray is a hit at 10. The body is null for a static collider.
RaycastHit ToHit(const RawHit& h, float distance) {
    RaycastHit hit;
    hit.collider = h.collider;
    hit.rigidbody = h.collider->attachedRigidbody();
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.fraction * distance;
    hit.triangleIndex = h.triangle;
    return hit;
}

// Every collider the shape touches that the query may see, each once, in order of
// registration (stable from run to run), in the world's reused list (valid until
// the next overlap query).
const std::vector<Collider*>& Overlap(const btCollisionShape& shape, const btTransform& pose, int layerMask,
                                      QueryTriggerInteraction q) {
    p3d::World& w = W();
    bool triggers = HitsTriggers(w, q);
    // The probe is a temporary object that is never added to the world; it only lends the shape
    // and pose to contactTest. Bullet wants a non-const shape pointer, hence the cast.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    struct Callback final : btCollisionWorld::ContactResultCallback {
        Callback(p3d::World& w, const btCollisionObject* me, bool t, std::vector<Collider*>& out)
            : world(w), me(me), triggers(t), found(out) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return ProxyUsable(p, triggers); }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // A positive distance is a gap between the shapes, so that point is no touch; exactly
            // 0 still counts.
            if (cp.getDistance() > 0) return 0;
            // The probe may be on either side of the pair. If w0 is the probe, the collider is w1
            // with index1; otherwise it is w0 with index0.
            bool first = w0->getCollisionObject() != me;
            const btCollisionObject* other = first ? w0->getCollisionObject() : w1->getCollisionObject();
            // The wrapper of a compound's child names the child's index.
            if (Collider* c = world.Resolve(other, first ? index0 : index1)) found.push_back(c);
            return 0;
        }
        p3d::World& world;
        const btCollisionObject* me;
        bool triggers;
        std::vector<Collider*>& found;
    };
    std::vector<Collider*>& found = w.overlapHits;
    found.clear();
    Callback cb(w, &probe, triggers, found);
    w.dynamics().contactTest(&probe, cb);
    std::erase_if(found, [&](Collider* c) { return !w.QuerySees(*c, layerMask, triggers); });
    // One collider can be found through several contact points, and std::unique drops only
    // neighbours, so the sort must come first: B, A, B becomes A, B, B and then A, B.
    std::sort(found.begin(), found.end(),
              [](Collider* a, Collider* b) { return a->state()->serial < b->state()->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace

Vec3 gravity() { return Physics3DSystem::Get().world().gravity(); }
void SetGravity(Vec3 g) { Physics3DSystem::Get().world().SetGravity(g); }
// The settings go to the world without W(), since they do not depend on where transforms are.
bool queriesHitTriggers() { return Physics3DSystem::Get().world().queriesHitTriggers; }
void SetQueriesHitTriggers(bool hit) { Physics3DSystem::Get().world().queriesHitTriggers = hit; }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Physics3DSystem::Get().world().SetIgnore(layerA, layerB, ignore);
}
// The world answers whether two layers collide, the opposite of what is asked here.
bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return !Physics3DSystem::Get().world().LayersCollide(layerA, layerB);
}

// Finds the nearest hit, and leaves hit untouched when it returns false. The direction need not
// have unit length.
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    Vec3 dir = Normalized(direction);
    float distance = std::min(maxDistance, kLongest);
    // Written as !(distance > 0) so that NaN is refused along with zero and negative lengths. An
    // infinite maxDistance has already been cut to kLongest.
    if (dir == Vec3(0) || !(distance > 0)) return false;
    p3d::World& w = W();
    const auto& hits = RayHits(w, origin, dir, distance, layerMask, HitsTriggers(w, q));
    if (hits.empty()) return false;
    hit = ToHit(hits.front(), distance);
    return true;
}

// Does the full query and drops the details, so it costs no less than asking for the hit.
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}
bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, q);
}

// Results come nearest first, one per collider. The list is cleared even when the arguments are
// refused, so old hits never remain, and passing the same vector again reuses its storage.
int RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& results, float maxDistance, int layerMask,
               QueryTriggerInteraction q) {
    results.clear();
    Vec3 dir = Normalized(direction);
    float distance = std::min(maxDistance, kLongest);
    if (dir == Vec3(0) || !(distance > 0)) return 0;
    p3d::World& w = W();
    for (const RawHit& h : RayHits(w, origin, dir, distance, layerMask, HitsTriggers(w, q)))
        results.push_back(ToHit(h, distance));
    return int(results.size());
}
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, out, maxDistance, layerMask, q);
    return out;
}
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

// Raycast normalizes the difference itself, so hit.distance is in units from start: from (0, 0, 0)
// to (0, 0, 8), a surface halfway gives 4. Equal points return false.
bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction q) {
    float length = glm::length(end - start);
    return length > 0 && Raycast(start, end - start, hit, length, layerMask, q);
}

// Unlike the ray path this needs only the nearest hit, so it picks it in one pass without sorting.
// hit.distance is how far the centre travels: a sphere of radius 0.5 meeting a wall 5 units ahead
// reports about 4.5.
bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction q) {
    Vec3 dir = Normalized(direction);
    float distance = std::min(maxDistance, kLongest);
    if (dir == Vec3(0) || !(distance > 0) || !(radius > 0)) return false;
    p3d::World& w = W();
    bool triggers = HitsTriggers(w, q);
    struct Callback final : btCollisionWorld::ConvexResultCallback {
        Callback(p3d::World& w, bool t, std::vector<RawHit>& out) : world(w), triggers(t), hits(out) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return ProxyUsable(p, triggers); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Triangle and order are filled with -1 and 0, as the sweep reports no triangle and
            // never sorts.
            if (Collider* c = world.Resolve(r.m_hitCollisionObject, index))
                hits.push_back({c, float(r.m_hitFraction), ToVec(r.m_hitPointLocal), ToVec(n), -1, 0});
            // Nothing lowers this fraction, so the sweep goes on past the first hit. One that is
            // rejected further down therefore cannot hide a valid one behind it.
            return m_closestHitFraction;
        }
        p3d::World& world;
        bool triggers;
        std::vector<RawHit>& hits;
    };
    btSphereShape sphere(radius);
    // The ray list is borrowed here, so hits from an earlier ray query are gone after this.
    w.rayHits.clear();
    Callback cb(w, triggers, w.rayHits);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * distance));
    w.dynamics().convexSweepTest(&sphere, from, to, cb);
    const RawHit* best = nullptr;
    for (RawHit& h : cb.hits) {
        if (!w.QuerySees(*h.collider, layerMask, triggers)) continue;
        // A sphere that starts overlapping a collider does not see it.
        if (Overlaps(w, h.collider, from.getOrigin(), radius)) continue;
        // best points into the world's list, which must not change until ToHit has read it. On
        // equal fractions the hit found first stays.
        if (!best || h.fraction < best->fraction) best = &h;
    }
    if (!best) return false;
    hit = ToHit(*best, distance);
    hit.normal = Normalized(hit.normal);
    if (glm::dot(hit.normal, dir) > 0) hit.normal = -hit.normal;
    return true;
}

bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction q) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

// A zero or negative radius becomes a tiny sphere that can still find something, whereas
// SphereCast refuses it. The matches are copied out because the world's list is overwritten by the
// next overlap query.
int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results, int layerMask,
                  QueryTriggerInteraction q) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    const std::vector<Collider*>& found =
        Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, q);
    results.assign(found.begin(), found.end());
    return int(results.size());
}
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask, QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, layerMask, q);
    return out;
}

int OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Collider*>& results, Quat orientation, int layerMask,
               QueryTriggerInteraction q) {
    // Signs are dropped and flat sides get a little thickness: (1, 0, -2) becomes (1, 0.0001, 2).
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    const std::vector<Collider*>& found = Overlap(box, btTransform(ToBt(orientation), ToBt(center)), layerMask, q);
    results.assign(found.begin(), found.end());
    return int(results.size());
}
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask,
                                  QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    OverlapBox(center, halfExtents, out, orientation, layerMask, q);
    return out;
}

// Runs the whole overlap query, filter and sort included, and saves only the copy into a caller's
// list.
bool CheckSphere(Vec3 center, float radius, int layerMask, QueryTriggerInteraction q) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return !Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, q).empty();
}
bool CheckBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask, QueryTriggerInteraction q) {
    // Uses the same size rule as OverlapBox, so both agree on what the box touches.
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    return !Overlap(box, btTransform(ToBt(orientation), ToBt(center)), layerMask, q).empty();
}

}  // namespace engine::Physics
