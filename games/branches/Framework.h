#pragma once
// Didireri's members of the framework: its banks, sound manager, daily reward, reward
// panel, character catalogue and scroller, share panel and in-game UI, under their own
// names.
#include "framework/Banks.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/Share.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"

namespace games::branches {

class GameManagerbran;
class ScoreManagerbran;
class CoinManagerbran;
class SoundManagerbran;
class DailyRewardControllerbran;
class RewardUIControllerbran;
class Characterbran;
class CharacterManagerbran;

// The names the framework's templates reach Didireri's classes by.
struct Branches {
    static constexpr const framework::GameConfig& config = framework::kBranches;
    using GameManager = GameManagerbran;
    using ScoreBank = ScoreManagerbran;
    using CoinBank = CoinManagerbran;
    using SoundManager = SoundManagerbran;
    using DailyReward = DailyRewardControllerbran;
    using RewardPanel = RewardUIControllerbran;
    using Character = Characterbran;
    using CharacterManager = CharacterManagerbran;
};

class ScoreManagerbran final : public framework::ScoreBank<ScoreManagerbran, framework::kBranches> {};
class CoinManagerbran final : public framework::CoinBank<CoinManagerbran, framework::kBranches> {};

class SoundManagerbran final : public framework::SoundManager<SoundManagerbran, framework::kBranches> {
public:
    framework::Sound button, coin, rotateTrunk, hitTrunk, gameOver, tick, rewarded;
};

class DailyRewardControllerbran final
    : public framework::DailyRewardController<DailyRewardControllerbran, framework::kBranches> {};
class RewardUIControllerbran final : public framework::RewardUIController<RewardUIControllerbran, Branches> {};
class Characterbran final : public framework::Character<Characterbran, Branches> {};
class CharacterManagerbran final : public framework::CharacterManager<CharacterManagerbran, Branches> {};
class ShareUIControllerbran final : public framework::ShareUIPanel {};
class CharacterScrollerbran final : public framework::CharacterScroller<CharacterScrollerbran, Branches> {};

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
