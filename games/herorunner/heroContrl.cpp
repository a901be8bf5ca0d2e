/*
 * Drives the hero through a run, from roll to death to revival. FixedUpdate ages the power-ups,
 * then turns a pending request into one step when canmove allows; the Roll routine carries that
 * step across frames and raises canmove again at its end. Trigger hits collect an item, go through
 * Hurt, where a shield may absorb them, or start a fall, and the fatal ones meet in Die. Die sets
 * dead_ and hides the hero, and liveKillAll resets the run state so that the same object can go
 * on.
 */
#include "games/herorunner/heroContrl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Pool.h"
#include "games/herorunner/UImain.h"

namespace games::herorunner {

using namespace engine;

namespace {
constexpr int kStepSound = 0, kShieldSound = 1, kCoinSound = 2, kItemSound = 3, kChopSound = 4, kSwordSound = 5,
              kCrackSound = 6, kExpireSound = 7, kDeathSound = 9, kSlashSound = 10, kBreakSound = 11;

void Remove(Ref<SceneObject>& object) {
    if (object) object->SetActive(false);
    object = {};
}
}  // namespace

void heroContrl::Awake() {
    heroRigid = GetComponent<Rigidbody>();
    // The scene's speed is saved before a power-up can overwrite it; both the expiry and a revival
    // restore from this copy.
    ownSpeed_ = speed;
}

void heroContrl::activeGravityKinemati(bool check) {
    if (!heroRigid) return;
    heroRigid->SetIsKinematic(check);
    heroRigid->SetUseGravity(!check);
}

// ---- moving ----------------------------------------------------------------------------

void heroContrl::FixedUpdate() {
    // A falling or finished hero takes no new step, and its power-up timers stand still too,
    // because this return comes before UpdatePowerUps.
    if (GameManger::Over() || dropWater || hitRwall || hitLwall) return;
    UpdatePowerUps(Time::DeltaTime());
    Vec3 at = transform().position();
    // Left is tested before forward and right after it, so a right step starts only while forward
    // is false. A blocked side step drops the request and goes back to rolling forward.
    if (isLeft && canmove) {
        if (!PathClear({-1, 0, 0.3f}, {-1, 0, -0.3f}, 1)) {
            forward = true;
            isLeft = false;
            return;
        }
        if (!sMove) endpos = at + Vec3(-1, 0, 0);
        StartStep({0, 0, 1}, false);
        isLeft = false;
        forward = true;
    } else if (forward && canmove) {
        if (!PathClear({0.3f, 0, 1}, {-0.3f, 0, 1}, 0.8f)) {
            forward = false;  // stands until a side step
            return;
        }
        if (!sMove) endpos = at + Vec3(0, 0, 1);
        StartStep({1, 0, 0}, true);
        forward = true;
    } else if (isRight && canmove) {
        if (!PathClear({1, 0, 0.3f}, {1, 0, -0.3f}, 1)) {
            isRight = false;
            forward = true;
            return;
        }
        if (!sMove) endpos = at + Vec3(1, 0, 0);
        StartStep({0, 0, -1}, false);
        isRight = false;
        forward = true;
    }
}

// Two rays fan out from the hero's centre to either side of the travel direction. A solid that
// isn't tagged "co" doesn't block. With the axe an obstacle is felled and the loop goes on, so the
// second ray is still tested before the way counts as clear.
bool heroContrl::PathClear(Vec3 direction1, Vec3 direction2, float reach) {
    for (Vec3 direction : {direction1, direction2}) {
        // Obstacles are solid colliders: the probes look past every trigger (coins,
        // water, the floor's own triggers).
        if (!Physics::Raycast(transform().position(), direction, hit, reach, Physics::DefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore))
            continue;
        if (!hit.collider->CompareTag("co")) continue;
        if (!isAxe) return false;
        Chop(hit.collider->sceneObject());
    }
    return true;
}

void heroContrl::Chop(SceneObject& obstacle) {
    GameManger::playSound(kChopSound);
    GameManger::playSound(kCrackSound);
    spawnObject::CreatFx("swordTrail", transform(), {0, 0, 0.5f});
    spawnObject::CreatFx("treeExplosion", transform(), {0, 0, 0.5f});
    obstacle.SetActive(false);
}

// The axis is chosen so that the cube's top leans the way it travels: +x for a step along +z, +z
// for one along -x, -z for one along +x. countsStep is true for forward steps, the ones that add
// to the meter.
void heroContrl::StartStep(Vec3 axis, bool countsStep) {
    process = 0;
    StartRoutine(Roll(axis, countsStep));
    sMove = false;
}

// Moves the hero part of the way to endpos and turns it at 360 degrees a second until process
// reaches stepLength. At speed 5 that takes about 0.4 / 5 = 0.08 s, so roughly 29 degrees are
// turned in the loop; the lines after it supply the other 61 and snap to endpos, which the blend
// alone need not reach.
Routine heroContrl::Roll(Vec3 axis, bool countsStep) {
    GameManger::playSound(kStepSound);
    if (countsStep) GameManger::setMeter(1);
    canmove = false;
    process = 0;
    float rotated = 0;
    while (process < stepLength) {
        Transform& t = transform();
        t.SetPosition(Lerp(t.position(), endpos, Mathf::Clamp01(process)));
        float dt = Time::DeltaTime();
        process += dt * speed;
        float angle = dt * 360;
        t.RotateAround(t.position(), axis, angle);
        rotated += angle;
        co_await NextFrame();
    }
    // Exactly a quarter turn per step, whatever the frame times were.
    transform().RotateAround(transform().position(), axis, 90 - rotated);
    transform().SetPosition(endpos);
    sMove = false;
    canmove = true;
}

// ---- power-ups -------------------------------------------------------------------------

void heroContrl::UpdatePowerUps(float dt) {
    if (isAxe && (temAxeTime += dt) > powerUpSeconds) {
        GameManger::playSound(kExpireSound);
        spawnObject::CreatFx("AxeBroke", transform(), {-0.3f, 0, 0});
        Remove(axeHand);
        isAxe = false;
        temAxeTime = 0;
    }
    if (isShield && (temShieldTime += dt) > powerUpSeconds) {
        isShield = false;
        temShieldTime = 0;
        Remove(shileGO);
    }
    if (isSword) {
        Physics::OverlapSphere(transform().position(), 1, swordReach_);
        for (Collider* near : swordReach_) {
            // An enemy with several colliders can be listed more than once; the first entry
            // switches it off, and the active test keeps the rest from repeating the effects and
            // sound.
            if (!near->CompareTag("enemy") || !near->sceneObject().activeInHierarchy()) continue;
            near->sceneObject().SetActive(false);
            spawnObject::CreatFx("swordAtkFx", transform(), {0, 0, 2});
            GameManger::playSound(kSlashSound);
            spawnObject::CreatFx("HeroDieExplosion", transform(), {0.4f, 0, 0});
        }
        if ((temSwordTime += dt) > powerUpSeconds) {
            GameManger::playSound(kExpireSound);
            spawnObject::CreatFx("swordBroke", transform(), {0.4f, 0, 0});
            Remove(swordHand);
            isSword = false;
            temSwordTime = 0;
        }
    }
    if (isSpeed) {
        speed = poweredSpeed;
        if ((temSpeedTime += dt) > powerUpSeconds) {
            GameManger::playSound(kExpireSound);
            isSpeed = false;
            temSpeedTime = 0;
            speed = ownSpeed_;
        }
    }
    if (isFist) {
        bool over = (temFistTime += dt) > powerUpSeconds;
        // Expiry is settled first, so no shot is fired on the tick that passes ten seconds. Before
        // that, a shot goes out when tRate passes one second.
        if (!over && (tRate += dt) > 1) {
            spawnObject::CreatFx("fistbullet", transform(), {0, 0, 1});
            tRate = 0;
        }
        if (over) {
            GameManger::playSound(kExpireSound);
            spawnObject::CreatFx("FxgetFist", transform(), {0, 1, 0});
            Remove(FistHand);
            isFist = false;
            temFistTime = 0;
        }
    }
}

void heroContrl::useSkill() {
    static constexpr const char* skills[] = {"speed", "fist", "sword", "shield", "axe"};
    // Ids 0 to 4 pick from the table, so 3 drops "shield". Ids 6 to 10 just write a log line, and
    // 5 or an id outside these ranges does nothing.
    if (heroId >= 0 && heroId < 5) spawnObject::CreatFx(skills[heroId], transform().position());
    else if (heroId >= 6 && heroId <= 10) LogMessage("skill:{}", heroId);
}

// ---- pick-ups and hazards --------------------------------------------------------------

void heroContrl::OnTriggerEnter(Collider& other) {
    if (dead_) return;
    SceneObject& item = other.sceneObject();
    auto collect = [&](int slot) {
        GameManger::playSound(slot);
        item.SetActive(false);
    };
    auto place = [&](const char* name, Vec3 offset = {0, 0, 0}) -> SceneObject* {
        Transform* placed = spawnObject::GetCreatFx(name, transform(), offset);
        return placed ? &placed->sceneObject() : nullptr;
    };
    if (other.CompareTag("gold")) {
        collect(kCoinSound);
        place("FxhitCoin");
        GameManger::setCoin(1);
    } else if (other.CompareTag("shield")) {
        // The timer restarts before the isShield test, so a second shield taken 7 seconds into the
        // first gives a fresh ten seconds without adding another bubble. The sword, axe, fist and
        // speed pick-ups keep the same order.
        temShieldTime = 0;
        collect(kShieldSound);
        if (isShield) return;
        place("FxgetShield");
        if (SceneObject* bubble = place("Fxshield")) {
            bubble->transform().SetParent(&transform());
            bubble->transform().SetLocalPosition({0, 0, 0});
            shileGO = bubble;
        }
        isShield = true;
    } else if (other.CompareTag("sword")) {
        temSwordTime = 0;
        collect(kSwordSound);
        if (isSword) {
            place("FxgetSword", {0, 0, 1});
            return;
        }
        swordHand = place("swordHand");
        place("FxgetSword", {0, 0, 1});
        isSword = true;
    } else if (other.CompareTag("axe")) {
        temAxeTime = 0;
        collect(kItemSound);
        if (isAxe) return;
        axeHand = place("axeHand");
        isAxe = true;
    } else if (other.CompareTag("Hp")) {
        GameManger::playSound(kShieldSound);
    } else if (other.CompareTag("bullet")) {
        item.SetActive(false);
        Hurt();
    } else if (other.CompareTag("enemy")) {
        item.SetActive(false);
        Hurt();
    } else if (other.CompareTag("jianchi")) {
        // Stored before Hurt, because a shield that absorbs the hit removes the trap through this
        // handle; bullets and enemies are switched off before the call instead.
        jianchiGo = &item;
        Hurt();
    } else if (other.CompareTag("water")) {
        // Falls go to StartFall and not to Hurt, so a shield doesn't save the hero from water or
        // an edge. The flag halts FixedUpdate until a revival clears it.
        dropWater = true;
        item.SetActive(false);
        StartFall();
    } else if (other.CompareTag("lco")) {
        hitLwall = true;
        StartFall();
    } else if (other.CompareTag("rco")) {
        hitRwall = true;
        StartFall();
    } else if (other.CompareTag("fist")) {
        temFistTime = 0;
        collect(kItemSound);
        if (isFist) return;
        FistHand = place("fistHand");
        place("FxgetFist", {0, 0, 1});
        isFist = true;
    } else if (other.CompareTag("speed")) {
        temSpeedTime = 0;
        collect(kItemSound);
        if (isSpeed) return;
        place("FxgetSpeed", {0, 0, 1});
        isSpeed = true;
    }
}

void heroContrl::Hurt() {
    if (!isShield) {
        diePos = transform().position();
        Die();
        return;
    }
    // One hit uses up the shield. The handles may be empty, as jianchiGo can be after a bullet,
    // and Remove passes over those.
    Remove(shileGO);
    spawnObject::CreatFx("shiledExposion", transform());
    GameManger::playSound(kBreakSound);
    isShield = false;
    temShieldTime = 0;
    Remove(jianchiGo);
}

void heroContrl::StartFall() {
    activeGravityKinemati(false);
    StartRoutine(DieAfterFall());
}

Routine heroContrl::DieAfterFall() {
    // Taken before the wait, while the hero is still about where it left the road; liveKillAll
    // needs this z to put it back.
    diePos = transform().position();
    co_await WaitForSeconds(fallSeconds);
    Die();
}

// A death runs once: the best is saved and the run's coins banked a single time, even
// when a fall and a hit overlap.
void heroContrl::Die() {
    if (dead_) return;
    dead_ = true;
    GameManger* game = GameManger::instance.Get();
    if (game) {
        if (Prefs::GetInt("score") < game->countMeter) Prefs::SetInt("score", game->countMeter);
        game->isOver = true;
    }
    // liveKillAll sets isAliveOnce, so the first death goes on to Gameover below and a later one
    // opens the panel directly.
    if (isAliveOnce) {
        // No second offer: the run's coins are in the bank already.
        if (UImain* ui = UImain::instance.Get()) ui->ShowPanel(1, true);
        spawnObject::CreatFx("HeroDieExplosion", transform());
        GameManger::playSound(kDeathSound);
        sceneObject().SetActive(false);
        return;
    }
    if (game) game->Gameover();
    GameManger::playSound(kDeathSound);
    spawnObject::CreatFx("HeroDieExplosion", transform());
    sceneObject().SetActive(false);
}

// ---- revival ---------------------------------------------------------------------------

void heroContrl::liveKillAll() {
    Vec3 at = transform().position();
    if (GameManger* game = GameManger::instance.Get()) game->setSound(0.5f);
    for (Collider* near : Physics::OverlapSphere(at, 3)) {
        if (!near->CompareTag("enemy") && !near->CompareTag("bullet") && !near->CompareTag("jianchi")) continue;
        near->sceneObject().SetActive(false);
        spawnObject::CreatFx("HeroDieExplosion", transform(), {0.4f, 0, 0});
    }
    // Back on its feet on the road whatever took it: water, an edge or a hit.
    activeGravityKinemati(true);
    if (heroRigid) heroRigid->SetVelocity({0, 0, 0});
    // x snaps to a whole column inside the road and z to the middle of a unit: at.x 6.2 rounds to
    // 6 and is clamped to 5, and diePos.z 12.7 becomes 12.5. diePos is zeroed further down, so it
    // must be read first.
    float x = Mathf::Clamp(std::round(at.x), roadLeft, roadRight);
    transform().SetPosition({x, 0, std::floor(diePos.z) + 0.5f});
    transform().SetRotation(IdentityRotation);
    GameManger::playSound(kSlashSound);
    spawnObject::CreatFx("swordAtkFx", transform(), {0, 0, 2});
    canmove = true;
    sMove = false;
    forward = true;
    isLeft = isRight = false;
    dropWater = hitLwall = hitRwall = false;
    diePos = {0, 0, 0};
    isAliveOnce = true;
    dead_ = false;
    isSword = isShield = isAxe = isFist = false;
    // Tested before isSpeed is cleared; the other way round the hero would keep poweredSpeed after
    // the revival.
    if (isSpeed) speed = ownSpeed_;
    isSpeed = false;
    temAxeTime = temShieldTime = temSwordTime = temSpeedTime = temFistTime = 0;
    Remove(axeHand);
    Remove(swordHand);
    Remove(shileGO);
    Remove(FistHand);
}

}  // namespace games::herorunner
