/*
 * Grows the path ahead of the runner and turns taps into stopped tiles. OnPrepare draws the theme,
 * lays the opening tiles and starts CRBuildPath, which adds a step through PlaceNextPlane whenever
 * fewer than totalPlaneOnScene children remain. Static tiles become children and so pace the path;
 * moving tiles stay outside that count and go into listMovingPlane in path order. Update works
 * through that list by listIndex. The turn sign, countPlane and planePosition carry the path from
 * one step to the next, and gameOver ends both the building and the tapping.
 */
#include "games/crossy/GameManagercrosy.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "games/crossy/PlayerControllercrosy.h"

namespace games::crossy {

using namespace engine;

namespace {
// Gives `target`'s mesh renderers the meshes and materials of the template's, in order.
void TakeLook(SceneObject& target, const Prefab& look) {
    SceneObject* probe = Instantiate(look, Vec3(0), IdentityRotation);
    if (!probe) return;
    auto from = probe->GetComponentsInChildren<MeshRenderer>(true);
    auto to = target.GetComponentsInChildren<MeshRenderer>(true);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        to[i]->SetMesh(from[i]->mesh());
        to[i]->SetSharedMaterials(from[i]->sharedMaterials());
    }
    DestroyNow(probe);
}

bool PointerOverUi() {
    auto* events = EventSystem::current();
    return events && events->IsPointerOverUI();
}

// The rotation of a left-run moving tile (90 degrees toward -X about the vertical).
bool TurnedLeft(Quat q) { return std::fabs(glm::dot(q, Euler(0, -90, 0))) > 0.999999f; }
}  // namespace

void GameManagercrosy::OnPrepare() {
    Vec3 size = TemplateBounds(normalSummerPlaneTemplate).size();
    xPlaneScale = Mathf::Round(size.x);
    yPlaneScale = Mathf::Round(size.y);
    zPlaneScale = Mathf::Round(size.z);

    isWinter = !(Random::Value() <= 0.5f);
    normalPlane = isWinter ? normalWinterPlaneTemplate : normalSummerPlaneTemplate;
    lastForwardPlane = isWinter ? lastForwardWinterPlaneTemplate : lastForwardSummerPlaneTemplate;
    lastLeftPlane = isWinter ? lastLeftWinterPlaneTemplate : lastLeftSummerPlaneTemplate;
    movingPlane = isWinter ? winterMovingPlaneTemplate : normalMovingPlaneTemplate;
    SetActive(snowParticle, isWinter);

    Vec3 start = firstPlane ? firstPlane->transform().position() : Vec3(0);
    planePosition = start + forwardDirection * zPlaneScale;
    if (firstPlane) {
        TakeLook(*firstPlane, normalPlane);
        firstPlane->transform().SetParent(&transform(), true);
        currentPlane = firstPlane;
    }
    if (auto* bank = ScoreManagercrosy::Instance.Get()) bank->Reset();

    // With the defaults, the first tile, five ahead and three behind make nine children, which
    // already meets totalPlaneOnScene, so building waits until a tile is destroyed.
    for (int i = 0; i < initialPlanes; ++i) {
        PlaceStatic(normalPlane, planePosition, 0);
        planePosition += forwardDirection * zPlaneScale;
    }
    // Three tiles behind the start, so the runner does not stand at the world's edge.
    Ref<SceneObject> ahead = currentPlane;
    for (int i = 1; i <= 3; ++i) PlaceStatic(normalPlane, start - forwardDirection * (zPlaneScale * float(i)), 0);
    // PlaceStatic made each rear tile the current one; the front tile is put back because a run's
    // first tile is measured from currentPlane.
    currentPlane = ahead;

    planeNumber = DrawPlaneNumber();
    firstPlaneOnForwardIsCreated = true;
    movingPlaneFrequency = firstMovingPlaneFrequency;
    StartRoutine(CRBuildPath());
    if (auto* sound = SoundManagercrosy::Instance.Get()) sound->PlayMusic(sound->background, true);
}

void GameManagercrosy::OnGameOver() {
    if (auto* sound = SoundManagercrosy::Instance.Get()) sound->StopMusic();
}

int GameManagercrosy::DrawPlaneNumber() const { return Random::Range(minPlaneNumber, maxPlaneNumber); }

Routine GameManagercrosy::CRBuildPath() {
    while (!gameOver) {
        if (transform().childCount() < totalPlaneOnScene) {
            ++countPlane;
            PlaceNextPlane();
        }
        co_await NextFrame();
    }
}

