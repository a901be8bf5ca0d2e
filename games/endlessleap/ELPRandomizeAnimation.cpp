#include "games/endlessleap/ELPRandomizeAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace games::endlessleap {

using namespace engine;

void ELPRandomizeAnimation::Start() {
    if (!animation) animation = GetComponent<Animation>();
    if (!animation || !animation->clip) return;
    // Playing first, so the clip's own start later goes on from the time set here.
    animation->Play();
    AnimationState* state = animation->State(animation->clip->name());
    if (!state) return;
    // Random::Range includes its upper end; the pace stays below the clip's own.
    state->speed = std::min(Random::Range(0.5f, 1.f), std::nextafter(1.f, 0.f));
    if (randomStartTime) state->SetTime(Random::Range(0.f, state->length()));
}

}  // namespace games::endlessleap
