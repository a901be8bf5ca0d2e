#pragma once
// 2D physics settings and queries, acting on the current Runtime's Physics2DSystem.
// Including this header brings in bodies, colliders, their definitions and contact
// reports too.
//
// Queries:
// - see the colliders as their transforms are now (transforms moved since the last
//   step are synchronised first, unless SetAutoSyncTransforms(false));
// - filter by a layer mask (bit n = layer n) and include triggers unless asked not to;
// - casts ignore every collider that contains their origin (the engine contract), so
//   a cast from inside a body finds what lies beyond it;
// - results are ordered by distance, ties and overlaps by collider creation order.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Colliders2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

// One hit of a ray or line cast; false when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;  // null for a collider without a body
    Vec2 point{0};               // world position of the hit
    Vec2 normal{0};              // surface normal there, unit length
    float distance = 0;          // from the origin, units
    float fraction = 0;          // distance / the cast's length (0..1)

    explicit operator bool() const { return collider.Get() != nullptr; }
    // The hit collider's transform (null when there is no hit).
    Transform* transform() const {
        Collider2D* c = collider.Get();
        return c ? &c->transform() : nullptr;
    }
};

namespace Physics2D {

// Every layer but layer 2 ("Ignore Raycast").
inline constexpr int IgnoreRaycastLayer = 1 << 2;
inline constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
inline constexpr int AllLayers = ~0;
// Fixed solver iterations per step.
inline constexpr int velocityIterations = 8;
inline constexpr int positionIterations = 3;

// Units per second squared (default (0, -9.81)).
Vec2 gravity();
void SetGravity(Vec2 gravity);

// Whether colliders on layers a and b meet (touch and report); both ways at once.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

// Whether queries first bring moved transforms into the world (default true).
bool autoSyncTransforms();
void SetAutoSyncTransforms(bool on);
// Brings every moved transform into the world now.
void SyncTransforms();

// The first collider along the ray within distance.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY, int layerMask = DefaultRaycastLayers,
                     bool includeTriggers = true);
// Every collider along the ray, nearest first (one hit each).
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                     int layerMask = DefaultRaycastLayers, bool includeTriggers = true);
// The same between two points.
RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = DefaultRaycastLayers, bool includeTriggers = true);
std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask = DefaultRaycastLayers,
                                      bool includeTriggers = true);

// Colliders that contain a point, or overlap a circle or a box (size, turned by
// angle degrees). The single forms return the earliest created, or null.
Collider2D* OverlapPoint(Vec2 point, int layerMask = DefaultRaycastLayers, bool includeTriggers = true);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = DefaultRaycastLayers,
                                         bool includeTriggers = true);
Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = DefaultRaycastLayers,
                          bool includeTriggers = true);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = DefaultRaycastLayers,
                                          bool includeTriggers = true);
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = DefaultRaycastLayers,
                       bool includeTriggers = true);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask = DefaultRaycastLayers,
                                       bool includeTriggers = true);

// The ...All queries into the caller's list, which is cleared first: a list kept
// between frames allocates nothing once it has grown. Each returns the count.
//   std::vector<Collider2D*> near_;  // a member
//   for (int i = 0, n = Physics2D::OverlapCircleAll(at, 1.5f, near_); i < n; ++i) ...
int RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& results, float distance = INFINITY,
               int layerMask = DefaultRaycastLayers, bool includeTriggers = true);
int LinecastAll(Vec2 start, Vec2 end, std::vector<RaycastHit2D>& results, int layerMask = DefaultRaycastLayers,
                bool includeTriggers = true);
int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results, int layerMask = DefaultRaycastLayers,
                    bool includeTriggers = true);
int OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& results,
                     int layerMask = DefaultRaycastLayers, bool includeTriggers = true);
int OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& results,
                  int layerMask = DefaultRaycastLayers, bool includeTriggers = true);

}  // namespace Physics2D
}  // namespace engine