// A run is counted in steps: step 1 is the tile after the corner, the middle steps go through
// PlaceRunTile and step planeNumber is the next corner. After a corner, step 1 doesn't test for
// the next one, so planeNumber has to be at least 2 for the run to end.
void GameManagercrosy::PlaceNextPlane() {
    const bool forward = turn > 0;
    bool& firstCreated = forward ? firstPlaneOnForwardIsCreated : firstPlaneOnRightIsCreated;
    (forward ? firstPlaneOnRightIsCreated : firstPlaneOnForwardIsCreated) = false;
    const Vec3 direction = forward ? forwardDirection : leftDirection;
    const float yaw = forward ? 0.0f : 90.0f;
    if (!firstCreated) {
        // The run's first tile, flush with the far side of the corner it turns from.
        firstCreated = true;
        // Half the difference between a tile's length and width lines the new tile up with the
        // corner's far end. For a length of 4 and a width of 2, d is 1: after a forward run the
        // tile's centre goes 3 toward -X and 1 toward +Z from the corner's centre, so the edges
        // touch.
        float d = std::fabs(zPlaneScale - xPlaneScale) / 2;
        Vec3 p = currentPlane ? currentPlane->transform().position() : planePosition;
        Vec3 at = forward ? Vec3(p.x - d, p.y, p.z + d + xPlaneScale) : Vec3(p.x - d - xPlaneScale, p.y, p.z + d);
        SceneObject* tile = PlaceStatic(normalPlane, at, yaw);
        if (tile) RollCoin(*tile, goldFrequency);
        planePosition = at + direction * zPlaneScale;
    } else if (countPlane == planeNumber) {
        // planePosition is left alone here: flipping turn makes the next step a first tile, which
        // works out its place from this corner.
        SceneObject* corner = PlaceStatic(forward ? lastForwardPlane : lastLeftPlane, planePosition, yaw);
        if (auto* plane = corner ? corner->GetComponent<PlaneControllercrosy>() : nullptr) plane->isTheLastPlane = true;
        countPlane = 0;
        turn = -turn;
        planeNumber = DrawPlaneNumber();
        if (corner) RollCoin(*corner, goldFrequency);
    } else {
        PlaceRunTile(forward);
    }
}

SceneObject* GameManagercrosy::PlaceStatic(const Prefab& prefab, Vec3 position, float yaw) {
    SceneObject* tile = Instantiate(prefab, position, Euler(0, yaw, 0));
    if (!tile) return nullptr;
    tile->transform().SetParent(&transform(), true);
    currentPlane = tile;
    return tile;
}

void GameManagercrosy::PlaceRunTile(bool forward) {
    float r = Random::Value();
    // Moving rows fall on even steps, so with planeNumber 9 they can come at 2, 4, 6 and 8. The
    // odd step before each one is static and gives the row a line to snap to.
    if (r <= movingPlaneFrequency && countPlane != 0 && countPlane % 2 == 0) {
        PlaceMovingRow(forward);
        return;
    }
    SceneObject* tile = PlaceStatic(normalPlane, planePosition, forward ? 0.0f : 90.0f);
    planePosition += (forward ? forwardDirection : leftDirection) * zPlaneScale;
    if (tile) RollCoin(*tile, goldFrequency);
}

void GameManagercrosy::PlaceMovingRow(bool forward) {
    const int m = countMovingPlane;
    // Rows grow with the count: with bridgeNumber 5, rows 0 to 4 have one tile, rows 5 to 9 two,
    // and row 10 three. At those same multiples the chance drops, from 0.9 to 0.8 at row 5 and
    // down to 0.5 at row 20.
    const int k = bridgeNumber > 0 ? m / bridgeNumber : 0;
    if (movingPlaneFrequency <= limitMovingPlaneFrequency)
        movingPlaneFrequency = limitMovingPlaneFrequency;
    else if (m != 0 && bridgeNumber > 0 && m % bridgeNumber == 0)
        // Never below the floor, whatever the float sums make of the steps.
        movingPlaneFrequency = std::max(limitMovingPlaneFrequency, movingPlaneFrequency - amplitudeDecreases);
    countMovingPlane = m + 1;

    for (int i = 0; i <= k; ++i) {
        int a = Random::Range(minFluctuationRange, maxFluctuationRange);
        float s = Random::Value();
        SceneObject* tile = Instantiate(movingPlane, planePosition, Euler(0, forward ? 0.0f : -90.0f, 0));
        planePosition += (forward ? forwardDirection : leftDirection) * zPlaneScale;
        if (!tile) continue;
        auto* plane = tile->GetComponent<PlaneControllercrosy>();
        if (!plane) plane = tile->AddComponent<PlaneControllercrosy>();
        // The tile starts at one end of its swing and the top flag sends it back across the line:
        // with a = 4 it starts at +4 and first swings to -4.
        float shift = s < 0.5f ? float(a) : -float(a);
        Vec3 p = tile->transform().position();
        if (forward) {
            tile->transform().SetPosition({p.x + shift, p.y, p.z});
            plane->isTheTopXAxis = s < 0.5f;
            plane->movingByXAxis = true;
        } else {
            tile->transform().SetPosition({p.x, p.y, p.z + shift});
            plane->isTheTopZAxis = s < 0.5f;
            plane->movingByXAxis = false;
        }
        plane->planeMovingSpeed = Random::Range(minPlaneSpeed, maxPlaneSpeed);
        plane->movingAmplitude = a;
        plane->isMove = true;
        listMovingPlane.push_back(plane);
        currentPlane = tile;
    }
}

