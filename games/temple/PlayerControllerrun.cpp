/*
 * Drives the runner from Update: it moves along the current leg, reads taps for jumps, applies
 * gravity and watches for falls. Collision handlers react to the pieces touched, setting speed,
 * jump force and the fall line, or ending the run. A corner hands the tap over to WaitForTouch,
 * which either turns the runner or lets it run off the edge. The ways to die all pass through
 * GameOver, whose isDead flag stops Update's movement and further collisions, and a separate
 * routine or a physics push then plays out the end.
 */
#include "games/temple/PlayerControllerrun.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "games/temple/CameraControllerrun.h"
#include "games/temple/Framework.h"
#include "games/temple/GameManagerrun.h"
#include "games/temple/LastGroundControllerrun.h"
#include "games/temple/ThornTrapControllerrun.h"

namespace games::temple {

using namespace engine;
using framework::GameState;

namespace {
// Taking a pointer to member lets callers name a sound without first checking that a sound manager
// exists.
void Play(framework::Sound SoundManagerrun::*slot) {
    if (auto* s = SoundManagerrun::Instance.Get()) s->PlaySound(s->*slot);
}
}  // namespace

void PlayerControllerrun::OnEnable() {
    stateToken_ = GameManagerrun::GameStateChanged.Add(
        this, [this](GameState now, GameState old) { GameManager_GameStateChanged(now, old); });
}

void PlayerControllerrun::OnDisable() { GameManagerrun::GameStateChanged.RemoveAndClear(stateToken_); }

CharacterController* PlayerControllerrun::controller() const { return GetComponent<CharacterController>(); }

void PlayerControllerrun::Start() {
    DressAsSelectedCharacter();
    movingDirection = Vectors::Forward;
    movingSpeed = maxMovingSpeed;
    jumpForce = maxJumpForce;
    touchDisable = false;
    isDead = false;
    if (auto* manager = gameManager.Get()) {
        // The fall line lies 0.2 below a tile's height above its origin: a tile 1 high at y = 0
        // gives 0.8. It depends on groundSize, which the manager measures in OnPrepare.
        factor = manager->groundSize.y - 0.2f;
        if (manager->firstGround) yCheckPos = manager->firstGround->transform().position().y + factor;
    }
    listDeadTag = {"ThornTrap", "Saw", "IceTrap", "FireTrap", "Bullet", "Obstacle"};
}

// Copies only meshes and one material onto the runner's existing parts, so its transforms and
// components stay in place whichever character is selected.
void PlayerControllerrun::DressAsSelectedCharacter() {
    auto* characters = CharacterManagerrun::Instance.Get();
    const Prefab* look = characters ? characters->CurrentCharacter() : nullptr;
    if (!look) return;
    // Read from a copy of the template, which goes again at once.
    SceneObject* model = Instantiate(*look);
    if (!model) return;
    MaterialRef material;
    // The first child's material serves for all five parts.
    if (!model->transform().children().empty())
        if (auto* r = model->transform().children()[0]->sceneObject().GetComponent<MeshRenderer>())
            material = r->sharedMaterial();
    // Pairs each child name in the template with the runner's own part, so one loop handles them
    // all.
    const std::pair<const char*, Ref<SceneObject>*> parts[] = {
        {"Main", &main}, {"LeftHand", &leftHand}, {"RightHand", &rightHand}, {"LeftFoot", &leftFoot},
        {"RightFoot", &rightFoot}};
    for (auto [name, part] : parts) {
        Transform* from = model->transform().Find(name);
        auto* source = from ? from->sceneObject().GetComponent<MeshRenderer>() : nullptr;
        auto* target = *part ? (*part)->GetComponent<MeshRenderer>() : nullptr;
        // A part missing on either side keeps the mesh it has.
        if (!source || !target) continue;
        target->SetMesh(source->mesh());
        if (material) target->SetSharedMaterial(material);
    }
    DestroyNow(model);
}

bool PlayerControllerrun::IsDeadTag(const std::string& tag) const {
    return std::find(listDeadTag.begin(), listDeadTag.end(), tag) != listDeadTag.end();
}

void PlayerControllerrun::PlayClip(const std::string& clip) {
    auto* animator = GetComponent<Animator>();
    // Freezing and the fireball switch the animator off; this test then keeps later clips, such as
    // the death one, from being asked for.
    if (!animator || !animator->enabled()) return;
    // The run loops on: asking for it again while it plays changes nothing.
    if (clip == playerRun && animator->IsInState(clip)) return;
    animator->Play(clip);
}

void PlayerControllerrun::Update() {
    auto* manager = gameManager.Get();
    auto* cc = controller();
    if (!manager || !cc) return;
    float dt = Time::DeltaTime();
    auto* camera = cameraController.Get();
    // A missing camera counts as still, and taps do nothing while it is still.
    bool cameraStill = !camera || camera->stop;
    if (manager->gameState() == GameState::Playing && !isDead) {
        Vec3 p = transform().position();
        if (movingDirection == Vectors::Right) p.x += movingSpeed * dt;
        else p.z += movingSpeed * dt;
        // Travel along the leg is written straight to the transform; only the vertical part goes
        // through the controller below.
        transform().SetPosition(p);
        bool tap = Input::GetMouseButtonDown(0) && !touchDisable && !cameraStill;
        if (cc->isGrounded()) {
            PlayClip(playerRun);
            jumpCount = 0;
            // A slight downward speed keeps the runner pressed on the ground, so isGrounded stays
            // true between frames.
            verticalVelocity = -gravity * dt;
            if (tap) {
                Play(&SoundManagerrun::jump);
                ++jumpCount;
                verticalVelocity = jumpForce;
                PlayClip(playerJump);
            }
        } else if (tap && jumpCount < 2) {
            // A jump from the ground has already made the count 1, so this tap makes it 2, the
            // double jump. Having run off an edge without jumping, the count is 0 and two jumps
            // remain.
            ++jumpCount;
            verticalVelocity = jumpForce;
            if (jumpCount == 2) {
                PlayClip(playerSanto);
                Play(&SoundManagerrun::doubleJump);
            } else {
                Play(&SoundManagerrun::jump);
                PlayClip(playerJump);
            }
        } else {
            verticalVelocity -= gravity * dt;
        }
        cc->Move({0, verticalVelocity * dt, 0});
        // Tested again because a collision may have ended the run since this block began.
        if (isDead || !IsAlive()) return;
    }
    // Nothing below and under the fall line: the runner has fallen off the path.
    if (!isDead && !cc->isGrounded() &&
        !Physics::Raycast(transform().position(), Vectors::Down, 20, Physics::DefaultRaycastLayers,
                          QueryTriggerInteraction::Ignore) &&
        transform().position().y <= yCheckPos) {
        // A jump across a gap also has nothing below it; only the height test tells that from a
        // fall.
        GameOver();
        // Three parts down to one part ahead, scaled to length 1 so that the fall runs at exactly
        // twice the top speed.
        Vec3 d = movingDirection + 3.0f * Vectors::Down;
        StartRoutine(PlayerFall(glm::length(d) > 0.00001f ? glm::normalize(d) : Vec3(0), 2 * maxMovingSpeed));
    }
}

void PlayerControllerrun::OnControllerColliderHit(const ControllerColliderHit& hit) {
    if (isDead) return;
    SceneObject& other = hit.sceneObject();
    const std::string& tag = other.tag;
    if (tag == "LastGround") {
        // The same corner can be reported many times while the runner is on it; only the first
        // contact may start a WaitForTouch.
        if (currentLastGround.Get() == &other) return;
        currentLastGround = &other;
        currentLastGroundController = other.GetComponent<LastGroundControllerrun>();
        // From here a tap means a turn and not a jump, until Turn clears the flag. The return
        // below leaves speed, jump force and fall line as they were.
        touchDisable = true;
        StartRoutine(WaitForTouch());
        return;
    }
    if (tag == "SpeedDownTrap") {
        // The slowdown lasts until an ordinary piece is touched, which restores both values.
        movingSpeed = minMovingSpeed;
        jumpForce = minJumpForce;
        return;
    }
    if (IsDeadTag(tag)) {
        Vec3 at = transform().position();
        auto* manager = gameManager.Get();
        if (tag == "FireTrap" && manager && manager->firedParticle) {
            SceneObject* fire = Instantiate(manager->firedParticle, at);
            fire->transform().SetEulerAngles({-90, 0, 0});
            for (auto* r : sceneObject().GetComponentsInChildren<MeshRenderer>())
                r->material().SetFloat("_Metallic", 1);
            PlayParticle(fire->GetComponent<ParticleSystem>());
        } else if (tag == "IceTrap" && manager && manager->freezingParticle) {
            SceneObject* ice = Instantiate(manager->freezingParticle, at);
            ice->transform().SetParent(&transform(), true);
            // Stopping the animator holds the runner in its current pose inside the ice.
            if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
            if (!ice->transform().children().empty())
                PlayParticle(ice->transform().children()[0]->sceneObject().GetComponent<ParticleSystem>());
        } else if (tag == "ThornTrap") {
            if (auto* thorn = other.GetComponent<ThornTrapControllerrun>()) thorn->GoUp();
        }
        // GameOver comes before the push because it disables the character controller, leaving the
        // rigidbody to move the runner.
        GameOver();
        PushPlayerAway(other.transform().position());
        return;
    }
    // An ordinary piece: full speed again, and the fall line follows it.
    movingSpeed = maxMovingSpeed;
    jumpForce = maxJumpForce;
    if (tag == "Stair") {
        RaycastHit ahead;
        // A stair leads one unit down, so the line is taken from the piece the ray finds ahead. If
        // it finds none, the old line stays.
        if (Physics::Raycast(other.transform().position(), movingDirection, ahead, 20) && ahead.collider)
            yCheckPos = ahead.collider->transform().position().y + factor;
    } else {
        // For a tile 1 high at y = -3 the line becomes -2.2.
        yCheckPos = other.transform().position().y + factor;
    }
}

void PlayerControllerrun::OnTriggerEnter(Collider& other) {
    if (isDead) return;
    if (IsDeadTag(other.tag())) {
        GameOver();
        PushPlayerAway(other.transform().position());
    } else if (other.CompareTag("FireBall")) {
        GameOver();
        // The fireball flattens the runner where it stands, so there is no push here.
        StartRoutine(HandlePlayerHitFireBall());
    }
}

void PlayerControllerrun::GameOver() {
    // A dead runner stays dead: later touches end nothing again.
    if (isDead) return;
    // Set before the calls below, so anything they trigger that comes back here returns at once.
    isDead = true;
    if (auto* cc = controller()) cc->SetEnabled(false);
    if (auto* manager = gameManager.Get()) manager->GameOver();
    Die();
}

void PlayerControllerrun::Turn() {
    // Points come from corners turned, one each, and this score is what raises the trap level.
    if (auto* bank = ScoreManagerrun::Instance.Get()) bank->AddScore(1);
    if (auto* corner = currentLastGroundController.Get()) corner->Change();
    touchDisable = false;
    SceneObject* corner = currentLastGround.Get();
    Vec3 e = transform().eulerAngles();
    Vec3 p = transform().position();
    if (movingDirection == Vectors::Forward) {
        transform().SetEulerAngles({e.x, e.y + 90, e.z});
        // After this turn the runner travels along x, so z is eased to the corner's centre line
        // while Update goes on moving x. The other branch does the same with the axes swapped.
        if (corner) StartRoutine(FixZPos(p.z, corner->transform().position().z, smoothFixedPosTime));
        movingDirection = Vectors::Right;
    } else {
        transform().SetEulerAngles({e.x, e.y - 90, e.z});
        if (corner) StartRoutine(FixXPos(p.x, corner->transform().position().x, smoothFixedPosTime));
        movingDirection = Vectors::Forward;
    }
}

void PlayerControllerrun::PushPlayerAway(Vec3) {
    auto* body = GetComponent<Rigidbody>();
    // A kinematic body ignores forces, so this must come before AddForce.
    if (body) body->SetIsKinematic(false);
    // The push goes across the leg and upward: scaled to length 1, it is about 0.82 sideways and
    // 0.57 up, times 800.
    Vec3 d = (movingDirection == Vectors::Forward ? Vectors::Right : Vectors::Forward) + 0.7f * Vectors::Up;
    d = glm::length(d) > 0.00001f ? glm::normalize(d) : Vec3(0);
    if (body) body->AddForce(800.0f * d);
    PlayClip(playerDie);
}

void PlayerControllerrun::PlayParticle(ParticleSystem* system) {
    if (!system) return;
    system->Play();
    // The effect object is removed once its longest-lived starting particles can have faded.
    Destroy(&system->sceneObject(), system->main.startLifetime.max);
}

Routine PlayerControllerrun::WaitForTouch() {
    // The tap of the frame the corner was reached has had its say (a jump, if any).
    for (;;) {
        co_await NextFrame();
        SceneObject* corner = currentLastGround.Get();
        auto* manager = gameManager.Get();
        // Death by other means ends the wait, so a later tap cannot turn a dead runner.
        if (!corner || !manager || isDead) co_return;
        bool forward = movingDirection == Vectors::Forward;
        Vec3 c = corner->transform().position(), p = transform().position();
        // Positive before the corner's centre, negative past it.
        float d = forward ? c.z - p.z : c.x - p.x;
        float half = (forward ? manager->lastGroundSize.z : manager->lastGroundSize.x) / 2;
        // For a corner 4 long at z = 40, the runner is lost from z = 42 on, where d is -2. This is
        // tested before the tap, so in that frame a tap comes too late.
        if (d < 0 && -d >= half) {
            GameOver();
            // The direction is not scaled to length 1: one ahead and one down make about 1.41, so
            // the fall runs at roughly 2.1 times the top speed.
            StartRoutine(PlayerFall(movingDirection + Vectors::Down, 1.5f * maxMovingSpeed));
            co_return;
        }
        if (Input::GetMouseButtonDown(0)) {
            // A tap may come before or after the centre; Turn's easing routine corrects the offset
            // either way.
            Turn();
            co_return;
        }
    }
}

// Has no end of its own: the runner keeps falling for as long as the routine is kept running.
Routine PlayerControllerrun::PlayerFall(Vec3 direction, float speed) {
    for (;;) {
        transform().Translate(direction * speed * Time::DeltaTime(), Space::World);
        co_await NextFrame();
    }
}

Routine PlayerControllerrun::HandlePlayerHitFireBall() {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    Vec3 startEuler = transform().eulerAngles();
    Vec3 startScale = transform().localScale();
    // The runner is tipped to a pitch of 90 while its depth shrinks to 0.1, all within 0.3
    // seconds.
    Vec3 endEuler{90, startEuler.y, startEuler.z};
    float t = 0;
    while (t < 0.3f) {
        t += Time::DeltaTime();
        float u = Mathf::Clamp01(t / 0.3f);
        // Both blends use the values saved at the start, so they do not build on their own
        // results. At t = 0.15, u is 0.5 and a z scale of 1 has reached 0.55.
        transform().SetEulerAngles(Lerp(startEuler, endEuler, u));
        transform().SetLocalScale(Lerp(startScale, Vec3(1, 1, 0.1f), u));
        co_await NextFrame();
    }
}

Routine PlayerControllerrun::FixXPos(float startX, float endX, float time) {
    float t = 0;
    for (;;) {
        t += Time::DeltaTime();
        // The position is read afresh each frame and only x is replaced, so running along z and
        // jumping go on during the easing.
        Vec3 p = transform().position();
        p.x = startX + (endX - startX) * Mathf::Clamp01(t / time);
        transform().SetPosition(p);
        // Tested after the write, so the last pass lands exactly on endX. From 4.6 to 4 in 0.2
        // seconds, x is 4.3 at half time.
        if (t >= time) co_return;
        co_await NextFrame();
    }
}

Routine PlayerControllerrun::FixZPos(float startZ, float endZ, float time) {
    float t = 0;
    for (;;) {
        t += Time::DeltaTime();
        Vec3 p = transform().position();
        // The counterpart for z, used when a forward leg ends; x and y stay under Update's
        // control.
        p.z = startZ + (endZ - startZ) * Mathf::Clamp01(t / time);
        transform().SetPosition(p);
        if (t >= time) co_return;
        co_await NextFrame();
    }
}

}  // namespace games::temple
