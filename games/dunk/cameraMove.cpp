/*
 * Eases its own transform toward a target height in fixed steps, choosing the target by where the
 * ball appears on screen. Between 0.5 and 0.88 of the screen's height it stays still.
 */
#include "games/dunk/cameraMove.h"

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace games::dunk {

void cameraMove::Start() {
    ball = engine::SceneObject::Find("ball");
    if (ball) pos = {0, ball->transform().position().y, -10};
}

void cameraMove::FixedUpdate() {
    if (!ball || !came) return;
    yPosiyion = ball->transform().position().y;
    float sy = came->WorldToScreenPoint(ball->transform().position()).y;
    float height = float(engine::Screen::height());
    engine::Transform& t = transform();
    if (sy > kHighOnScreen * height) {
        pos.y = yPosiyion + direction;
        t.SetPosition(engine::Lerp(t.position(), pos, kRiseStep));
    } else if (sy < kLowOnScreen * height) {
        // With the default smoothTime of 0.3, each step closes 30% of the gap, against 5% when
        // rising.
        pos.y = yPosiyion - 2;
        t.SetPosition(engine::Lerp(t.position(), pos, engine::Mathf::Clamp01(smoothTime)));
    }
}

}  // namespace games::dunk