// The draw is compared strictly, so the chance of 1 given for a perfect stop pays even on a draw
// of 1.
void GameManagercrosy::RollCoin(SceneObject& tile, float chance) {
    // A chance of 0 never pays, even on a draw of exactly 0.
    if (chance <= 0 || chance < Random::Value()) return;
    Vec3 p = tile.transform().position();
    // Under its tile, so it goes with it when the tile leaves the screen.
    Instantiate(goldTemplate, {p.x, -0.5f, p.z}, IdentityRotation, &tile.transform());
}

void GameManagercrosy::Update() {
    auto* player = playerController.Get();
    if (!player || !player->isRunning || gameOver) return;
    if (!Input::GetMouseButtonDown(0) || PointerOverUi()) return;
    StopNextMovingPlane();
}

void GameManagercrosy::StopNextMovingPlane() {
    // A moving tile that left the screen unstopped reads null: the tap goes to the next.
    while (listIndex < int(listMovingPlane.size()) && !listMovingPlane[size_t(listIndex)]) ++listIndex;
    if (listIndex >= int(listMovingPlane.size())) return;
    PlaneControllercrosy* tile = listMovingPlane[size_t(listIndex)].Get();
    // A tile no camera has seen yet ignores the tap and keeps its place in the list, so a later
    // tap can still stop it.
    if (!tile->isVisible) return;
    // CRSwing tests this before each move, so it doesn't overwrite the snapped position set below.
    tile->stopMoving = true;

    Transform& t = tile->transform();
    const Vec3 p = t.position();
    // Moving tiles on a left run are laid at -90 degrees and static ones at +90, so this test fits
    // moving tiles only. It takes the absolute dot product because q and -q are the same rotation.
    const bool left = TurnedLeft(t.rotation());
    // The tile behind: toward +X on a left run, -Z on a forward run. Coins and score
    // counters are triggers and let the ray through.
    RaycastHit hit;
    if (!Physics::Raycast({p.x, p.y + yPlaneScale / 2, p.z}, left ? Vec3(1, 0, 0) : Vec3(0, 0, -1), hit,
                          zPlaneScale, Physics::AllLayers, QueryTriggerInteraction::Ignore)) {
        ++listIndex;
        return;
    }
    // The line comes from the last static tile behind a moving one, so a row of moving
    // tiles lines up on the run's static tiles.
    auto* behind = hit.collider ? hit.collider->GetComponentInParent<PlaneControllercrosy>() : nullptr;
    if (behind && !behind->isMove) checkPosition = left ? behind->transform().position().z : behind->transform().position().x;
    float across = left ? p.z : p.x;
    // With minDeviation 0.3 and a line at 10, a tile stopped at 10.25 moves to 10 and earns a coin
    // and two points; at 10.4 it stays there.
    if (std::fabs(across - checkPosition) <= minDeviation) {
        t.SetPosition(left ? Vec3(p.x, p.y, checkPosition) : Vec3(checkPosition, p.y, p.z));
        RollCoin(tile->sceneObject(), 1);
        if (auto* bank = ScoreManagercrosy::Instance.Get()) bank->AddScore(2);
        PlaySound(&SoundManagercrosy::placeUp);
    } else {
        PlaySound(&SoundManagercrosy::place);
    }
    ++listIndex;
}

}  // namespace games::crossy
