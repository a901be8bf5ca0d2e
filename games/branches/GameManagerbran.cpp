/*
 * Builds the trunk piece by piece ahead of the runner and clears it behind. OnPrepare lays the
 * bare start column and starts two endless routines: one appends pieces at the shared position,
 * the other walks listTrunk with its own index and hands passed pieces to MoveOneTrunk. Both read
 * the runner's flags on each pass, so nothing is added or released before the run starts. The
 * runner's PlayerDie event ends the game, after which the second routine clears the rest of the
 * column.
 */
#include "games/branches/GameManagerbran.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/branches/Framework.h"
#include "games/branches/PlayerControllerbran.h"

namespace games::branches {

using namespace engine;
using framework::GameState;

void GameManagerbran::OnEnable() {
    // PlayerDie is static and the handler captures this, so OnDisable has to drop the subscription
    // before the manager goes away.
    dieToken_ = PlayerControllerbran::PlayerDie.Add(this, [this] { PlayerController_PlayerDie(); });
}

void GameManagerbran::OnDisable() { PlayerControllerbran::PlayerDie.RemoveAndClear(dieToken_); }

void GameManagerbran::OnGameEnding() {
    if (auto* sharer = framework::ScreenshotSharer::Instance.Get()) sharer->OnPlayerDied();
}

void GameManagerbran::OnPrepare() {
    // The start column: 16 bare pieces from firstTrunk on.
    if (firstTrunk) {
        listTrunk.push_back(firstTrunk);
        currentTrunk = firstTrunk;
        // position holds the next free slot, one unit past the newest piece. With the first piece
        // at x = -2 the loop fills -1 to 13 and leaves 14 for the first piece of the run.
        position = firstTrunk->transform().position() + Vec3(1, 0, 0);
        for (int i = 0; i < 15; ++i) PlacePiece();
    }
    StartRoutine(MoveAllTrunk());
    StartRoutine(RandomTrunkAndBranch());
}

void GameManagerbran::OnGameOverSound() {
    if (auto* sound = SoundManagerbran::Instance.Get()) sound->PlaySound(sound->gameOver);
}

int GameManagerbran::LiveTrunkCount() const {
    SceneObject::FindObjectsWithTag("Trunk", foundTrunks_);
    return int(foundTrunks_.size());
}

SceneObject* GameManagerbran::PlacePiece() {
    SceneObject* piece = Instantiate(trunkTemplate, position, IdentityRotation);
    if (!piece) return nullptr;
    piece->transform().SetParent(&transform(), true);
    listTrunk.push_back(piece);
    currentTrunk = piece;
    position = piece->transform().position() + Vec3(1, 0, 0);
    return piece;
}

Routine GameManagerbran::RandomTrunkAndBranch() {
    for (;;) {
        auto* player = playerController.Get();
        // Pieces and their branches are placed along the world axes, so growth waits until a turn
        // has ended and the column stands square again.
        bool runnerReady = player && player->isPlayerRunning && !player->isRotatingTrunk && !player->touchDisable;
        if (gameState() != GameState::GameOver && runnerReady && LiveTrunkCount() < maxNumberOfTrunk) {
            ++count;
            if (SceneObject* piece = PlacePiece(); piece && count % 2 == 0) Decorate(*piece);
        }
        co_await NextFrame();
    }
}

// Draws a kind from 0 to 3, then tests it against that kind's own frequency, so each frequency
// applies to a quarter of the pieces. With the scene's values (0.25 + 0.45 + 0.7 + 0.6) / 4 = 0.5,
// about half of the decorated pieces stay bare. At most three of the four sides get a branch,
// which leaves a way through.
void GameManagerbran::Decorate(SceneObject& piece) {
    Vec3 p = piece.transform().position();
    // The four sides and a branch's turn about X on each: A front, B back, C top, D bottom.
    const Vec3 spots[4] = {p + Vec3(0, 0, 0.5f), p + Vec3(0, 0, -0.5f), p + Vec3(0, 0.5f, 0), p + Vec3(0, -0.5f, 0)};
    const float angles[4] = {0, 180, 270, 90};
    const Vec3 outward[4] = {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
    // Three distinct sides, in the order drawn; a fixed array, as a piece is placed every few frames.
    std::array<int, 3> sides{};
    size_t chosenCount = 0;
    while (chosenCount < 3) {
        int s = Random::Range(0, 4);
        // Only the first chosenCount entries are searched; the zeros behind them would otherwise
        // pass for side 0 already drawn.
        if (std::find(sides.begin(), sides.begin() + long(chosenCount), s) == sides.begin() + long(chosenCount))
            sides[chosenCount++] = s;
    }
    std::span<int> chosen(sides);
    auto placeBranch = [&](int s) {
        SceneObject* branch = Instantiate(branchTemplate, spots[s], Euler(angles[s], 0, 0));
        if (!branch) return;
        branch->transform().SetParent(&piece.transform(), true);
        currentBranch = branch;
    };
    int kind = Random::Range(0, 4);
    float r = Random::Value();
    if (kind == 2 && r <= oneBranchFrequency) {
        placeBranch(chosen[size_t(Random::Range(0, 3))]);
    } else if (kind == 1 && r <= twoBranchFrequency) {
        // With sides 0, 2, 3 and pick 0, the copy gives 2, 3, 3 and the span shrinks to 2, 3, so
        // the second branch cannot land on the first one's side.
        for (int i = 0; i < 2; ++i) {
            size_t pick = size_t(Random::Range(0, int(chosen.size())));
            placeBranch(chosen[pick]);
            // Drops the placed side, keeping the others' order.
            std::copy(chosen.begin() + long(pick) + 1, chosen.end(), chosen.begin() + long(pick));
            chosen = chosen.first(chosen.size() - 1);
        }
    } else if (kind == 0 && r <= threeBranchFrequency) {
        for (int s : chosen) placeBranch(s);
    } else if (kind == 3) {
        int s = chosen[size_t(Random::Range(0, 3))];
        if (r <= coinFrequency) Instantiate(coin, spots[s] + outward[s], IdentityRotation, &piece.transform());
    }
}

Routine GameManagerbran::MoveAllTrunk() {
    size_t i = 0;
    for (;;) {
        auto* player = playerController.Get();
        if (!player || !player->isPlayerRunning) {
            co_await NextFrame();
            continue;
        }
        // After a crash this is reached only once CRDie sets isPlayerRunning again; after a fall
        // off the screen the flag is still set and clearing starts at once.
        if (gameState() == GameState::GameOver) {
            waitTimeMoveAndDestroyTrunk = minWaitTime;
            if (i < listTrunk.size()) StartRoutine(MoveOneTrunk(listTrunk[i]));
            if (i + 1 >= listTrunk.size()) {
                stopMoveTrunk = true;
                co_await NextFrame();
                continue;
            }
            ++i;
        } else if (i < listTrunk.size() && parentPlayer) {
            // A piece that stays listed after it was destroyed is skipped by its slide.
            SceneObject* piece = listTrunk[i].Get();
            // The far-off X makes the distance test succeed, so the index moves past a destroyed
            // piece instead of waiting on it.
            float pieceX = piece ? piece->transform().position().x : -1e9f;
            if (parentPlayer->transform().position().x - pieceX > 1) {
                StartRoutine(MoveOneTrunk(listTrunk[i]));
                ++i;
            }
        }
        co_await WaitForSeconds(waitTimeMoveAndDestroyTrunk);
    }
}

// trunkExistTime is read again each frame, so a shorter time also applies to slides already under
// way. At 20 units per second and 0.1 seconds a piece slides about 2 units; after game over the
// time is 0 and it goes on the first pass.
Routine GameManagerbran::MoveOneTrunk(Ref<SceneObject> piece) {
    float start = Time::GameTime();
    if (gameState() == GameState::GameOver) trunkExistTime = 0;
    while (piece) {
        if (trunkExistTime <= Time::GameTime() - start || stopMoveTrunk) {
            Destroy(piece.Get());
            co_return;
        }
        piece->transform().Translate(Vec3(-trunkMovingSpeed * Time::DeltaTime(), 0, 0), Space::World);
        co_await NextFrame();
    }
}

}  // namespace games::branches
