/*
 * Keeps one player craft in step with the chosen character and ties score, music and sounds to the
 * stages of a run. Awake and the ChangeCharacter event both go through CreateNewCharacter, which
 * clears the old craft at once and leaves the new one to a routine; PlayerDied ends the game.
 */
#include "games/comet/GameManagerShip.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "games/comet/PlayerControllerShip.h"

namespace games::comet {

using namespace engine;

void GameManagerShip::Awake() {
    GameManager::Awake();
    // Without a character manager here, no craft is made until ChangeCharacter fires.
    if (auto* characters = CharacterManagerShip::Instance.Get()) CreateNewCharacter(characters->CurrentCharacterIndex());
}

void GameManagerShip::OnEnable() {
    diedToken_ = PlayerControllerShip::PlayerDied.Add(this, [this] { GameOver(); });
    changeToken_ = CharacterScrollerShip::ChangeCharacter.Add(this, [this](int index) { CreateNewCharacter(index); });
}

void GameManagerShip::OnDisable() {
    PlayerControllerShip::PlayerDied.RemoveAndClear(diedToken_);
    CharacterScrollerShip::ChangeCharacter.RemoveAndClear(changeToken_);
}

void GameManagerShip::CreateNewCharacter(int index) {
    if (auto* craft = playerControllership.Get()) DestroyNow(&craft->sceneObject());
    // The handle stays null until the routine has made the new craft, and the camera's search
    // waits on that.
    playerControllership = nullptr;
    StartRoutine(CRCreateCharacter(index));
}

Routine GameManagerShip::CRCreateCharacter(int index) {
    co_await WaitForEndOfFrame();
    auto* characters = CharacterManagerShip::Instance.Get();
    // Checked before the index is corrected, since index 0 is valid only in a non-empty list.
    if (!characters || characters->characters.empty()) {
        LogWarning("no character to make the player craft from");
        co_return;
    }
    // A stored index from a longer catalogue (the key is shared) still makes a craft.
    if (index < 0 || index >= int(characters->characters.size())) index = 0;
    SceneObject* craft = Instantiate(characters->characters[size_t(index)], startPlayerPosition);
    // Null both when Instantiate gives nothing and when the object lacks the component; the
    // warning below covers both.
    playerControllership = craft ? craft->GetComponent<PlayerControllerShip>() : nullptr;
    if (!playerControllership) LogWarning("character {} has no PlayerControllerShip", index);
}

void GameManagerShip::HidePlayer() {
    // The craft is only made inactive, so the handle stays and ShowPlayer can bring it back.
    if (auto* craft = playerControllership.Get()) craft->sceneObject().SetActive(false);
}

void GameManagerShip::ShowPlayer() {
    if (auto* craft = playerControllership.Get()) craft->sceneObject().SetActive(true);
}

void GameManagerShip::OnPrepare() {
    if (auto* score = ScoreManagerShip::Instance.Get()) score->Reset();
}

void GameManagerShip::OnGameStarted() {
    auto* sound = SoundManagerShip::Instance.Get();
    if (sound && sound->background.clip) sound->PlayMusic(sound->background, true);
}

void GameManagerShip::OnGameEnding() {
    auto* sound = SoundManagerShip::Instance.Get();
    if (sound && sound->background.clip) sound->StopMusic();
}

void GameManagerShip::OnGameOverSound() {
    if (auto* sound = SoundManagerShip::Instance.Get()) sound->PlaySound(sound->gameOver);
}

}  // namespace games::comet
