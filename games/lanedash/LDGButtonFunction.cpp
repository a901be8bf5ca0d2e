#include "games/lanedash/LDGButtonFunction.h"

#include "engine/core/SceneObject.h"
#include "games/lanedash/SoundSource.h"

namespace games::lanedash {

void LDGButtonFunction::OnPointerDown(engine::PointerEventData&) {
    pressed_ = true;
    // At once as well: a tap may press and let go within one frame.
    Send();
}

void LDGButtonFunction::Update() {
    if (pressed_) Send();
}

void LDGButtonFunction::Send() {
    PlayOnTagged(soundSourceTag, soundClick);
    if (functionTarget && !functionName.empty()) functionTarget->SendMessage(functionName, functionParameter);
}

}  // namespace games::lanedash
