/*
 * Builds the game's look and sound from constants: UI palette, character list, audio clips,
 * animation clips and the controllers that play them. The sound set goes through the resource
 * cache and is shared, while the controller and clip builders make a new object on each call.
 * Clips reach their targets by child name, such as "Art" or "Text", and states are named by
 * string, so those strings must match the scene objects and the code that plays them.
 */
#include "games/endlessleap/Art.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"

namespace games::endlessleap {

using namespace engine;

Palette UiPalette() {
    // background and accent read the shared world colours and follow a change there; the Rgb255
    // entries are independent, even onSecondary, whose numbers equal skyTop's.
    return {
        .background = colors.skyTop,
        .panel = Rgb255(255, 246, 232),
        .primary = Rgb255(255, 112, 120),
        .onPrimary = Colors::White,
        .secondary = Rgb255(92, 206, 196),
        .onSecondary = Rgb255(52, 36, 98),
        .accent = colors.token,
        .text = Colors::White,
        .shadow = {0.1f, 0.05f, 0.2f, 0.5f},
        .cornerRadius = 40,
    };
}

std::span<const Character> Characters() {
    // Static because the returned span only points at the array; a plain local would be gone
    // before the caller read it.
    static const Character characters[] = {
        {"Pip", Rgb255(255, 112, 120), Rgb255(255, 214, 200)},
        {"Moss", Rgb255(120, 210, 110), Rgb255(220, 250, 200)},
        {"Sky", Rgb255(96, 170, 255), Rgb255(210, 232, 255)},
        {"Plum", Rgb255(180, 110, 240), Rgb255(236, 214, 255)},
    };
    return characters;
}

const Sounds& Sounds::Get() {
    // The lambda builds the set when the cache needs it. The returned reference owns nothing, so
    // it relies on the cache entry staying alive.
    return *Resources::Get<const Sounds>("endlessleap.sounds", [] {
        Sounds s;
        // The charge hum: the source's pitch rises with the charge.
        s.startJump = AudioClip::Tone("charge", {Waveform::Triangle, 220, 440, 0.7f, 0.25f, {0.02f, 0.1f, 0.8f, 0.1f}});
        s.endJump = AudioClip::Preset("jump");
        AudioLayer thud[] = {
            {AudioClip::Tone("thump", {Waveform::Sine, 180, 70, 0.12f, 0.5f, {0.002f, 0.04f, 0.4f, 0.05f}})},
            {AudioClip::Noise("dust", {0.08f, 0.25f, 1800, 300, 5, {0.001f, 0.02f, 0.3f, 0.04f}})}};
        s.land = AudioClip::Mix("land", thud);
        s.crash = AudioClip::Preset("hit");
        // One note, one and a half times it, and its double: 880, 1320, 1760.
        float chime[] = {880, 1320, 1760};
        s.perfect = AudioClip::Chord("perfect", {Waveform::Sine, 880, 0, 0.35f, 0.4f, {0.005f, 0.08f, 0.5f, 0.2f}}, chime);
        AudioClipPtr up1 = AudioClip::Tone("up1", {Waveform::Square, 523, 0, 0.09f, 0.2f, {0.002f, 0.02f, 0.6f, 0.03f}});
        AudioClipPtr up2 = AudioClip::Tone("up2", {Waveform::Square, 784, 0, 0.09f, 0.2f, {0.002f, 0.02f, 0.6f, 0.03f}});
        AudioClipPtr up3 = AudioClip::Tone("up3", {Waveform::Square, 1046, 0, 0.16f, 0.2f, {0.002f, 0.02f, 0.6f, 0.08f}});
        // Concat plays these in array order, so the jingle climbs 523, 784, 1046.
        AudioClipPtr ups[] = {up1, up2, up3};
        s.levelUp = AudioClip::Concat("levelup", ups);
        s.gameOver = AudioClip::Preset("gameover");
        s.pickup = AudioClip::Preset("coin");
        s.music = AudioClip::Preset("music");
        // Clicks drop to 0.7 of their starting pitch (660 to 462), while the twinkles below climb
        // to 1.5 times theirs (1568 to 2352).
        for (float hz : {660.f, 740.f, 830.f})
            s.clicks.push_back(AudioClip::Tone("click", {Waveform::Square, hz, hz * 0.7f, 0.05f, 0.15f,
                                                         {0.001f, 0.01f, 0.5f, 0.02f}}));
        for (float hz : {1568.f, 1760.f, 2093.f})
            s.twinkles.push_back(AudioClip::Tone("twinkle", {Waveform::Sine, hz, hz * 1.5f, 0.18f, 0.12f,
                                                             {0.002f, 0.03f, 0.4f, 0.1f}}));
        return std::make_shared<const Sounds>(std::move(s));
    });
}

ControllerPtr LeaperAnimator() {
    auto idle = AnimationClip::Create("Idle", 1.2f, true);
    // The last key equals the first, so the loop has no visible seam.
    idle->Scale("Art", 0, Vec3(1), Interpolation::Smooth)
        .Scale("Art", 0.6f, {1.04f, 0.96f, 1}, Interpolation::Smooth)
        .Scale("Art", 1.2f, Vec3(1));
    auto squash = AnimationClip::Create("JumpStart", 0.6f);
    squash->Scale("Art", 0, Vec3(1), Interpolation::Smooth).Scale("Art", 0.6f, {1.25f, 0.7f, 1});
    squash->Position("Art", 0, {0, 0, 0}, Interpolation::Smooth).Position("Art", 0.6f, {0, -0.12f, 0});
    auto full = AnimationClip::Create("FullPower", 0.1f, true);
    // Shakes x by 0.03 either way while holding the y of -0.12 and the scale that JumpStart ends
    // on, so moving from one clip to the other shows no jump.
    full->Position("Art", 0, {-0.03f, -0.12f, 0}).Position("Art", 0.05f, {0.03f, -0.12f, 0})
        .Position("Art", 0.1f, {-0.03f, -0.12f, 0});
    full->Scale("Art", 0, {1.25f, 0.7f, 1});
    auto stretch = AnimationClip::Create("JumpEnd", 0.25f);
    stretch->Scale("Art", 0, {0.8f, 1.3f, 1}, Interpolation::Smooth).Scale("Art", 0.25f, Vec3(1));
    // Brings "Art" back to zero after the charge clips lowered it to -0.12; Landed does the same.
    stretch->Position("Art", 0, {0, 0, 0});
    auto falling = AnimationClip::Create("Falling", 0.3f);
    falling->Scale("Art", 0, Vec3(1), Interpolation::Smooth).Scale("Art", 0.3f, {0.92f, 1.08f, 1});
    auto landed = AnimationClip::Create("Landed", 0.3f);
    // Overshoots on the way back: flat at 1.3 by 0.72, slightly tall at 0.15 s, then normal size.
    landed->Scale("Art", 0, {1.3f, 0.72f, 1}, Interpolation::Smooth)
        .Scale("Art", 0.15f, {0.94f, 1.06f, 1}, Interpolation::Smooth)
        .Scale("Art", 0.3f, Vec3(1));
    landed->Position("Art", 0, {0, 0, 0});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle).AddState("JumpStart", squash).AddState("FullPower", full);
    c->AddState("JumpEnd", stretch).AddState("Falling", falling).AddState("Landed", landed);
    // The controller's single transition; the other states change only when something plays them
    // by name.
    c->AddTransition("Landed", "Idle").AfterExitTime(1);
    return c;
}

