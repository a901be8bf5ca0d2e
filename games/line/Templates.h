#pragma once
// Line's templates, as the pool names them: the path segment and the four obstacles.
// Obstacles lie along the path's heading: their local x runs forward, local y to the
// left, and their parts carry the tag "Block".
#include <vector>

#include "engine/core/Prefab.h"

namespace games::line {

// "LineSegment": a LineManager with its line drawers.
engine::Prefab LineSegmentTemplate();
// "b_center" (the centre lane), "b_sides" (both side lanes), "b_side" (the centre and
// left lanes; turned half round, the centre and right) and "b_circle" (the middle of a
// loop, in the way of the inner lane).
std::vector<engine::Prefab> ObstacleTemplates();

}  // namespace games::line
