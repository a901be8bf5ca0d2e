/*
 * Pays out rewards from a physics tick: another part of the app raises a flag, and the next
 * FixedUpdate lowers it and hands the reward on. Lowering comes first, so one raise pays once even
 * when the reward restarts the scene. A try or revival whose screen is absent at that tick is
 * dropped.
 */
#include "games/herorunner/comander.h"

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "framework/standalone/GameFlow.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/UIstart.h"

namespace games::herorunner {

using namespace engine;

void comander::Awake() {
    if (comander* live = instance.Get(); live && live != this) {
        DestroyNow(&sceneObject());
        return;
    }
    instance = this;
    KeepAcrossLoads(&sceneObject());
}

void comander::FixedUpdate() {
    if (seeAdTryFinish) {
        seeAdTryFinish = false;
        if (UIstart* menu = UIstart::instance.Get()) menu->SeeADTry();
    }
    if (seeAdGetGoldFinish) {
        seeAdGetGoldFinish = false;
        if (GameManger* game = GameManger::instance.Get()) game->setSound(0.5f);
        Prefs::SetInt("coin", Prefs::GetInt("coin") + goldReward);
        GameManger::setCoin(goldReward);
        framework::standalone::RestartScene("start");
    }
    if (seeAdRset) {
        seeAdRset = false;
        if (GameManger* game = GameManger::instance.Get()) game->seeAdReset();
    }
}

}  // namespace games::herorunner
