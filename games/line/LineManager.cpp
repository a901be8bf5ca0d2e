#include "games/line/LineManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "games/line/GameManager.h"
#include "games/line/ObjectPool.h"
#include "games/line/Path.h"

namespace games::line {

using namespace engine;

namespace {
// Obstacles start this far into a segment, and the next one comes at least this far on.
constexpr int kFirstObstacle = 20;
constexpr int kObstacleGap = 20;
constexpr int kLoopGap = 90;
}  // namespace

void LineManager::GenCustomPath(Vec3 start, float lastAngle) {
    generated_ = false;
    UpdateLine = false;
    // A reused segment must not show the path it had last time while it is laid anew.
    for (LineRenderer* line : {lineRenderer.Get(), edgeRenderer.Get()})
        if (line) line->SetPositionCount(0);
    StartRoutine(CRGenerate(start, lastAngle));
}

Routine LineManager::CRGenerate(Vec3 start, float lastAngle) {
    Points.assign(size_t(kSegmentPoints), start);
    HeadingWalk walk(lastAngle);
    // The first segments are laid at once, so the game opens on a path; later ones
    // spread their points over frames.
    bool spread = GameManager::DrawnLines() > 2;
    for (size_t j = 1; j < Points.size(); ++j) {
        Points[j] = Points[j - 1] + Heading(walk.NextAngle());
        if (spread) co_await NextFrame();
    }
    Points = SmoothPath(Points, Smoothness);
    co_await CRPlaceObstacles();
    size_t n = Points.size();
    last_Angle = DirectionOf(Points[n - 2], Points[n - 1]);
    UpdateLine = true;
    generated_ = true;
}

Routine LineManager::CRPlaceObstacles() {
    for (size_t i = kFirstObstacle; i < Points.size(); ++i) {
        if (Random::Range(0.1f, 1.0f) > 0.5f) {
            Vec3 from = Points[i - 1], to = Points[i];
            Vec3 m = (from + to) * 0.5f;
            float b = Angle(Vectors::Right, to - from);
            switch (Random::Range(1, 5)) {
                case 1:
                    Place("b_center", m, b);
                    i += kObstacleGap;
                    break;
                case 2:
                    Place("b_sides", m, b);
                    i += kObstacleGap;
                    break;
                case 3:
                    Place("b_side", m, Random::Range(0, 2) == 0 ? b : b + 180);
                    i += kObstacleGap;
                    break;
                default: {
                    int side = Random::Range(0, 2) == 0 ? 1 : -1;
                    std::vector<Vec3> loop = LoopPoints(m, b, side);
                    Points.insert(Points.begin() + std::ptrdiff_t(i), loop.begin(), loop.end());
                    if (Random::Value() > 0.6f) Place("b_circle", LoopCentre(m, b, side), b);
                    i += kLoopGap;
                    break;
                }
            }
        }
        co_await NextFrame();
    }
}

void LineManager::Place(const char* name, Vec3 at, float degrees) {
    ObjectPool* pool = ObjectPool::Instance.Get();
    SceneObject* obstacle = pool ? pool->GetObjectForType(name, false) : nullptr;
    if (!obstacle) return;
    obstacle->transform().SetParent(&transform());
    obstacle->transform().SetPositionAndRotation(at, Euler(0, 0, degrees));
}

void LineManager::Update() {
    if (!UpdateLine) return;
    for (LineRenderer* line : {lineRenderer.Get(), edgeRenderer.Get()})
        if (line) line->SetPositions(Points);
    UpdateLine = false;
    GameManager::CountLine();
}

void LineManager::OnDisable() {
    // Parked in the pool: whatever was being laid is abandoned.
    generated_ = false;
    UpdateLine = false;
}

}  // namespace games::line
