#include "games/rim/CircleRim.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "games/rim/GameManagerRim.h"

namespace games::rim {

void CircleRim::Awake() {
    if (!line) line = GetComponent<engine::LineRenderer>();
    gameManager = engine::FindObjectOfType<GameManagerRim>();
}

void CircleRim::DOStart() {
    if (!line) return;
    line->useWorldSpace = false;
    // Two points past a full turn, so the line's ends overlap and the ring shows no seam.
    line->SetPositionCount(segments + 2);
    for (int k = 0; k < segments + 2; ++k) {
        // Angles from +y towards +x.
        float a = (20.0f + k * 360.0f / float(segments)) * engine::Mathf::Deg2Rad;
        line->SetPosition(k, {std::sin(a) * radius, std::cos(a) * radius, 0});
    }
    if (gameManager) line->SetColors(gameManager->circleColor, gameManager->circleColor);
    line->SetWidth(width, width);
}

}  // namespace games::rim