ClipPtr BobClip(const char* path, float height, float seconds) {
    auto bob = AnimationClip::Create("Bob", seconds, true);
    // Starts and ends at zero so the loop joins up: height 0.2 over 2 seconds peaks at 0.2 after 1
    // second.
    bob->Position(path, 0, {0, 0, 0}, Interpolation::Smooth)
        .Position(path, seconds / 2, {0, height, 0}, Interpolation::Smooth)
        .Position(path, seconds, {0, 0, 0});
    return bob;
}

ControllerPtr BonusAnimator() {
    auto hidden = AnimationClip::Create("Hidden", 0.05f);
    hidden->Alpha("Text", 0, 0);
    auto pop = AnimationClip::Create("Pop", 1.0f);
    pop->Scale("", 0, 0.5f, Interpolation::Smooth).Scale("", 0.12f, 1.2f, Interpolation::Smooth).Scale("", 0.25f, 1);
    // Full alpha is held until 0.7 s, leaving time to read the number, then fades out by 1.0 s.
    pop->Alpha("Text", 0, 1).Alpha("Text", 0.7f, 1).Alpha("Text", 1.0f, 0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hidden", hidden).AddState("Pop", pop);
    // Allowing Pop to re-enter itself lets a second bonus within the same second restart the
    // animation.
    c->AddAnyStateTransition("Pop").When("Pop").CanTransitionToSelf(true);
    c->AddTransition("Pop", "Hidden").AfterExitTime(1);
    return c;
}

}  // namespace games::endlessleap
