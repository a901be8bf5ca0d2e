#pragma once
// Rad Oder's members of the framework, each named once: the classes Rad Oder adds code
// to are declared in its traits, the others are the framework's own under its names.
#include "framework/Banks.h"
#include "framework/CharacterScroller.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/Share.h"
#include "framework/SoundManager.h"

namespace games::skyjump {

// The traits the framework's templates read: the configuration and Rad Oder's own
// classes (declared here, defined in their headers).
struct SkyJump {
    static constexpr const framework::GameConfig& config = framework::kSkyJump;
    using GameManager = class GameManagersky;
    using SoundManager = class SoundManagersky;
};

using ScoreManagersky = framework::ScoreBank<SkyJump>;
using CoinManagersky = framework::CoinBank<SkyJump>;
using DailyRewardControllersky = framework::DailyRewardController<SkyJump>;
using RewardUIControllersky = framework::RewardUIController<SkyJump>;
using Charactersky = framework::Character<SkyJump>;
using CharacterManagersky = framework::CharacterManager<SkyJump>;
using CharacterScrollersky = framework::CharacterScroller<SkyJump>;
using ShareUIControllersky = framework::ShareUIController;

class SoundManagersky final : public framework::SoundManager<SkyJump> {
public:
    framework::Sound button, coin, jump, gameOver, tick, rewarded;
};

}  // namespace games::skyjump
