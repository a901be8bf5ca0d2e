#pragma once
// Internal to engine/physics3d: a convex shape's polyhedral features (faces for contact
// clipping), worked out once per distinct shape. Bullet's own search for them costs
// about a millisecond for a box, and a scene builds dozens of boxes of a few sizes.
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>

namespace engine::p3d {

// Gives the shape its polyhedral features: copied from those of an earlier shape of
// the same kind, vertices and margin met recently, else made (as
// initializePolyhedralFeatures does) and kept for the next one in place of the features
// used longest ago.
void InitializePolyhedralFeatures(btPolyhedralConvexShape& shape);

}  // namespace engine::p3d
