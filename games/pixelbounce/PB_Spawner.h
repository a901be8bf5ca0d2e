#pragma once
// Plays the scripted waves during a game: one slot per tick, at the game's pace.
// After the last wave it either goes back to `_repeatToWave` or, when that is
// negative, picks waves at random from `_minRandomWave` on. A lost game rewinds it
// to `_startWave`. Kept across scene loads as a single instance.
#include <vector>

#include "engine/core/Prefab.h"
#include "games/pixelbounce/PB_SpawnerWave.h"
#include "games/pixelbounce/SingleInstance.h"

namespace games::pixelbounce {

class PB_Spawner final : public SingleInstance<PB_Spawner> {
public:
    // Set in the scene.
    std::vector<engine::Ref<PB_SpawnerWave>> waves;
    std::vector<engine::Prefab> enemies;
    // Seconds before the first tick and between ticks, at game speed 1.
    float _waveDelay = 0.5f;
    float _enemyDelay = 0.5f;
    int _startWave = 0;
    int _repeatToWave = 0;
    bool _randomWave = false;
    int _minRandomWave = 0;
    // Cursors: the wave, its next slot, how many times it has played again, and the
    // slots spawned since the last lost game.
    int _currentWave = 0;
    int _currentEnemy = 0;
    int _waveCounter = 0;
    int _aliveEnemies = 0;

    void Awake() override { ClaimInstance(true); }
    void Start() override;

    // One tick: spawns the next slot while a game is on; rewinds after a lost game.
    void Wave();
    void destroyspawner();

    const engine::MethodTable* Methods() const override;

private:
    // Moves the cursors past a finished wave (to its repeat or the next wave).
    void NextWave(const PB_SpawnerWave& wave);
    int ValidWave(int index) const;
};

}  // namespace games::pixelbounce
