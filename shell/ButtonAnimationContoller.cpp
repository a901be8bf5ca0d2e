/*
 * Turns presses and releases into animator triggers. The pointer handlers and the method table
 * lead to the same two methods, so both routes fire the same triggers; without an animator on the
 * object they do nothing.
 */
#include "shell/ButtonAnimationContoller.h"

#include "engine/anim/Animator.h"

namespace shell {

void ButtonAnimationContoller::OnEnable() { buttonAnimator = GetComponent<engine::Animator>(); }

void ButtonAnimationContoller::OnButtonPressed() {
    if (buttonAnimator) buttonAnimator->SetTrigger("Pressed");
}

void ButtonAnimationContoller::OnButtonRelease() {
    if (buttonAnimator) buttonAnimator->SetTrigger("Release");
}

const engine::MethodTable* ButtonAnimationContoller::Methods() const {
    static const engine::MethodTable table{{
        {"OnButtonPressed", &ButtonAnimationContoller::OnButtonPressed},
        {"OnButtonRelease", &ButtonAnimationContoller::OnButtonRelease},
    }};
    return &table;
}

}  // namespace shell
