/*
 * Moves the road's enemies and shots by frame time and switches them off when they expire or hit
 * something, so that their objects can be used again. The three enemies stand still while the game
 * is over, but shots fly on. The shooter takes its shots from spawnObject, and each then flies by
 * its own bulletMove. Timers add up frame time and go back to zero when they fire.
 */
#include "games/herorunner/Enemies.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Pool.h"

namespace games::herorunner {

using namespace engine;

namespace {
constexpr int kBoomSound = 9;
}

void bulletMove::Update() {
    float dt = Time::DeltaTime();
    temp += dt;
    // The age is cleared before switching off, so the next use starts at zero. With the default
    // speed 6 and life 3, a shot covers about 18 units.
    if (temp > life) {
        temp = 0;
        sceneObject().SetActive(false);
        return;
    }
    transform().Translate(transform().forward() * (moveSpeed * dt), Space::World);
}

void bulletMove::Burst() {
    temp = 0;
    sceneObject().SetActive(false);
    spawnObject::CreatFx("HeroDieExplosion", transform().position());
    GameManger::playSound(kBoomSound);
}

void bulletMove::OnTriggerEnter(Collider& other) {
    // Burst switches the shot off, so a further contact with the same shot ends here and gives no
    // second explosion or sound.
    if (!sceneObject().activeInHierarchy()) return;
    if (other.CompareTag("co")) {
        Burst();
    } else if (!CompareTag("bullet") && other.CompareTag("enemy")) {
        // The hero's shots; the shooter's own pass through enemies.
        Burst();
        other.sceneObject().SetActive(false);
    }
}

void enemy01::Update() {
    if (GameManger::Over()) return;
    float dt = Time::DeltaTime();
    transform().Translate(transform().forward() * (moveSpeed * dt), Space::World);
    Temp += dt;
    // With the defaults, 1 unit per second for 8 seconds, the walker covers about 8 units before
    // it explodes. A tree removes it without an effect.
    if (Temp > lifeTime) {
        Temp = 0;
        spawnObject::CreatFx("HeroDieExplosion", transform().position());
        sceneObject().SetActive(false);
    }
}

// Trees are solid, the walker a trigger: it meets them as a trigger contact.
void enemy01::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("co")) sceneObject().SetActive(false);
}

void enemy02::Update() {
    if (GameManger::Over()) return;
    if (!hero) {
        hero = SceneObject::FindWithTag("hero");
    } else {
        Vec3 at = hero->transform().position();
        // The target takes the shooter's own height, so it turns about the vertical axis without
        // tilting.
        transform().LookAt({at.x, transform().position().y, at.z});
    }
    if (!hero || !hero->activeInHierarchy()) return;
    // Leaving here keeps the timer as it is: time with the hero out of range does not count
    // towards the next shot.
    if (Distance(hero->transform().position(), transform().position()) > range) return;
    TempAtkSpeed += Time::DeltaTime();
    if (TempAtkSpeed <= atkSpeed) return;
    TempAtkSpeed = 0;
    Vec3 at = transform().position();
    // The shot copies the shooter's rotation because bulletMove flies along its own forward axis.
    // The pointer is tested since no shot may come back.
    if (Transform* shot = spawnObject::GetCreatFx("bullet", at + Vec3(0, 0.5f, 0.3f))) shot->SetRotation(transform().rotation());
    spawnObject::CreatFx("atkExplosion", at + Vec3(0, 1.5f, 0.3f));
    // Longer runs bring slower fire, so a crowded road stays passable.
    int steps = GameManger::instance ? GameManger::instance->countMeter : 0;
    // The new interval applies from the next shot: at 250 steps it becomes 3 seconds. Below 100
    // and above 400 it keeps the value it last had.
    if (steps >= 100 && steps <= 200) atkSpeed = 4;
    else if (steps >= 201 && steps <= 300) atkSpeed = 3;
    else if (steps >= 301 && steps <= 400) atkSpeed = 2.5f;
}

void enemy03::Update() {
    if (GameManger::Over()) return;
    float dt = Time::DeltaTime();
    TempAtkSpeed += dt;
    if (TempAtkSpeed > atkSpeed) {
        hero = SceneObject::FindWithTag("hero");
        // The landing point is fixed here, so the hero can dodge by moving on during the leap.
        if (hero) heroPos = hero->transform().position();
        TempAtkSpeed = 0;
        CanJunp = true;
    }
    if (!hero) return;
    Transform& t = transform();
    if (CanJunp) {
        if (Distance(hero->transform().position(), t.position()) > reach) {
            CanJunp = false;
            return;
        }
        t.Translate(t.up() * (jumpSpeed * dt), Space::World);
        Vec3 at = t.position();
        Vec3 target{heroPos.x, 0, heroPos.z};
        // The pull covers a fraction of the remaining way, 4 * dt, clamped to 1 so that a long
        // frame cannot overshoot. It also draws the height towards 0, against the rise above.
        t.SetPosition(Lerp(at, target, Mathf::Clamp01(4 * dt)));
        jumpSpeed -= 15 * dt;
    }
    // Landing puts the jumper back on height 0 and restores the speed that the leap used up. The
    // first leap starts at 10, later ones at 20.
    if (t.position().y < -0.1f && CanJunp) {
        Vec3 at = t.position();
        t.SetPosition({at.x, 0, at.z});
        CanJunp = false;
        jumpSpeed = 20;
    }
}

}  // namespace games::herorunner
