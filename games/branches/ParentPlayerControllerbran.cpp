/*
 * Moves the runner's parent while the runner is free to run, and raises the difficulty as the
 * score grows. The runner's flags and the manager's state gate the movement. Each speed step also
 * changes the manager's piece limit and slide time.
 */
#include "games/branches/ParentPlayerControllerbran.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"
#include "games/branches/PlayerControllerbran.h"

namespace games::branches {

using namespace engine;
using framework::GameState;

void ParentPlayerControllerbran::Update() {
    auto* manager = gameManager.Get();
    auto* player = playerController.Get();
    if (!manager || !player) return;
    bool over = manager->gameState() == GameState::GameOver;
    if (player->isPlayerRunning && !player->isBlockedByBranch && !player->isRotatingTrunk && !player->touchDisable &&
        !over)
        transform().Translate(movingDirection * parentPlayerMovingSpeed * Time::DeltaTime(), Space::World);
    // A speed step at every multiple of updateValueScore, up to the cap.
    auto* bank = ScoreManagerbran::Instance.Get();
    int score = bank ? bank->Score : 0;
    // One score lasts for many frames, so check lets only the first of them step. A point takes
    // about a second, so re-arming after two seconds cannot step twice on one score during play.
    if (score != 0 && score % updateValueScore == 0 && check && !over) {
        check = false;
        // At 30 points the speed goes from 8 to 8.5, and the piece limit from 60 to 80. The
        // twelfth step reaches 14, and then all three values stay put.
        if (parentPlayerMovingSpeed <= maxPlayerMovingSpeed - movingSpeedAddedValue) {
            parentPlayerMovingSpeed += movingSpeedAddedValue;
            manager->maxNumberOfTrunk += 20;
            manager->trunkExistTime = std::max(0.05f, manager->trunkExistTime - 0.05f);
        }
        Invoke("ArmCheck", 2);
    }
}

const MethodTable* ParentPlayerControllerbran::Methods() const {
    static const MethodTable table{{{"ArmCheck", &ParentPlayerControllerbran::ArmCheck}}};
    return &table;
}

}  // namespace games::branches
