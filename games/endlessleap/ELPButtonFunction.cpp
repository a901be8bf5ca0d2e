/*
 * Finds its target by tag at start if none was assigned, then passes presses and releases on; an
 * empty function name or missing target sends nothing.
 */
#include "games/endlessleap/ELPButtonFunction.h"

#include "engine/core/SceneObject.h"

namespace games::endlessleap {

using namespace engine;

void ELPButtonFunction::Start() {
    if (!target) target = SceneObject::FindWithTag(targetTag);
}

void ELPButtonFunction::ExecuteMouseDown() {
    if (!mouseDownFunction.empty() && target) target->SendMessage(mouseDownFunction);
}

void ELPButtonFunction::ExecuteMouseUp() {
    if (!mouseUpFunction.empty() && target) target->SendMessage(mouseUpFunction);
}

}  // namespace games::endlessleap
