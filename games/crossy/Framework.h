#pragma once
// Dorude's members of the framework, each named once: the classes Dorude adds code to
// are declared in its traits, the others are the framework's own under Dorude's names.
#include "framework/Banks.h"
#include "framework/CharacterScroller.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/Share.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "framework/Utilities.h"

namespace games::crossy {

// The traits the framework's templates read: the configuration and Dorude's own
// classes (declared here, defined in their headers).
struct Crossy {
    static constexpr const framework::GameConfig& config = framework::kCrossy;
    using GameManager = class GameManagercrosy;
    using SoundManager = class SoundManagercrosy;
};

using ScoreManagercrosy = framework::ScoreBank<Crossy>;
using CoinManagercrosy = framework::CoinBank<Crossy>;
using DailyRewardControllercrosy = framework::DailyRewardController<Crossy>;
using RewardUIControllercrosy = framework::RewardUIController<Crossy>;
using Charactercrosy = framework::Character<Crossy>;
using CharacterManagercrosy = framework::CharacterManager<Crossy>;
using CharacterScrollercrosy = framework::CharacterScroller<Crossy>;
using Utilitiescrosy = framework::Utilities<Crossy>;
using ShareUIControllercrosy = framework::ShareUIController;

class SoundManagercrosy final : public framework::SoundManager<Crossy> {
public:
    framework::Sound background, button, coin, place, placeUp, gameOver, tick, rewarded;
};

// Plays one of the sound manager's effects, when there is a sound manager.
inline void PlaySound(framework::Sound SoundManagercrosy::*slot) {
    if (auto* s = SoundManagercrosy::Instance.Get()) s->PlaySound(s->*slot);
}

}  // namespace games::crossy
