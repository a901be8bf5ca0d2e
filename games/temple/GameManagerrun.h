#pragma once
// Divuvu Vizovo's game manager: clones the path's pieces into pools at start, lays the
// zig-zag path ahead of the runner one step at a time (tiles, corners, stairs, gaps,
// obstacles, coins and traps chosen by score), releases the fireball once the runner
// is far enough ahead, and runs the framework's game-state skeleton.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/GameManager.h"
#include "games/temple/Framework.h"

namespace games::temple {

class PlayerControllerrun;

// Clones of one or more templates, inactive under the manager while free.
struct Pool {
    // Cloned in turn: the first template, the second, ... and round again.
    std::vector<engine::Prefab> templates;
    std::vector<engine::Ref<engine::SceneObject>> members;
};

class GameManagerrun final : public framework::GameManager<Temple> {
public:
    // Chances per tile, each drawn uniformly in [0, 1].
    float coinFrequency = 0.1f;
    float stairFrequency = 0.1f;  // after a 50 % draw
    float hiddenGroundFrequency = 0.1f;
    float trapFrequency = 0.1f;  // also gates the corners' torus traps
    float obstacleFrequency = 0.1f;
    // Straight tiles in a leg, inclusive.
    int minGroundNumber = 4;
    int maxGroundNumber = 7;
    // Path steps made at start; also sizes the pools.
    int initialGround = 15;
    // Points per trap level.
    int scoreToCreateNewTrap = 10;
    // Units per second of a torus trap's bullets.
    float bulletSpeed = 10;
    // How far ahead the runner gets before the fireball rolls, and how far behind it keeps.
    float maxDistance = 10;

    // Set in the scene.
    engine::Ref<PlayerControllerrun> playerController;
    engine::Ref<engine::SceneObject> firstGround, startPoint, fireBall;
    engine::Prefab groundTemplate, lastGroundTemplate, stairTemplate, speedDownTrapTemplate, thornTrapTemplate,
        sawTrapTemplate, fireTrapTemplate, iceTrapTemplate, torusTrapTemplate, bulletTemplate, coinTemplate;
    std::vector<engine::Prefab> obstacleTemplates, rockTemplates;
    engine::Prefab freezingParticle, firedParticle;

    // Render-bounds sizes of the ground, corner and saw-trap templates, measured at start.
    engine::Vec3 groundSize{0}, lastGroundSize{0}, sawTrapSize{0};

    Pool listGround, listLastGround, listStair, listSpeedDownTrap, listThornTrap, listSawTrap, listFireTrap,
        listIceTrap, listTorusTrap, listBullet, listObstacle, listRock, listCoin;
    int groundNumber = 0, lastGroundNumber = 0, stairNumber = 0, trapNumber = 0, rockPackNumber = 0;

    // The leg being built.
    engine::Vec3 generateDirection = engine::Vectors::Forward;
    engine::Vec3 nextPos{0};
    int groundNumberOnPath = 0;
    int groundCount = 0;
    // Special tiles (trap, gap, obstacle) just placed in a row.
    int trapCount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void PlayerController_PlayerDied() { GameOver(); }

    // One path step: a corner, a trap, a stair, a gap, an obstacle or a plain tile.
    void CreatePath();
    // The first free member of the pool, detached and made active. A pool with no free
    // member grows by one clone, so the generator never goes without a piece.
    engine::SceneObject* GetObject(Pool& pool);
    engine::SceneObject* GetBullet() { return GetObject(listBullet); }
    // Puts a piece back in its pool: at the origin, unturned, under the manager, inactive.
    void ReturnToPool(engine::SceneObject& piece);
    void CreateGround();
    void CreateCoin(engine::SceneObject& tile);
    engine::SceneObject* PickATrap();
    static void RandomRotationObject(engine::SceneObject& object);
    void InitialObjects();

    // The trap level: the score's number of whole trap steps.
    int TrapLevel() const;

protected:
    void OnPrepare() override;
    void OnGameStarted() override;
    void OnGameEnding() override;
    void OnGameOverSound() override;

private:
    engine::Routine CheckAndEnableFireball();
    engine::Routine WaitAndHideStartPoint();
    void DrawLegLength();
    bool SpecialTileAllowed() const;
    void PlaceCorner();
    engine::EventToken diedToken_ = 0;
};

}  // namespace games::temple
