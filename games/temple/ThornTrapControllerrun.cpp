/*
 * Slides the trap's whole object, block and collider included, 0.6 units up from where it stands,
 * one step per frame for about 0.1 s.
 */
#include "games/temple/ThornTrapControllerrun.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::temple {

using namespace engine;

Routine ThornTrapControllerrun::Up() {
    Vec3 from = transform().position(), to = from + Vec3(0, 0.6f, 0);
    float t = 0;
    while (t < 0.1f) {
        t += Time::DeltaTime();
        transform().SetPosition(Lerp(from, to, t / 0.1f));
        co_await NextFrame();
    }
}

}  // namespace games::temple
