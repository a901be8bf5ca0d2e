#include "games/pixelbounce/PB_Spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "games/pixelbounce/PB_GameController.h"

namespace games::pixelbounce {

void PB_Spawner::Start() {
    _currentWave = ValidWave(_startWave);
    // The game speed is never 0 (the controller refuses it), so the pace is finite.
    float speed = std::fabs(PB_GameController::GameSpeed());
    InvokeRepeating("Wave", _waveDelay / speed, _enemyDelay / speed);
}

int PB_Spawner::ValidWave(int index) const {
    if (waves.empty()) return 0;
    return std::clamp(index, 0, int(waves.size()) - 1);
}

void PB_Spawner::Wave() {
    if (PB_GameController::InMode("GameOver")) {
        _currentEnemy = 0;
        _aliveEnemies = 0;
        _randomWave = false;
        _currentWave = ValidWave(_startWave);
        return;
    }
    if (!PB_GameController::InMode("Game") || waves.empty()) return;
    // Finished waves are passed over at once until a slot comes up. Waves without
    // slots could do that forever, so a tick gives up after trying every wave and
    // each of its repeats once.
    int budget = 1;
    for (const auto& w : waves) budget += 1 + std::max(0, w ? w->repeats : 0);
    for (; budget > 0; --budget) {
        _currentWave = ValidWave(_currentWave);
        const PB_SpawnerWave* wave = waves[size_t(_currentWave)].Get();
        if (!wave) {
            _currentWave = (_currentWave + 1) % int(waves.size());
            continue;
        }
        if (_currentEnemy >= int(wave->enemies.size())) {
            NextWave(*wave);
            continue;
        }
        int slot = wave->enemies[size_t(_currentEnemy)];
        if (slot > 0 && slot <= int(enemies.size()))
            engine::Instantiate(enemies[size_t(slot - 1)], transform().position(), transform().rotation());
        ++_currentEnemy;
        ++_aliveEnemies;
        return;
    }
}

void PB_Spawner::NextWave(const PB_SpawnerWave& wave) {
    int count = int(waves.size());
    if (_waveCounter < wave.repeats) {
        ++_waveCounter;
    } else if (_currentWave < count - 1 || _randomWave) {
        if (_randomWave)
            _currentWave = engine::Random::Range(std::clamp(_minRandomWave, 0, count - 1), count);
        else
            ++_currentWave;
    } else {
        if (_repeatToWave < 0)
            _randomWave = true;
        else
            _currentWave = ValidWave(_repeatToWave);
        _waveCounter = 0;
    }
    _currentEnemy = 0;
}

void PB_Spawner::destroyspawner() { engine::Destroy(&sceneObject()); }

const engine::MethodTable* PB_Spawner::Methods() const {
    static const engine::MethodTable table{{
        {"Wave", &PB_Spawner::Wave},
        {"destroyspawner", &PB_Spawner::destroyspawner},
    }};
    return &table;
}

}  // namespace games::pixelbounce
