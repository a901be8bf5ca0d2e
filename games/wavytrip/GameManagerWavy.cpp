/*
 * Keeps a stretch of corridor around the dart. OnPrepare measures the first segment, lays the
 * initial ones after it and starts CRUpkeep, which adds, removes and checks the combo every half
 * second until the game is over. generatePathPosition is the cursor for the next segment, stepped
 * on by xSize, while listPath with pathIndex works as a queue whose front is the next segment to
 * remove. The dart's death arrives through PlayerDied.
 */
#include "games/wavytrip/GameManagerWavy.h"

#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/wavytrip/PlayerControllerWavy.h"

namespace games::wavytrip {

using namespace engine;
using framework::GameState;

namespace {
// Seconds between two upkeep runs.
constexpr float kUpkeepSeconds = 0.5f;
// How far behind the camera a segment goes before it is removed, and how far behind
// the dart a ring counts as flown past, units.
constexpr float kRemoveBehindCamera = 20;
constexpr float kRingPassed = 1;
}  // namespace

void GameManagerWavy::OnEnable() {
    // The handler captures this and the event is static, so the token is kept for OnDisable to
    // take the handler off again.
    diedToken_ = PlayerControllerWavy::PlayerDied.Add(this, [this] { PlayerController_PlayerDied(); });
}

void GameManagerWavy::OnDisable() { PlayerControllerWavy::PlayerDied.RemoveAndClear(diedToken_); }

void GameManagerWavy::OnPrepare() {
    if (auto* bank = ScoreManagerWavy::Instance.Get()) bank->Reset();
    if (SceneObject* first = firstPath.Get()) {
        Transform& t = first->transform();
        // The first child must be the floor, as its width becomes the step between segments.
        if (t.childCount() > 0)
            if (auto* floor = t.children()[0]->sceneObject().GetComponent<Renderer>()) xSize = floor->bounds().size().x;
        generatePathPosition = t.position() + Vec3(xSize, 0, 0);
        t.SetParent(&transform(), true);
        listPath.push_back(firstPath);
    }
    colorIndex = pathColors.empty() ? 0 : Random::Range(0, int(pathColors.size()));
    color = CurrentColor();
    for (int i = 0; i < initialPath; ++i) GeneratePath();
    StartRoutine(CRUpkeep());
    // GeneratePath colours only what it builds, so the segment from the scene gets the same colour
    // here.
    if (firstPath) SetColor(*firstPath, color);
    if (auto* sound = SoundManagerWavy::Instance.Get()) sound->PlayMusic(sound->background, true);
}

Color GameManagerWavy::CurrentColor() const {
    return pathColors.empty() ? Colors::White : pathColors[size_t(colorIndex)];
}

const Prefab* GameManagerWavy::GetRandomPath() const {
    if (pathObjects.empty()) return nullptr;
    return &pathObjects[size_t(Random::Range(0, int(pathObjects.size())))];
}

void GameManagerWavy::GeneratePath() {
    const Prefab* path = GetRandomPath();
    if (!path) return;
    SceneObject* segment = Instantiate(*path, generatePathPosition, IdentityRotation);
    if (!segment) return;
    segment->transform().SetParent(&transform(), true);
    listPath.push_back(segment);
    generatePathPosition = segment->transform().position() + Vec3(xSize, 0, 0);
    SetColor(*segment, CurrentColor());
    // The points are collected first: the pieces placed on them are children too.
    std::vector<Transform*> points;
    for (Transform* child : segment->transform().children())
        if (child->sceneObject().CompareTag("Point")) points.push_back(child);
    // A quarter turn about Y points the ring's thin side along X, the direction of flight.
    const Quat facing = Euler(0, 90, 0);
    for (Transform* point : points) {
        // w decides whether the point gets a piece, v which one. At a frequency of 0.6, w 0.4 with
        // v 0.3 gives a ring, w 0.4 with v 0.8 gives gold, and w 0.7 leaves the point empty.
        float v = Random::Value();
        float w = Random::Value();
        if (w > scoreCircleFrequency) continue;
        if (v <= 0.5f)
            Instantiate(scoreCircle, point->position(), facing, &segment->transform());
        else
            Instantiate(gold, point->position(), facing, point);
    }
}

void GameManagerWavy::SetColor(SceneObject& segment, Color color) {
    for (Renderer* renderer : segment.GetComponentsInChildren<Renderer>(true))
        for (const MaterialRef& material : renderer->materials()) {
            // Only the part before the first space counts, so "MainMaterial 2" matches too;
            // without a space the whole name is compared.
            std::string_view name = material->name;
            if (name.substr(0, name.find(' ')) == "MainMaterial") material->SetColor("_Color", color);
        }
}

void GameManagerWavy::CheckAndDestroyPath() {
    Camera* camera = Camera::main();
    if (!camera || pathIndex >= listPath.size()) return;
    SceneObject* oldest = listPath[pathIndex].Get();
    // A segment already gone is stepped over, or the queue would stick at its slot.
    if (!oldest) {
        ++pathIndex;
        return;
    }
    if (oldest->transform().position().x < camera->transform().position().x - kRemoveBehindCamera) {
        Destroy(oldest);
        ++pathIndex;
    }
}

void GameManagerWavy::CheckAndResetCombo() {
    SceneObject* dart = player.Get();
    if (!dart) return;
    float dartX = dart->transform().position().x;
    SceneObject::FindObjectsWithTag("Score", rings_);
    for (SceneObject* ring : rings_)
        if (ring->transform().position().x < dartX - kRingPassed && ring->transform().localScale().x > 1) {
            combo = 0;
            return;
        }
}

void GameManagerWavy::PlayerController_PlayerDied() {
    if (auto* sound = SoundManagerWavy::Instance.Get()) sound->StopMusic();
    GameOver();
}

Routine GameManagerWavy::CRUpkeep() {
    while (gameState() != GameState::GameOver) {
        // At most one segment is added per run, and before the removal, so a removed one is
        // replaced on the next run at the earliest.
        if (transform().childCount() < totalPathOnScene) GeneratePath();
        CheckAndDestroyPath();
        CheckAndResetCombo();
        co_await WaitForSeconds(kUpkeepSeconds);
    }
}

}  // namespace games::wavytrip
