#pragma once
// The state of a framework game, stored as a 32-bit signed integer.
#include <cstdint>

namespace framework {

enum class GameState : int32_t {
    Prepare = 0,      // the scene has started; the start panel waits for the player
    Playing = 1,      // the game runs
    Paused = 2,       // declared; no game enters it
    PreGameOver = 3,  // declared; no game enters it
    GameOver = 4,     // the game has ended; the game-over panel follows
};

const char* ToString(GameState state);

}  // namespace framework
