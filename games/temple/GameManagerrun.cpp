/*
 * Builds the path with a cursor: nextPos is where the next piece goes, generateDirection is the
 * way the leg runs, and groundCount and trapCount decide what may be placed there. OnPrepare fills
 * the pools, measures the pieces and lays the first stretch, in that order, since each stage uses
 * the one before. After that the path grows by calls to CreatePath, which takes pieces from the
 * pools with GetObject and moves the cursor on. Two polling routines release the fireball and hide
 * the start point.
 */
#include "games/temple/GameManagerrun.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/temple/FireBallControllerrun.h"
#include "games/temple/PlayerControllerrun.h"

namespace games::temple {

using namespace engine;

namespace {

// The size of the box around every mesh of a piece, its children included.
Vec3 RenderSize(const SceneObject* piece) {
    if (!piece) return Vec3(0);
    auto renderers = piece->GetComponentsInChildren<MeshRenderer>(true);
    if (renderers.empty()) return Vec3(0);
    // Starting from a real renderer's box, not an empty one at the origin, keeps the origin from
    // being counted into the size.
    Bounds all = renderers[0]->bounds();
    for (auto* r : renderers) all.Encapsulate(r->bounds());
    return all.size();
}

// An empty pool gives null, which RenderSize turns into a zero size.
SceneObject* FirstMember(const Pool& pool) { return pool.members.empty() ? nullptr : pool.members[0].Get(); }

}  // namespace

void GameManagerrun::OnEnable() {
    diedToken_ = PlayerControllerrun::PlayerDied.Add(this, [this] { PlayerController_PlayerDied(); });
}

void GameManagerrun::OnDisable() { PlayerControllerrun::PlayerDied.RemoveAndClear(diedToken_); }

void GameManagerrun::OnPrepare() {
    // Reset before any path is laid, because TrapLevel and PickATrap read the score while the
    // first steps are made.
    if (auto* bank = ScoreManagerrun::Instance.Get()) bank->Reset();
    // With initialGround 15 this makes 30 ground tiles, and 15 for each of the counts below.
    groundNumber = 2 * initialGround;
    lastGroundNumber = stairNumber = trapNumber = rockPackNumber = initialGround;
    InitialObjects();
    // Measured on the first clones, made at the origin with no rotation.
    lastGroundSize = RenderSize(FirstMember(listLastGround));
    groundSize = RenderSize(FirstMember(listGround));
    sawTrapSize = RenderSize(FirstMember(listSawTrap));
    generateDirection = Vectors::Forward;
    // The cursor starts one tile length past the hand-placed first tile, so groundSize must be
    // known by now.
    if (firstGround) nextPos = firstGround->transform().position() + generateDirection * groundSize.x;
    DrawLegLength();
    groundCount = 0;
    StartRoutine(CheckAndEnableFireball());
    // Five plain tiles form a run-up with no traps, gaps or coins. They don't raise groundCount,
    // so the first leg is longer by these five.
    for (int i = 0; i < 5; ++i) CreateGround();
    for (int i = 0; i < initialGround; ++i) CreatePath();
}

void GameManagerrun::OnGameStarted() {
    if (auto* sound = SoundManagerrun::Instance.Get(); sound && sound->background.clip)
        sound->PlayMusic(sound->background, true);
    StartRoutine(WaitAndHideStartPoint());
}

void GameManagerrun::OnGameEnding() {
    if (auto* sound = SoundManagerrun::Instance.Get(); sound && sound->background.clip) sound->StopMusic();
}

void GameManagerrun::OnGameOverSound() {
    if (auto* sound = SoundManagerrun::Instance.Get()) sound->PlaySound(sound->gameOver);
}

void GameManagerrun::InitialObjects() {
    // Templates are taken in turn: with 4 of them the clones use 0, 1, 2, 3, 0 and so on. Without
    // templates the pool stays empty.
    auto fill = [this](Pool& pool, int count) {
        for (int i = 0; i < count && !pool.templates.empty(); ++i) {
            const Prefab& t = pool.templates[size_t(i) % pool.templates.size()];
            if (SceneObject* clone = Instantiate(t, Vec3(0), IdentityRotation, &transform())) {
                pool.members.push_back(clone);
                clone->SetActive(false);
            }
        }
    };
    // Unset templates are dropped here, so cloning never picks an empty one. The list is passed by
    // value, which lets its entries be moved out while the scene's own prefabs stay as they are.
    auto kind = [](Pool& pool, std::vector<Prefab> templates) {
        pool.templates.clear();
        for (Prefab& t : templates)
            if (t) pool.templates.push_back(std::move(t));
    };
    kind(listGround, {groundTemplate});
    kind(listLastGround, {lastGroundTemplate});
    kind(listStair, {stairTemplate});
    kind(listRock, rockTemplates);
    kind(listObstacle, obstacleTemplates);
    kind(listCoin, {coinTemplate});
    kind(listSpeedDownTrap, {speedDownTrapTemplate});
    kind(listThornTrap, {thornTrapTemplate});
    kind(listSawTrap, {sawTrapTemplate});
    kind(listFireTrap, {fireTrapTemplate});
    kind(listIceTrap, {iceTrapTemplate});
    kind(listTorusTrap, {torusTrapTemplate});
    kind(listBullet, {bulletTemplate});
    fill(listGround, groundNumber);
    fill(listLastGround, lastGroundNumber);
    fill(listStair, stairNumber);
    fill(listRock, rockPackNumber);
    fill(listObstacle, initialGround);
    fill(listCoin, groundNumber);
    for (int i = 0; i < trapNumber; ++i)
        for (Pool* pool : {&listSpeedDownTrap, &listThornTrap, &listSawTrap, &listFireTrap, &listIceTrap,
                           &listTorusTrap, &listBullet})
            fill(*pool, 1);
}

SceneObject* GameManagerrun::GetObject(Pool& pool) {
    SceneObject* free = nullptr;
    // The first inactive member wins; a member whose object no longer exists is passed over.
    for (auto& member : pool.members)
        if (SceneObject* o = member.Get(); o && !o->activeInHierarchy()) {
            free = o;
            break;
        }
    if (!free && !pool.templates.empty()) {
        // The pool's size carries on the turn that filling began: 15 rocks from 4 templates ended
        // on index 2, and 15 % 4 gives 3 for the next.
        const Prefab& t = pool.templates[pool.members.size() % pool.templates.size()];
        free = Instantiate(t, Vec3(0), IdentityRotation, &transform());
        if (!free) return nullptr;
        free->SetActive(false);
        pool.members.push_back(free);
    }
    if (!free) return nullptr;
    free->transform().SetParent(nullptr, true);
    // Activation comes before the caller positions the piece, so the piece is briefly active at
    // its old place. It also makes components such as the coin run OnEnable again for each reuse.
    free->SetActive(true);
    return free;
}

void GameManagerrun::ReturnToPool(SceneObject& piece) {
    piece.transform().SetPosition(Vec3(0));
    piece.transform().SetRotation(IdentityRotation);
    piece.transform().SetParent(&transform(), true);
    // This is what marks the piece as free for GetObject.
    piece.SetActive(false);
}

void GameManagerrun::RandomRotationObject(SceneObject& object) {
    // 0, 90, 180 or 270, and 360 once in 361 draws.
    int yaw = Random::Range(0, 361) / 90 * 90;
    // Integer division drops the remainder first: a draw of 275 becomes 3, then 270.
    object.transform().SetEulerAngles({0, float(yaw), 0});
}

// The upper bound of an integer range is exclusive, hence the + 1: limits 4 and 7 give 4, 5, 6 or
// 7.
void GameManagerrun::DrawLegLength() { groundNumberOnPath = Random::Range(minGroundNumber, maxGroundNumber + 1); }

int GameManagerrun::TrapLevel() const {
    auto* bank = ScoreManagerrun::Instance.Get();
    int score = bank ? bank->Score : 0;
    // With a step of 10, a score of 37 is level 3. A step of zero or less gives level 0 and avoids
    // the division.
    return scoreToCreateNewTrap > 0 ? score / scoreToCreateNewTrap : 0;
}

// CreatePath has already counted the step being placed, so on a leg of 5 the tiles 2, 3 and 4
// qualify while 1 and 5 do not.
bool GameManagerrun::SpecialTileAllowed() const {
    // Never on a leg's first or last straight tile, never more than two in a row.
    return trapCount <= 1 && groundCount >= 2 && groundCount < groundNumberOnPath;
}

void GameManagerrun::CreateGround() {
    SceneObject* tile = GetObject(listGround);
    if (!tile) return;
    tile->transform().SetPosition(nextPos);
    RandomRotationObject(*tile);
    nextPos = tile->transform().position() + generateDirection * groundSize.x;
}

void GameManagerrun::PlaceCorner() {
    SceneObject* corner = GetObject(listLastGround);
    // Leaving early changes no counter, so the next path step tries the corner again.
    if (!corner) return;
    corner->transform().SetPosition(nextPos);
    RandomRotationObject(*corner);
    Vec3 at = corner->transform().position();
    if (SceneObject* rock = GetObject(listRock)) rock->transform().SetPosition(at);
    float r = Random::Value();
    // At 10 points a level, torus traps begin at a score of 50.
    if (r < trapFrequency && TrapLevel() >= 5) {
        // The torus stands one corner beyond, in line with the leg just built, and
        // shoots back along it; anything already on that line gets a coin instead.
        if (Physics::Raycast(at + Vectors::Up * (groundSize.y + 0.5f), -generateDirection, 20)) {
            CreateCoin(*corner);
        } else if (SceneObject* torus = GetObject(listTorusTrap)) {
            torus->transform().SetPosition(at + generateDirection * lastGroundSize.x);
            torus->transform().Translate(Vectors::Up * lastGroundSize.y, Space::World);
            if (generateDirection == Vectors::Right) torus->transform().SetEulerAngles({0, 90, 0});
            torus->SetActive(true);
        }
    }
    // The turn comes after the torus is placed, which needs the old direction, and before nextPos
    // is set, which needs the new one.
    generateDirection = generateDirection == Vectors::Forward ? Vectors::Right : Vectors::Forward;
    groundCount = 0;
    trapCount = 0;
    DrawLegLength();
    nextPos = at + generateDirection * lastGroundSize.x;
}

// The kinds are tried in a fixed order: corner, trap, stair, gap, obstacle, plain tile. A later
// kind is drawn only when the earlier ones did not come up, so each frequency applies to what the
// earlier draws leave over.
void GameManagerrun::CreatePath() {
    if (groundCount == groundNumberOnPath) {
        PlaceCorner();
        return;
    }
    // Counted before anything is placed, so traps, stairs and gaps use up the leg's length just as
    // plain tiles do.
    ++groundCount;
    float r1 = Random::Value();
    if (r1 <= trapFrequency && SpecialTileAllowed()) {
        ++trapCount;
        SceneObject* trap = PickATrap();
        if (!trap) return;
        Transform& t = trap->transform();
        t.SetPosition(nextPos);
        if (trap->CompareTag("SawTrap")) {
            // Its origin sits one unit into a slot sawTrapSize.x long.
            if (generateDirection == Vectors::Forward) {
                t.SetEulerAngles({0, 270, 0});
                t.Translate({0, 0, 1}, Space::World);
            } else {
                t.Translate({1, 0, 0}, Space::World);
            }
            // The origin has already moved one unit, so the rest of the slot is its length less
            // one. From z = 20 with a slot of 6, the trap sits at 21 and the next piece at 26.
            nextPos = t.position() + generateDirection * (sawTrapSize.x - 1);
        } else {
            nextPos = t.position() + generateDirection * groundSize.x;
        }
        return;
    }
    // Both draws must succeed: with stairFrequency 0.1 the chance is 0.5 * 0.1 = 0.05.
    if (Random::Value() < 0.5f && Random::Value() <= stairFrequency) {
        SceneObject* stair = GetObject(listStair);
        if (!stair) return;
        stair->transform().SetPosition(nextPos);
        if (generateDirection == Vectors::Forward) stair->transform().SetEulerAngles({0, 270, 0});
        // Each stair lowers the rest of the path by one unit.
        nextPos = stair->transform().position() + generateDirection * groundSize.x + Vec3(0, -1, 0);
        // A stair ends a row of special tiles, so two more may follow it.
        trapCount = 0;
        return;
    }
    SceneObject* tile = GetObject(listGround);
    if (!tile) return;
    tile->transform().SetPosition(nextPos);
    RandomRotationObject(*tile);
    // The cursor moves on before the gap is drawn. That is why taking the tile away below leaves
    // an empty slot and not a place for the next piece.
    nextPos = tile->transform().position() + generateDirection * groundSize.x;
    if (Random::Value() <= hiddenGroundFrequency && SpecialTileAllowed()) {
        // A gap: the tile goes straight back and the slot stays empty.
        ++trapCount;
        ReturnToPool(*tile);
        // An empty slot has nothing that could later reach the recycling trigger and ask for a new
        // step, so one is made now to keep the number of path pieces up. The limit of two special
        // tiles in a row also bounds this recursion.
        CreatePath();
        return;
    }
    if (Random::Value() <= obstacleFrequency && SpecialTileAllowed()) {
        ++trapCount;
        if (SceneObject* obstacle = GetObject(listObstacle)) {
            obstacle->transform().SetPosition(tile->transform().position() + Vectors::Up * groundSize.y);
            RandomRotationObject(*obstacle);
        }
        return;
    }
    // A plain tile ends the row of special ones, and it is the only straight tile that may carry a
    // coin.
    trapCount = 0;
    CreateCoin(*tile);
}

// Higher trap levels widen the choice, with equal chances for each kind within a level. The pool
// is picked first, then GetObject supplies the piece, so the result can be null when that pool has
// no template.
SceneObject* GameManagerrun::PickATrap() {
    auto* bank = ScoreManagerrun::Instance.Get();
    int score = bank ? bank->Score : 0;
    int level = TrapLevel();
    Pool* byIndex[5] = {&listSpeedDownTrap, &listThornTrap, &listFireTrap, &listIceTrap, &listSawTrap};
    Pool* pool = &listSpeedDownTrap;
    if (score < scoreToCreateNewTrap) {
        pool = &listSpeedDownTrap;
    } else if (level == 1) {
        pool = Random::Value() < 0.5f ? &listSpeedDownTrap : &listThornTrap;
    } else if (level == 2) {
        // The upper bound is exclusive: at level 2 the draw is 0 to 2, speed-down, thorn or fire.
        // Level 3 adds ice.
        pool = byIndex[Random::Range(0, 3)];
    } else if (level == 3) {
        pool = byIndex[Random::Range(0, 4)];
    } else {
        // From level 4: 0 speed-down, 1 thorn, 2 fire, 3 saw, 4 ice.
        Pool* fromFour[5] = {&listSpeedDownTrap, &listThornTrap, &listFireTrap, &listSawTrap, &listIceTrap};
        pool = fromFour[Random::Range(0, 5)];
    }
    return GetObject(*pool);
}

void GameManagerrun::CreateCoin(SceneObject& tile) {
    if (Random::Value() > coinFrequency) return;
    // The coin hangs at one of two heights above the tile's top, with equal chance.
    float h = Random::Value() <= 0.5f ? 1.0f : 2.5f;
    if (SceneObject* coin = GetObject(listCoin))
        coin->transform().SetPosition(tile.transform().position() + Vectors::Up * (groundSize.y + h));
}

Routine GameManagerrun::CheckAndEnableFireball() {
    if (fireBall) fireBall->SetActive(false);
    for (;;) {
        auto* player = playerController.Get();
        if (!fireBall) co_return;
        // This is the same distance at which the ball's Update matches the runner's pace, so the
        // chase starts near balance.
        if (player && Distance(fireBall->transform().position(), player->transform().position()) >= maxDistance) {
            fireBall->SetActive(true);
            // The ball is activated first, then Initial starts its routines.
            if (auto* ball = fireBall->GetComponent<FireBallControllerrun>()) ball->Initial();
            co_return;
        }
        co_await NextFrame();
    }
}

Routine GameManagerrun::WaitAndHideStartPoint() {
    for (;;) {
        Camera* camera = Camera::main();
        if (!startPoint) co_return;
        // Viewport height runs from 0 to 1 inside the view, so a value above 2 is well outside it.
        // A check every half second is enough for something that is hidden once.
        if (camera && camera->WorldToViewportPoint(startPoint->transform().position()).y > 2) {
            startPoint->SetActive(false);
            co_return;
        }
        co_await WaitForSeconds(0.5f);
    }
}

}  // namespace games::temple
