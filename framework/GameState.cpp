/*
 * Gives each game state a printable name as a string literal, so the caller frees nothing; a
 * number outside the enum yields "?".
 */
#include "framework/GameState.h"

namespace framework {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::Prepare: return "Prepare";
        case GameState::Playing: return "Playing";
        case GameState::Paused: return "Paused";
        case GameState::PreGameOver: return "PreGameOver";
        case GameState::GameOver: return "GameOver";
    }
    return "?";
}

}  // namespace framework
