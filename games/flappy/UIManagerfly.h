#pragma once
// The four panels (menu, in-game, game over, pause), the score and combo texts, the
// medal and the sound and blood switches. Each public handler is bound to a button
// of the scene by its name.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/standalone/LiveComponent.h"
#include "games/flappy/Art.h"

namespace games::flappy {

class UIManagerfly final : public framework::standalone::LiveComponent<UIManagerfly> {
public:
    // Set in the scene: panels.
    engine::Ref<engine::SceneObject> Menu, UI, GameOver, GamePause;
    // The button that starts play once the menu is gone.
    engine::Ref<engine::SceneObject> StartBut;
    // Texts: the running score, the game-over score and best, the combo.
    engine::Ref<engine::Text> uiScore, goScore, goBest, combo;
    // Taken from the combo text at start.
    engine::Ref<engine::Animator> comboAnim;
    // The medal on the game-over panel and the looks it may show: each is painted
    // when a game-over panel first shows it, not while the scene loads.
    engine::Ref<engine::Image> medal;
    MedalLook medalBronze, medalSilver, medalGold;
    int scoreBronze = 10, scoreSilver = 100, scoreGold = 500;
    // The sound switches' images (in-game and game-over panels) and their sprites.
    engine::Ref<engine::Image> soundButtonUI, soundButtonGO;
    engine::SpriteRef soundOn, soundOff;
    // The blood switches' images and their sprites.
    engine::Ref<engine::Image> BloodButtonUI, BloodButtonGO;
    engine::SpriteRef BloodOn, BloodOff;
    engine::AudioClipPtr clickSound;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Handlers.
    // Leaves the menu for the in-game panel (play starts with PlayGame).
    void Play();
    // Starts play.
    void PlayGame();
    // Reloads the scene; the menu is skipped from now on.
    void Restart();
    // Pauses, or resumes when paused.
    void Pause();
    // Switches sound effects on or off.
    void Sound();
    // Switches the blood effect on or off.
    void Blood();
    // Shows the game-over panel in 1.5 s.
    void ShowGameOver();

    // Birds caught in one shut of a pipe: two or more add a bonus and show "COMBO Xn".
    void Combo(int no);

    engine::Routine ShowGameOverDelay(float time);

    const engine::MethodTable* Methods() const override;

private:
    void ShowSoundImages();
    void ShowBloodImages();
};

}  // namespace games::flappy
