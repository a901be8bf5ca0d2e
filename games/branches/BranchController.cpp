/*
 * Grows a branch along its local z when it is first seen, and animates coins. Start picks the
 * added length and stores both scales; OnBecameVisible then starts CRGrow, which moves the parent
 * object from one to the other. Coins spin in Update and bounce in a routine until stop is set.
 */
#include "games/branches/BranchController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/branches/GameManagerbran.h"

namespace games::branches {

using namespace engine;

void BranchController::Start() {
    int maxScale = 3;
    if (auto* manager = SceneObject::FindWithTag("TrunkManager"))
        if (auto* m = manager->GetComponent<GameManagerbran>()) maxScale = m->maxBranchScale;
    lengthToScale = float(Random::Range(1, maxScale));
    Transform* branch = transform().parent();
    if (!branch) return;
    startScale = branch->localScale();
    endScale = startScale + Vec3(0, 0, lengthToScale);
}

void BranchController::OnBecameVisible() {
    if (disableCheck) return;
    // Set before the routine starts, so a branch that leaves the view and returns does not grow
    // again.
    disableCheck = true;
    StartRoutine(CRGrow());
}

Routine BranchController::CRGrow() {
    co_await WaitForSeconds(timeToWaitToScaleAfterBranchVisible);
    // Start may not have run yet for a branch seen in its first frame.
    Transform* branch = transform().parent();
    if (!branch) co_return;
    float elapsed = 0;
    // timeScale is the growth time in seconds: from z 1 to 3 over 0.5, z is 2 at 0.25. The last
    // step can pass the end, so endScale is set exactly afterwards.
    while (elapsed < timeScale) {
        elapsed += Time::DeltaTime();
        branch->SetLocalScale(Lerp(startScale, endScale, elapsed / timeScale));
        co_await NextFrame();
    }
    branch->SetLocalScale(endScale);
}

void CoinControllerbran::Start() {
    if (bounce) StartRoutine(CRBounce());
}

void CoinControllerbran::Update() {
    if (rotate) transform().Rotate(Vec3(0, 1, 0), 2, Space::Self);
}

Routine CoinControllerbran::CRBounce() {
    float y = transform().localPosition().y;
    while (!stop) {
        for (int leg = 0; leg < 2 && !stop; ++leg) {
            float from = leg == 0 ? y : y + 0.5f, to = leg == 0 ? y + 0.5f : y;
            float elapsed = 0;
            while (elapsed < 0.5f && !stop) {
                elapsed += Time::DeltaTime();
                // Read again each frame so that only y is overwritten and other movement in x and
                // z is kept.
                Vec3 p = transform().localPosition();
                p.y = Mathf::Lerp(from, to, elapsed / 0.5f);
                transform().SetLocalPosition(p);
                co_await NextFrame();
            }
        }
    }
}

}  // namespace games::branches
