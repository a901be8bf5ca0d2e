#pragma once
// The daily reward timer (a persistent single instance on "DailyRewardController")
// and the reward panel that plays the gift-box animation and counts the coins up.
//
// Paying: the coins of a reward are added to the coin bank in the same step that
// stores the next reward time (TakeReward), so a program stopped during the panel's
// animation neither loses the coins nor offers the gift again.
#include <chrono>
#include <type_traits>

#include "engine/core/Activation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/Clock.h"
#include "framework/GameConfig.h"
#include "framework/Singleton.h"

namespace framework {

template <class Game>
class DailyRewardController final : public engine::Component {
public:
    static inline engine::Ref<DailyRewardController> Instance;

    // Hides the daily reward in the user interface.
    bool disable = false;
    // The wait between two rewards.
    int rewardIntervalHours = 6, rewardIntervalMinutes = 0, rewardIntervalSeconds = 0;
    // Coins of a reward, both ends included (floats in Dorude, see the configuration).
    using RewardValue = std::conditional_t<Game::config.floatRewardValues, float, int>;
    RewardValue minRewardValue = 20, maxRewardValue = 50;

    // A second copy goes at the end of the frame.
    void Awake() override { ClaimPersistentInstance(Instance, this, false); }

    // The stored time, or now when none is stored.
    Clock::TimePoint NextRewardTime() const {
        Clock::TimePoint now = Clock::Now();
        return Clock::GetTime(Game::config.nextRewardTimeKey, now);
    }
    // Negative once the time has passed.
    Clock::Span TimeUntilReward() const {
        Clock::TimePoint now = Clock::Now();
        return Clock::GetTime(Game::config.nextRewardTimeKey, now) - now;
    }
    bool CanRewardNow() const { return TimeUntilReward() <= Clock::Span::zero(); }
    // A whole number of coins between the bounds; float bounds round their draw to
    // the nearest whole coin, halves to even.
    int GetRandomReward() const {
        if constexpr (Game::config.floatRewardValues)
            return engine::Mathf::RoundToInt(engine::Random::Range(minRewardValue, maxRewardValue));
        else
            return engine::Random::Range(minRewardValue, maxRewardValue + 1);
    }
    Clock::Span Interval() const {
        return std::chrono::hours(rewardIntervalHours) + std::chrono::minutes(rewardIntervalMinutes) +
               std::chrono::seconds(rewardIntervalSeconds);
    }
    void ResetNextRewardTime() { StoreNextRewardTime(Clock::Now() + Interval()); }
    void StoreNextRewardTime(Clock::TimePoint t) { Clock::StoreTime(Game::config.nextRewardTimeKey, t); }

    // Takes the reward when it is due: a random value cut down to a multiple of 5
    // (20 .. 50), the next wait stored and the coins paid into `bank` in one step.
    // 0 when the reward is not due.
    template <class Bank>
    int TakeReward(Bank* bank) {
        if (!CanRewardNow()) return 0;
        int reward = GetRandomReward() / 5 * 5;
        ResetNextRewardTime();
        if (bank) bank->AddCoins(reward);
        return reward;
    }
};

// The reward panel.
template <class Game>
class RewardUIController final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> animatedGiftBox, congratsText, sunburst, reward;
    // The close button: hidden while the coins count up where the configuration says so.
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::Text> rewardText;
    // An animation runs.
    bool isRewarding = false;

    // Plays the animation for an already paid reward; ignored while one runs.
    void Reward(int rewardValue) {
        if (isRewarding) return;
        StartRoutine(CRPlayRewardAnim(rewardValue));
    }
    // Hides the panel, unless the animation runs (a panel with its own close button
    // hides at any time).
    void Close() {
        if (!isRewarding || Game::config.rewardPanelCloseButton) sceneObject().SetActive(false);
    }

    void OnDisable() override { isRewarding = false; }

    engine::Routine CRPlayRewardAnim(int rewardValue) {
        using namespace engine;
        isRewarding = true;
        SetActive(congratsText, false);
        SetActive(reward, false);
        SetActive(sunburst, false);
        if (Game::config.rewardPanelCloseButton) SetActive(closeButton, false);
        SetActive(animatedGiftBox, true);
        // Shaking for 2 s.
        float start = Time::GameTime();
        while (Time::GameTime() - start < 2 && animatedGiftBox) {
            Transform& box = animatedGiftBox->transform();
            box.SetLocalEulerAngles({0, 0, Random::Range(-10.0f, 10.0f)});
            box.SetLocalScale({Random::Range(0.9f, 1.3f), Random::Range(0.9f, 1.3f), Random::Range(0.9f, 1.3f)});
            co_await WaitForSeconds(0.07);
        }
        // Blow-up: three quarters of the way to 20x in 0.15 s.
        if (animatedGiftBox) {
            Vec3 from = animatedGiftBox->transform().localScale();
            float blowStart = Time::GameTime();
            while (Time::GameTime() - blowStart < 0.15f && animatedGiftBox) {
                float k = Mathf::Clamp01((Time::GameTime() - blowStart) / 0.2f);
                animatedGiftBox->transform().SetLocalScale(Lerp(from, Vec3(20), k));
                co_await NextFrame();
            }
        }
        SetActive(animatedGiftBox, false);
        SetActive(reward, true);
        for (int i = 1; i <= rewardValue; ++i) {
            if (rewardText) rewardText->SetText(i);
            if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->tick);
            co_await WaitForSeconds(0.03);
        }
        // The coins were paid when the reward was taken.
        co_await WaitForSeconds(0.2);
        if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->rewarded);
        SetActive(congratsText, true);
        SetActive(sunburst, true);
        if (Game::config.rewardPanelCloseButton) {
            SetActive(closeButton, true);
            isRewarding = false;
            co_return;
        }
        co_await WaitForSeconds(3);
        isRewarding = false;
    }
};

}  // namespace framework
