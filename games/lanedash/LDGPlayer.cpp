/*
 * Moves the player one step at a time through a small state machine. Move sets a target and
 * isMoving, Update walks there and clears the flag on arrival, and CancelMove swaps the target for
 * the step's starting point. LDGRiver reads isMoving to tell a landed player from a hopping one,
 * and rewrites both stored positions while a log carries it. Die sets isDead, which blocks later
 * moves and deaths until the object is gone.
 */
#include "games/lanedash/LDGPlayer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/lanedash/SoundSource.h"

namespace games::lanedash {

using namespace engine;

namespace {
// A move ends this close to its target (squared distance).
constexpr float kArrivedSquared = 1e-10f;
}  // namespace

void LDGPlayer::Start() {
    if (!gameController) gameController = SceneObject::FindWithTag("GameController");
    targetPosition = previousPosition = transform().position();
    // With neither clip set no Animation is added, and State then returns null for both.
    if (!animationMove && !animationCoin) return;
    auto* animation = GetComponent<Animation>();
    if (!animation) animation = sceneObject().AddComponent<Animation>();
    animation->playAutomatically = false;
    if (animationMove) {
        // The hop stays on, held on its landing, so the coin's half-weight bounce always
        // blends over a body at rest and settles back to it.
        AnimationState& hop = animation->AddClip(animationMove);
        hop.wrapMode = WrapMode::ClampForever;
        animation->Play(hop.name());
        hop.SetNormalizedTime(1);
    }
    if (animationCoin) {
        AnimationState& coin = animation->AddClip(animationCoin);
        coin.layer = 1;
        coin.weight = 0.5f;
    }
}

// Null when the clip is unset or there is no Animation, so callers skip the animation and carry on
// with the move or coin. A non-null result also proves the Animation component exists, which is
// why they use it unchecked.
AnimationState* LDGPlayer::State(const ClipPtr& clip) {
    auto* animation = GetComponent<Animation>();
    return clip && animation ? animation->State(clip->name()) : nullptr;
}

void LDGPlayer::Update() {
    if (moveLimits) moveLimits->transform().SetPosition({transform().position().x, 0, 0});
    if (moveDelay > 0) moveDelay -= Time::DeltaTime();

    if (!isMoving) {
        // A zero time scale means the game is paused; without this test a held key would turn the
        // player and start a hop behind the pause screen.
        if (moveDelay > 0 || Time::TimeScale() <= 0) return;
        float horizontal = Input::GetAxisRaw("Horizontal");
        float vertical = Input::GetAxisRaw("Vertical");
        // One axis must be zero for the other to count, so a diagonal press does nothing.
        if (vertical == 0 && horizontal > 0) Move("right");
        else if (vertical == 0 && horizontal < 0) Move("left");
        else if (horizontal == 0 && vertical > 0) Move("forward");
        else if (horizontal == 0 && vertical < 0) Move("backward");
        return;
    }
    Vec3 position = transform().position();
    Vec3 toTarget = targetPosition - position;
    // The flag clears on the frame after the target is reached, so the player counts as moving
    // until then.
    if (glm::dot(toTarget, toTarget) < kArrivedSquared) {
        isMoving = false;
    } else {
        transform().SetPosition(MoveTowards(position, targetPosition, speed * Time::DeltaTime()));
    }
}

void LDGPlayer::Move(std::string direction) {
    if (isMoving || moveDelay > 0 || isDead) return;
    std::string way = direction;
    for (char& c : way) c = char(std::tolower(static_cast<unsigned char>(c)));
    Vec3 position = transform().position();
    if (way == "forward") {
        transform().SetEulerAngles({0, 0, 0});
        // Only a forward move snaps back onto the grid (a log may have carried it off).
        Vec3 target = position + Vec3(1, 0, 0);
        // Carried to z 1.4 at x 3, the player lands on x 4, z 1. A backward move from there would
        // keep z at 1.4.
        targetPosition = {Mathf::Round(target.x), target.y, Mathf::Round(target.z)};
    } else if (way == "backward") {
        transform().SetEulerAngles({0, 180, 0});
        targetPosition = position + Vec3(-1, 0, 0);
    } else if (way == "right") {
        transform().SetEulerAngles({0, 90, 0});
        targetPosition = position + Vec3(0, 0, -1);
    } else if (way == "left") {
        transform().SetEulerAngles({0, -90, 0});
        targetPosition = position + Vec3(0, 0, 1);
    } else {
        return;
    }
    // Saved only once the direction is known to be valid, since CancelMove returns the player
    // here.
    previousPosition = position;
    isMoving = true;
    if (AnimationState* hop = State(animationMove)) {
        // The speed is set for each hop because a push-back leaves it negative.
        hop->speed = speed;
        GetComponent<Animation>()->Rewind(hop->name());
        GetComponent<Animation>()->Play(hop->name());
    }
    PlayRandomOnTagged(soundSourceTag, soundMove);
}

void LDGPlayer::CancelMove(float delay) {
    // The hop runs back down from wherever it had got to.
    if (AnimationState* hop = State(animationMove)) {
        hop->speed = -speed;
        GetComponent<Animation>()->Play(hop->name());
    }
    // isMoving stays set, so Update walks the player back while the delay runs down; Move refuses
    // until both are over.
    moveDelay = delay;
    targetPosition = previousPosition;
}

void LDGPlayer::AddCoin(int amount) {
    // The count is kept by the controller; the player only reports what it picked up.
    if (gameController) gameController->SendMessage("ChangeScore", amount);
    if (AnimationState* bounce = State(animationCoin)) {
        GetComponent<Animation>()->Rewind(bounce->name());
        GetComponent<Animation>()->Play(bounce->name());
    }
    PlayRandomOnTagged(soundSourceTag, soundCoin);
}

void LDGPlayer::Die(int deathType) {
    // A car and the water (or the death line) may both reach it in one frame: it dies once.
    if (isDead) return;
    isDead = true;
    // The controller runs the half-second wait, as this object is about to be destroyed and could
    // not.
    if (gameController) gameController->SendMessage("GameOver", 0.5f);
    if (!deathEffect.empty()) {
        // With two effects, type 2 uses index 1 and a negative type uses index 0. The empty check
        // above must come first, or the upper bound would be -1.
        size_t kind = size_t(std::clamp(deathType, 0, int(deathEffect.size()) - 1));
        if (deathEffect[kind]) Instantiate(deathEffect[kind], transform().position(), transform().rotation());
    }
    Destroy(&sceneObject());
}

const MethodTable* LDGPlayer::Methods() const {
    static const MethodTable table{{
        {"Move", &LDGPlayer::Move},
        {"CancelMove", &LDGPlayer::CancelMove},
        {"AddCoin", &LDGPlayer::AddCoin},
        {"Die", &LDGPlayer::Die},
    }};
    return &table;
}

}  // namespace games::lanedash
