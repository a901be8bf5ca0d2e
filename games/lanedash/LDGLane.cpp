/*
 * Places a lane's traffic once in Start and then moves it in Update. Start settles direction and
 * speed first, because the facing of the objects, Update and Velocity depend on them. After Start,
 * moveSpeed.x is no longer the low end of a range but the speed in use. The placed objects are
 * kept in movingObjectsList, which LDGRiver also reads to find its logs.
 */
#include "games/lanedash/LDGLane.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::lanedash {

using namespace engine;

namespace {
constexpr float kArrivedSquared = 1e-10f;
}  // namespace

void LDGLane::Start() {
    if (randomDirection && Random::Value() > 0.5f) moveDirection = -1;
    moveSpeed.x = Random::Range(moveSpeed.x, moveSpeed.y);
    int count = int(Random::Range(movingObjectsNumber.x, movingObjectsNumber.y));
    if (movingObjects.empty() || count <= 0) return;
    Vec3 origin = transform().position();
    float length = Distance(laneStart, laneEnd);
    // The spread after each object's even share; a lane that allows no objects at
    // its minimum spreads over the whole lane.
    float share = movingObjectsNumber.x > 0 ? length / movingObjectsNumber.x : length;
    for (int i = 0; i < count; ++i) {
        const Prefab& kind = movingObjects[size_t(Random::Range(0, int(movingObjects.size())))];
        SceneObject* o = Instantiate(kind, origin + laneStart, IdentityRotation, &transform());
        if (!o) continue;
        Transform& t = o->transform();
        t.LookAt(origin + laneEnd);
        // Even shares along the lane: with length 16 and two objects, they sit at 0 and 8 before
        // the random offset is added.
        t.Translate({0, 0, length * float(i) / float(count)});
        t.Translate({0, 0, Random::Range(minimumObjectGap, share - minimumObjectGap)});
        t.LookAt(origin + (moveDirection == 1 ? laneEnd : laneStart));
        movingObjectsList.push_back(o);
    }
}

void LDGLane::Update() {
    Vec3 origin = transform().position();
    Vec3 to = origin + (moveDirection == 1 ? laneEnd : laneStart);
    Vec3 from = origin + (moveDirection == 1 ? laneStart : laneEnd);
    float step = moveSpeed.x * Time::DeltaTime();
    for (const Ref<SceneObject>& object : movingObjectsList) {
        if (!object) continue;
        Transform& t = object->transform();
        Vec3 d = to - t.position();
        // MoveTowards stops exactly on the end, so arrival is noticed one frame later and the
        // object jumps back then.
        if (glm::dot(d, d) < kArrivedSquared) t.SetPosition(from);
        else t.SetPosition(MoveTowards(t.position(), to, step));
    }
}

float LDGLane::Velocity() const {
    // With the default ends, direction -1 and speed 1.5 this gives -1.5.
    Vec3 way = Normalized(laneEnd - laneStart) * float(moveDirection);
    return way.z * moveSpeed.x;
}

}  // namespace games::lanedash
