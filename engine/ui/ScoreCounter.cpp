/*
 * Setting a changed value starts a timer, and LateUpdate turns the time left into the text's
 * scale.
 */
#include "engine/ui/ScoreCounter.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void ScoreCounter::SetValue(int v) {
    if (Text* t = text.Get()) t->SetText(v);
    // Compared before value_ is replaced; a change during a pop restarts it.
    if (v != value_) popLeft_ = popDuration;
    value_ = v;
}

void ScoreCounter::LateUpdate() {
    Text* t = text.Get();
    if (!t || popLeft_ <= 0) return;
    popLeft_ = std::max(0.0f, popLeft_ - Time::UnscaledDeltaTime());
    float k = popDuration > 0 ? popLeft_ / popDuration : 0;
    // The square makes it settle gently: with popScale 0.2, half the time left gives 1.05. At zero
    // the scale is exactly 1.
    float s = 1 + popScale * k * k;
    t->transform().SetLocalScale({s, s, 1});
}

}  // namespace engine
