#pragma once
// One pooled path segment ("LineSegment"): generates its points over several frames,
// places the obstacles on them, and draws them with its line drawer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"

namespace games::line {

class LineManager final : public engine::Component {
public:
    std::vector<engine::Vec3> Points;
    // Samples of the smoothed curve per raw point (rounded, at least 1).
    float Smoothness = 1;
    // True from the end of generation until the points are drawn.
    bool UpdateLine = false;
    // Set in the scene.
    engine::Ref<engine::LineRenderer> lineRenderer;
    // Set in the scene, optional: a wider line drawn beneath, the path's rim.
    engine::Ref<engine::LineRenderer> edgeRenderer;
    // Direction of the last step, degrees from the x axis.
    float last_Angle = 0;

    // Starts laying the segment from `start`, heading on from `lastAngle` degrees.
    void GenCustomPath(engine::Vec3 start, float lastAngle);
    // True once every point and obstacle is in place: the player may travel it.
    bool Generated() const { return generated_; }

    void Update() override;
    void OnDisable() override;

private:
    engine::Routine CRGenerate(engine::Vec3 start, float lastAngle);
    engine::Routine CRPlaceObstacles();
    void Place(const char* name, engine::Vec3 at, float degrees);

    bool generated_ = false;
};

}  // namespace games::line
