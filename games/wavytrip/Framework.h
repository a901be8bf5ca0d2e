#pragma once
// Duve Rezo's members of the framework, each named once: the classes the game adds
// code to are declared in its traits, the others are the framework's own under Duve
// Rezo's names.
#include "framework/Banks.h"
#include "framework/CharacterScroller.h"
#include "framework/Characters.h"
#include "framework/GameConfig.h"
#include "framework/SoundManager.h"

namespace games::wavytrip {

// The traits the framework's templates read: the configuration and the game's own
// classes (declared here, defined in their headers).
struct WavyTrip {
    static constexpr const framework::GameConfig& config = framework::kWavyTrip;
    using GameManager = class GameManagerWavy;
    using SoundManager = class SoundManagerWavy;
};

using ScoreManagerWavy = framework::ScoreBank<WavyTrip>;
using CoinManagerWavy = framework::CoinBank<WavyTrip>;
using CharacterWavy = framework::Character<WavyTrip>;
using CharacterManagerWavy = framework::CharacterManager<WavyTrip>;
using CharacterScrollerWavy = framework::CharacterScroller<WavyTrip>;

class SoundManagerWavy final : public framework::SoundManager<WavyTrip> {
public:
    framework::Sound button, score, bigScore, coin, gameOver, background, tick, rewarded;
};

}  // namespace games::wavytrip
