#pragma once
// The run: creates the chosen hero, counts down to the start, keeps the step and coin
// counters, and at the hero's first death offers a revival (for 200 coins, or after an
// ad) for ten seconds before the lost-game panel.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "framework/standalone/LiveComponent.h"
#include "shell/AdsController.h"

namespace games::herorunner {

class GameManger final : public framework::standalone::LiveComponent<GameManger> {
public:
    static inline engine::Ref<GameManger>& instace = instance;

    engine::Ref<shell::AdsController> ControllerAds;
    std::vector<engine::Prefab> heroTemplates;  // set in the scene; index 0 unused
    int countMeter = 0;                         // steps run
    bool isOver = true;                         // no run in progress
    engine::Ref<engine::SceneObject> creatPoint, heroGo;
    std::vector<engine::AudioClipPtr> sound;    // set in the scene: the sound slots
    engine::Ref<engine::AudioSource> audicomp, bgmComp;
    int youCoin = 0;                            // coins picked up in this run
    float startCountdown = 3;                   // seconds before the first step
    float decideSeconds = 10;                   // how long the revival offer stands
    float offerDelay = 1;                       // from the death to the offer panel
    int reviveCost = 200;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    static void playSound(int id);
    static void setCoin(int n);
    static void setMeter(int n);
    // True while no run is in progress (also with no manager at all).
    static bool Over();
    // The hero of the run, or null.
    static engine::SceneObject* HeroObject();

    void Gameover();
    void spend200Glive();
    void seeAdReset();
    void setSound(float volume);
    void ranCretFirstfloor();
    engine::Vec3 GetTouchPosion() const;
    void StopAllCroti() { StopAllRoutines(); }

    // The hero template a stored "hero" value selects: 1 to 10, anything else 1.
    static int HeroModel(int stored);

private:
    void CreateHero();
    void Revive(float countdown);
    engine::Routine Countdown(float seconds);
    engine::Routine OfferRevival();
    engine::Routine DeathCountdown();
};

}  // namespace games::herorunner
