#pragma once
// Scene queries and world settings of 3D physics. Queries see the scene as it is at
// the call (moved transforms included). Layer masks select SceneObject::layer values:
// bit N for layer N; -1 means every layer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/PhysicsTypes.h"

namespace engine {

namespace Physics {

inline constexpr int AllLayers = -1;
inline constexpr int DefaultRaycastLayers = -1;
inline constexpr float Infinity = INFINITY;

// World gravity, units/s^2; (0, -9.81, 0) unless changed.
Vec3 gravity();
void SetGravity(Vec3 g);

// Whether queries hit triggers when they pass QueryTriggerInteraction::UseGlobal
// (true unless changed, so a trigger stops a ray as a solid does).
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// Layers whose pair is ignored neither touch nor report to each other.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

// The nearest collider along the ray within maxDistance (units). Colliders that
// contain the origin are skipped. direction need not be unit length.
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
             int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// Every collider along the ray (one hit each), nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// The same into the caller's list, which is cleared first: a list kept between frames
// allocates nothing once it has grown. Returns the number of hits.
//   std::vector<RaycastHit> hits_;  // a member
//   for (int i = 0, n = Physics::RaycastAll(origin, down, hits_, 2); i < n; ++i) ...
int RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& results, float maxDistance = Infinity,
               int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// The segment from start to end.
bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

// A sphere of radius swept along the direction; colliders it overlaps at the start
// are skipped. hit.distance is how far the sphere's centre travelled.
bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

// Every collider touching or inside the shape, each once, in a stable order.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = AllLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = IdentityRotation,
                                  int layerMask = AllLayers,
                                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// The same into the caller's list (cleared first, as RaycastAll's); returns the count.
int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results, int layerMask = AllLayers,
                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
int OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Collider*>& results, Quat orientation = IdentityRotation,
               int layerMask = AllLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(Vec3 center, float radius, int layerMask = AllLayers,
                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool CheckBox(Vec3 center, Vec3 halfExtents, Quat orientation = IdentityRotation, int layerMask = AllLayers,
              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics

}  // namespace engine
