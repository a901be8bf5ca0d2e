/*
 * Walks the gib list once at start, skipping empty entries, and gives each remaining body one
 * random force and one random torque scaled by explodePower.
 */
#include "games/wreckroad/WRGGibExplode.h"

#include "engine/core/Random.h"

namespace games::wreckroad {

using namespace engine;

void WRGGibExplode::Start() {
    const float p = explodePower;
    for (index = 0; index < int(gibs.size()); ++index) {
        Rigidbody* body = gibs[size_t(index)].Get();
        if (!body) continue;
        body->AddForce({Random::Range(-p, p), Random::Range(2 * p, 3 * p), Random::Range(-p, p)});
        body->AddTorque({Random::Range(-p, p), Random::Range(-p, p), Random::Range(-p, p)});
    }
}

}  // namespace games::wreckroad
