#pragma once
// Internal to engine/physics2d: whether two shapes overlap, with the same answer as
// b2TestOverlap, for the trigger pass. A circle against a circle or a polygon is
// settled by its distance when that lies clearly on one side of the reach (the
// radii); pairs near the reach, and all other shapes, go to b2TestOverlap (a
// general distance search, several times dearer).
class b2Shape;
struct b2Transform;

namespace engine::detail {

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

}  // namespace engine::detail
