/*
 * Builds the course of moving rows and keeps it in step with the player's hops. OnPrepare empties
 * the free lists and starts the routine that lays the first rows; after that Update watches the
 * player's isTouched and count, adding a row ahead and passing an old one to Retire. MoveRowBack
 * feeds freeSpawners, which CreateSpawner draws from, while planes and gold pieces add themselves
 * to their lists and leave through the static Take methods. A death event ends the game.
 */
#include "games/skyjump/GameManagersky.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/skyjump/GoldControllersky.h"
#include "games/skyjump/PlaneControllersky.h"
#include "games/skyjump/SpawnerControllersky.h"
#include "games/skyjump/UIManagersky.h"

namespace games::skyjump {

using namespace engine;
using framework::GameState;

namespace {
const Vec3 kLeft{-1, 0, 0}, kRight{1, 0, 0};
}

void GameManagersky::OnEnable() {
    diedToken_ = PlayerControllersky::PlayerDied.Add(
        this, [this](PlayerControllersky::DeathType type) { PlayerController_PlayerDied(type); });
}

void GameManagersky::OnDisable() { PlayerControllersky::PlayerDied.RemoveAndClear(diedToken_); }

void GameManagersky::OnPrepare() {
    if (auto* bank = ScoreManagersky::Instance.Get()) bank->Reset();
    // Without reuse nothing is ever kept, in this and every later load.
    if (!reuseObjects) maxFreeSpawners = maxFreePlanes = 0;
    // The lists are static, so entries from an earlier load may still be in them and must go
    // before the first row is made.
    freeSpawners.clear();
    freePlanes.clear();
    freeGold.clear();
    freeSpawners.reserve(size_t(maxFreeSpawners));
    freePlanes.reserve(size_t(maxFreePlanes));
    freeGold.reserve(size_t(maxFreePlanes));
    StartRoutine(CRPrepare(initialRows));
}

void GameManagersky::OnGameEnding() {
    if (auto* sharer = framework::ScreenshotSharer::Instance.Get()) sharer->OnPlayerDied();
}

void GameManagersky::OnGameOverSound() {
    if (auto* sound = SoundManagersky::Instance.Get()) sound->PlaySound(sound->gameOver);
}

// Makes one row per frame to spread the cost of cloning. With 3 rows a side and hops of 3, left
// rows land at z 3, 9, 15 and right ones at 6, 12, 18, which leaves 21 and 24 for the next.
Routine GameManagersky::CRPrepare(int rows) {
    if (auto* ui = uiManager.Get()) ui->ShowLoadingUI();
    float y = firstPlane ? firstPlane->transform().position().y : 0;
    // The sides alternate every jumpDistance: left rows at 1, 3, 5 hops, right at 2, 4, 6.
    randomLeftPosition = {leftSpawnerX, y, jumpDistance};
    for (int i = 0; i < rows; ++i) {
        CreateSpawner(kLeft);
        co_await NextFrame();
    }
    randomRightPosition = {rightSpawnerX, y, 2 * jumpDistance};
    for (int i = 0; i < rows; ++i) {
        CreateSpawner(kRight);
        co_await NextFrame();
    }
    co_await WaitForSeconds(1);
    if (auto* ui = uiManager.Get()) ui->HideLoadingUI();
}

// Only the sign of direction.x counts. A failed clone returns before the position advances, so the
// next row on that side fills the same slot.
void GameManagersky::CreateSpawner(Vec3 direction) {
    SpawnerControllersky* row = nullptr;
    while (!row && !freeSpawners.empty()) {
        row = freeSpawners.back().Get();
        freeSpawners.pop_back();
    }
    bool reused = row != nullptr;
    if (!reused) {
        SceneObject* made = Instantiate(spawner, Vec3(0), IdentityRotation);
        row = made ? made->GetComponent<SpawnerControllersky>() : nullptr;
        if (!row) return;
    }
    row->gameManager = this;
    bool left = direction.x < 0;
    Vec3& at = left ? randomLeftPosition : randomRightPosition;
    row->transform().SetPosition(at);
    row->planeMoveDirection = left ? kLeft : kRight;
    (left ? leftSpawnerList : rightSpawnerList).push_back(row);
    at.z += 2 * jumpDistance;
    if (reused) row->GetStarted();
}

// isTouched stays true from the hop until the landing dip ends, so check lets one row through per
// hop. Hop 1 adds a left row, hop 2 a right one; hop 3 adds a left row and retires left entry 0,
// hop 4 does the same on the right.
void GameManagersky::Update() {
    auto* player = playerController.Get();
    if (!player || gameState() == GameState::GameOver) return;
    if (!player->isTouched) {
        check = false;
        return;
    }
    if (check) return;
    check = true;
    bool odd = player->count % 2 == 1;
    CreateSpawner(odd ? kLeft : kRight);
    // From the third hop on, the row two hops behind on this side goes.
    if (player->count < 3) return;
    auto& list = odd ? leftSpawnerList : rightSpawnerList;
    int& oldest = odd ? leftCount : rightCount;
    if (size_t(oldest) < list.size())
        if (SpawnerControllersky* row = list[size_t(oldest)].Get()) Retire(*row);
    // Entries are not erased, so the index moves on even past a destroyed row; a reused row is
    // appended as a new entry.
    ++oldest;
}

// Stopped planes no longer fly sideways, but as children they ride back with the row, and their
// own Update retires them at disappearZ + 2.
void GameManagersky::Retire(SpawnerControllersky& row) {
    row.stopRandom = true;
    for (auto* plane : row.sceneObject().GetComponentsInChildren<PlaneControllersky>(true)) plane->stopMoving = true;
    StartRoutine(MoveRowBack(&row));
}

Routine GameManagersky::MoveRowBack(Ref<SpawnerControllersky> row) {
    while (row && row->transform().position().z > float(disappearZ)) {
        row->transform().Translate(Vec3(0, 0, -20 * Time::DeltaTime()), Space::World);
        co_await NextFrame();
    }
    if (!row) co_return;
    // Its planes retired themselves on the way; they stay free wherever they are.
    const std::vector<Transform*>& children = row->transform().children();
    while (!children.empty()) children.front()->SetParent(nullptr, true);
    // Listing a row twice would let two CreateSpawner calls move the same object.
    bool held = std::find(freeSpawners.begin(), freeSpawners.end(), row) != freeSpawners.end();
    if (!held && int(freeSpawners.size()) < maxFreeSpawners) freeSpawners.push_back(row);
    else if (!held) Destroy(&row->sceneObject());
}

PlaneControllersky* GameManagersky::TakeFreePlane() {
    // Destroyed planes leave the list first: only live ones are ever handed out.
    std::erase_if(freePlanes, [](const Ref<PlaneControllersky>& p) { return !p; });
    if (freePlanes.empty()) return nullptr;
    size_t pick = size_t(Random::Range(0, int(freePlanes.size())));
    PlaneControllersky* plane = freePlanes[pick].Get();
    freePlanes.erase(freePlanes.begin() + long(pick));
    return plane;
}

GoldControllersky* GameManagersky::TakeFreeGold() {
    std::erase_if(freeGold, [](const Ref<GoldControllersky>& g) { return !g; });
    if (freeGold.empty()) return nullptr;
    GoldControllersky* gold = freeGold.back().Get();
    freeGold.pop_back();
    return gold;
}

// playerHasFallen is set before the routine starts because CRGameOver reads it to decide on the
// freeze.
void GameManagersky::PlayerController_PlayerDied(PlayerControllersky::DeathType deathType) {
    if (gameState() == GameState::GameOver) return;
    if (deathType == PlayerControllersky::DeathType::Fall) playerHasFallen = true;
    StartRoutine(CRGameOver());
}

Routine GameManagersky::CRGameOver() {
    GameOver();
    if (!playerHasFallen) co_return;
    // The planes hold still while the player drops.
    freezeAllMovement = true;
    co_await WaitForSeconds(2);
    freezeAllMovement = false;
}

}  // namespace games::skyjump
