#pragma once
// Didireri's members of the framework, each named once: the classes Didireri adds code
// to are declared in its traits, the others are the framework's own under Didireri's
// names.
#include "framework/Banks.h"
#include "framework/CharacterScroller.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/Share.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"

namespace games::branches {

// The traits the framework's templates read: the configuration and Didireri's own
// classes (declared here, defined in their headers).
struct Branches {
    static constexpr const framework::GameConfig& config = framework::kBranches;
    using GameManager = class GameManagerbran;
    using SoundManager = class SoundManagerbran;
};

using ScoreManagerbran = framework::ScoreBank<Branches>;
using CoinManagerbran = framework::CoinBank<Branches>;
using DailyRewardControllerbran = framework::DailyRewardController<Branches>;
using RewardUIControllerbran = framework::RewardUIController<Branches>;
using Characterbran = framework::Character<Branches>;
using CharacterManagerbran = framework::CharacterManager<Branches>;
using CharacterScrollerbran = framework::CharacterScroller<Branches>;

class SoundManagerbran final : public framework::SoundManager<Branches> {
public:
    framework::Sound button, coin, rotateTrunk, hitTrunk, gameOver, tick, rewarded;
};

using ShareUIControllerbran = framework::ShareUIController;

// Hangs a padlock on every locked character of the scroller's row and takes it off
// once the character is unlocked.
class LockBadgesbran final : public engine::Component {
public:
    engine::Ref<CharacterScrollerbran> scroller;
    engine::Prefab badge;

    void LateUpdate() override;
    // The padlock on a character clone, or null.
    static engine::SceneObject* BadgeOf(engine::SceneObject& character);
};

}  // namespace games::branches
