/*
 * Switches panels and settings when buttons are pressed and writes the score, combo and medal.
 * Start puts up the menu, Play trades it for the in-game panel and PlayGame sets the game going;
 * after a restart Start calls Play itself. Score and state live in GameManagerfly, the switches in
 * GlobalValue, and the switch images are redrawn from there after a change.
 */
#include "games/flappy/UIManagerfly.h"

#include <fmt/format.h>

#include "engine/core/Activation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/flappy/GameManagerfly.h"
#include "games/flappy/GlobalValue.h"
#include "games/flappy/Scene.h"
#include "games/flappy/SoundManagerfly.h"

namespace games::flappy {

namespace {
void SetSprite(engine::Ref<engine::Image>& image, const engine::SpriteRef& sprite) {
    if (image) image->sprite = sprite;
}
}  // namespace

void UIManagerfly::Awake() { instance = this; }

void UIManagerfly::Start() {
    instance = this;
    if (combo) comboAnim = combo->GetComponent<engine::Animator>();
    engine::SetActive(Menu, true);
    engine::SetActive(UI, false);
    engine::SetActive(GameOver, false);
    engine::SetActive(GamePause, false);
    ShowSoundImages();
    ShowBloodImages();
    // Last, because Play hides the menu and shows the in-game panel, which the lines above would
    // undo.
    if (GlobalValue::Get().isRestart) Play();
}

void UIManagerfly::Update() {
    if (uiScore) uiScore->SetText(GameManagerfly::Score());
}

void UIManagerfly::Play() {
    engine::SetActive(Menu, false);
    engine::SetActive(UI, true);
}

void UIManagerfly::PlayGame() {
    GameManagerfly::SetCurrentState(GameManagerfly::GameState::Playing);
    engine::SetActive(StartBut, false);
}

void UIManagerfly::Restart() {
    SoundManagerfly::PlaySfx(clickSound);
    // Set before the reload: the new scene's Start reads it to skip the menu.
    GlobalValue::Get().isRestart = true;
    framework::standalone::RestartScene(kBuildIndex);
}

void UIManagerfly::Pause() {
    SoundManagerfly::PlaySfx(clickSound);
    // The time scale itself is the paused flag: 1 turns to 0 and anything else back to 1, with the
    // panels swapped to match.
    if (engine::Time::TimeScale() != 1) {
        engine::SetActive(UI, true);
        engine::SetActive(GamePause, false);
        engine::Time::SetTimeScale(1);
    } else {
        engine::SetActive(UI, false);
        engine::SetActive(GamePause, true);
        engine::Time::SetTimeScale(0);
    }
}

void UIManagerfly::Sound() {
    GlobalValue& settings = GlobalValue::Get();
    settings.isSound = !settings.isSound;
    // The live source has to be told as well, as the manager reads the setting only at its start.
    SoundManagerfly::SetSoundVolume(settings.isSound ? 1.0f : 0.0f);
    ShowSoundImages();
    // Silent when sound was just switched off: the effects source is at 0.
    SoundManagerfly::PlaySfx(clickSound);
}

void UIManagerfly::Blood() {
    SoundManagerfly::PlaySfx(clickSound);
    GlobalValue& settings = GlobalValue::Get();
    settings.isBlood = !settings.isBlood;
    ShowBloodImages();
}

void UIManagerfly::ShowGameOver() { StartRoutine(ShowGameOverDelay(1.5f)); }

void UIManagerfly::Combo(int no) {
    // A catch of one earns no bonus; a catch of three adds 3 to the score and shows COMBO X3.
    if (no < 2) return;
    GameManagerfly::SetScore(GameManagerfly::Score() + no);
    if (combo) combo->SetText(fmt::format("COMBO X{}", no));
    if (comboAnim) comboAnim->SetTrigger("combo");
}

engine::Routine UIManagerfly::ShowGameOverDelay(float time) {
    co_await engine::WaitForSeconds(time);
    engine::SetActive(UI, false);
    engine::SetActive(GameOver, true);
    // Read after the wait, so points that come in during the delay still count.
    int score = GameManagerfly::Score();
    int best = kBest.Submit(score);
    if (goScore) goScore->SetText(score);
    if (goBest) goBest->SetText(best);
    // Tested from the top down: with the default limits 501 is gold, 500 and 100 silver, 10
    // bronze. Below 10 the medal image is left as it is.
    if (score > scoreGold)
        SetSprite(medal, MedalSprite(medalGold));
    else if (score >= scoreSilver)
        SetSprite(medal, MedalSprite(medalSilver));
    else if (score >= scoreBronze)
        SetSprite(medal, MedalSprite(medalBronze));
}

void UIManagerfly::ShowSoundImages() {
    const engine::SpriteRef& sprite = GlobalValue::Get().isSound ? soundOn : soundOff;
    SetSprite(soundButtonUI, sprite);
    SetSprite(soundButtonGO, sprite);
}

void UIManagerfly::ShowBloodImages() {
    const engine::SpriteRef& sprite = GlobalValue::Get().isBlood ? BloodOn : BloodOff;
    SetSprite(BloodButtonUI, sprite);
    SetSprite(BloodButtonGO, sprite);
}

const engine::MethodTable* UIManagerfly::Methods() const {
    // Built on the first call and shared by later ones. Buttons are bound by these strings, so
    // changing one breaks its button.
    static const engine::MethodTable table{{
        {"Play", &UIManagerfly::Play},
        {"PlayGame", &UIManagerfly::PlayGame},
        {"Restart", &UIManagerfly::Restart},
        {"Pause", &UIManagerfly::Pause},
        {"Sound", &UIManagerfly::Sound},
        {"Blood", &UIManagerfly::Blood},
        {"ShowGameOver", &UIManagerfly::ShowGameOver},
        {"Combo", &UIManagerfly::Combo},
    }};
    return &table;
}

}  // namespace games::flappy
