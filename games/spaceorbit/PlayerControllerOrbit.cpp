/*
 * Moves the ship round the orbit from one signed clock, rotationBaseTime, which the sign of dir
 * runs forwards or backwards. The first tap starts the game and later taps reverse the direction.
 * Position and tilt are worked out afresh from the clock each frame, so a reversal causes no jump
 * along the ring. The launcher and missiles read the shared direction, and the missiles also the
 * clock and speed, while touched coins update GameController's counts.
 */
#include "games/spaceorbit/PlayerControllerOrbit.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "games/spaceorbit/GameController.h"
#include "games/spaceorbit/Sfx.h"

namespace games::spaceorbit {

namespace {
// A tap is ignored for this long after the last one, seconds.
constexpr float kTapRest = 0.05f;

bool PointerOverUi() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUI();
}
}  // namespace

float PlayerControllerOrbit::SpeedFactor() { return rotationSpeed + float(GameController::level) / 20; }

// The shared clock and direction outlive a scene reload, so each level has to put them back.
void PlayerControllerOrbit::Awake() {
    rotationBaseTime = 0;
    dir = 1;
    playerImageId = 0;
    canMove = false;
    canTap = true;
}

void PlayerControllerOrbit::Start() {
    // A new game draws a skin and stores it; later levels read it back, so the ship looks the same
    // for the whole game.
    if (GameController::level == 1) {
        playerImageId = engine::Random::Range(0, int(availablePlayerImage.size()));
        engine::Prefs::SetInt(kPlayerImageIdKey, playerImageId);
    } else {
        playerImageId = engine::Prefs::GetInt(kPlayerImageIdKey, 0);
    }
    // A stored skin this build does not have falls back to the first.
    if (playerImageId < 0 || playerImageId >= int(availablePlayerImage.size())) playerImageId = 0;
    // With no skins the index is still 0, so the empty list needs its own check.
    if (hull && !availablePlayerImage.empty()) hull->SetSharedMaterial(availablePlayerImage[size_t(playerImageId)]);
}

void PlayerControllerOrbit::Update() {
    // Covers a win as well as a loss, since a hit sets this flag too; the ship stops where it is.
    if (GameController::isGameFinished) return;
    // A press on the MENU button is not a tap on the game.
    bool tapped = engine::Input::GetMouseButtonDown(0) && !PointerOverUi();
    if (tapped && canTap) {
        canTap = false;
        if (!canMove) {
            canMove = true;
            GameController::isGameStarted = true;
        } else {
            dir = -dir;
        }
        // Taps stay blocked until this delayed call raises canTap again, so a bounce of the finger
        // cannot reverse the ship twice.
        Invoke("EnableTap", kTapRest);
    }
    if (!canMove) return;
    rotationBaseTime += engine::Time::DeltaTime() * float(dir);
    float turn = rotationBaseTime * SpeedFactor();
    float angle = turn * engine::Mathf::PI;
    engine::Transform& t = transform();
    t.SetPosition({orbitRadius * std::sin(angle), orbitRadius * std::cos(angle), t.position().z});
    // The same turn in degrees keeps the ship tilted with the ring: at turn 0.5 the angle is a
    // quarter circle and Z is 90. For the other direction Y flips by half a turn and Z changes
    // sign to match.
    t.SetEulerAngles({0, dir == 1 ? 180.0f : 0.0f, turn * (dir == 1 ? 180.0f : -180.0f)});
}

void PlayerControllerOrbit::OnTriggerEnter(engine::Collider& other) {
    // Other contacts are left alone here; a missile hit is handled by the missile.
    if (other.sceneObject().tag != "Coin") return;
    // GameController finishes the level when this reaches 0.
    --GameController::remainingCoins;
    ++GameController::totalGatheredCoin;
    PlayClip(sceneObject(), eatCoin);
    engine::Destroy(&other.sceneObject());
}

// Turns off the renderers and leaves the object itself active.
void PlayerControllerOrbit::SetVisible(bool visible) {
    for (auto* r : sceneObject().GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(visible);
}

// The name has to match the string given to Invoke in Update, or taps would not come back.
const engine::MethodTable* PlayerControllerOrbit::Methods() const {
    static const engine::MethodTable table{{{"EnableTap", &PlayerControllerOrbit::EnableTap}}};
    return &table;
}

}  // namespace games::spaceorbit
