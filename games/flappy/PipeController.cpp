#include "games/flappy/PipeController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "games/flappy/GameManagerfly.h"
#include "games/flappy/SoundManagerfly.h"
#include "games/flappy/UIManagerfly.h"

namespace games::flappy {

void PipeController::Start() {
    anim = GetComponent<engine::Animator>();
    boxColl = GetComponent<engine::BoxCollider2D>();
    if (boxColl) boxColl->SetEnabled(false);
}

void PipeController::Update() {
    // Taps on the menu shut the pipes too; only a lost game stops them.
    if (engine::Input::GetMouseButtonDown(0) && GameManagerfly::CurrentState() != GameManagerfly::GameState::Fail)
        if (anim) anim->SetTrigger("Shut");
}

void PipeController::Shut() {
    SoundManagerfly::PlaySfx(pipeSound);
    if (boxColl) boxColl->SetEnabled(true);
    StartRoutine(CRCloseBox());
}

engine::Routine PipeController::CRCloseBox() {
    co_await engine::WaitForSeconds(kShutSeconds);
    if (boxColl) boxColl->SetEnabled(false);
    if (UIManagerfly* ui = UIManagerfly::instance.Get()) ui->Combo(combo);
    combo = 0;
}

void PipeController::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only the box is this object's own collider; it reports only while on.
    if (!boxColl || !boxColl->enabled()) return;
    ++combo;
    // A collider at the root of the scene (debris, a stray body) has no parent to
    // tell: it is counted and nothing else happens.
    if (engine::Transform* parent = other.transform().parent()) parent->sceneObject().SendMessage("Damage");
}

const engine::MethodTable* PipeController::Methods() const {
    static const engine::MethodTable table{{{"Shut", &PipeController::Shut}}};
    return &table;
}

}  // namespace games::flappy
