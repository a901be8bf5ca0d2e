#pragma once
// Divuvu Vizovo's members of the framework, each named once: the classes the game adds
// code to are declared in its traits, the others are the framework's own under the
// game's names.
#include "framework/Banks.h"
#include "framework/CharacterScroller.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/Share.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"

namespace games::temple {

struct Temple {
    static constexpr const framework::GameConfig& config = framework::kTemple;
    using GameManager = class GameManagerrun;
    using SoundManager = class SoundManagerrun;
};

using ScoreManagerrun = framework::ScoreBank<Temple>;
using CoinManagerrun = framework::CoinBank<Temple>;
using DailyRewardControllerrun = framework::DailyRewardController<Temple>;
using RewardUIControllerrun = framework::RewardUIController<Temple>;
using Characterrun = framework::Character<Temple>;
using CharacterManagerrun = framework::CharacterManager<Temple>;
using CharacterScrollerrun = framework::CharacterScroller<Temple>;
using ShareUIControllerrun = framework::ShareUIController;

class SoundManagerrun final : public framework::SoundManager<Temple> {
public:
    framework::Sound background, button, jump, doubleJump, coin, gameOver, tick, rewarded, unlock;
};

}  // namespace games::temple
