/*
 * Runs small timed behaviours that each begin in Start or Awake and then need no outside calls.
 * Some schedule their object's removal, one steps through a sprite sheet by elapsed time, one
 * drives the scale from a routine, and one loads the game scene through a delayed call by name.
 */
#include "games/spaceorbit/Effects.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "games/spaceorbit/Sfx.h"

namespace games::spaceorbit {

void ExplosionController::Start() {
    PlayClip(sceneObject(), sound);
    engine::Destroy(&sceneObject(), 0.9f);
}

void QuickDestroy::Start() { engine::Destroy(&sceneObject(), destroyDelay); }

void AnimatedAtlas::Awake() { startTime = engine::Time::GameTime(); }

void AnimatedAtlas::Update() {
    int frames = tileX * tileY;
    // The tile counts are 0 until the scene sets them; this keeps the remainder and divisions
    // below from dividing by zero.
    if (frames <= 0) return;
    int played = int((engine::Time::GameTime() - startTime) * float(framesPerSecond));
    index = played % frames;
    size = {1.0f / float(tileX), 1.0f / float(tileY)};
    uIndex = index % tileX;
    vIndex = index / tileX;
    // Texture offsets start at the bottom left, hence the flip. On a 4 x 2 sheet, index 5 is
    // column 1, row 1, so the offset is (0.25, 0).
    offset = {float(uIndex) * size.x, 1 - size.y - float(vIndex) * size.y};
    if (auto* r = GetComponent<engine::Renderer>()) {
        r->material().SetMainTextureOffset(offset);
        r->material().SetMainTextureScale(size);
    }
    // Counted without the wrap, so a long frame that steps past the last tile still ends it.
    if (played >= frames - 1) engine::Destroy(&sceneObject());
}

void ScaleAnimator::Start() {
    engine::Vec3 scale = transform().localScale();
    startScaleX = scale.x;
    startScaleY = scale.y;
    // Both ends are fixed once from the scale at start, so pulses do not build on each other.
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
    StartRoutine(CRPulse());
}

// s runs 0..1 from the start scale to the end scale, eased by 3s^2 - 2s^3.
void ScaleAnimator::SetScale(float s) {
    float eased = s * s * (3 - 2 * s);
    float z = transform().localScale().z;
    transform().SetLocalScale({startScaleX + (endScaleX - startScaleX) * eased,
                               startScaleY + (endScaleY - startScaleY) * eased, z});
}

engine::Routine ScaleAnimator::CRPulse() {
    // The stop flag is read only between pulses, so a pulse under way still finishes back at the
    // start scale.
    while (!stopAnimation) {
        co_await engine::WaitForSeconds(0.1);
        animationFlag = true;
        for (float t = 0; t < 1;) {
            // Clamped to 1 so that the last step lands exactly on the end scale, however long the
            // frame.
            t = std::min(1.0f, t + 2.5f * animSpeed * engine::Time::DeltaTime());
            SetScale(t);
            co_await engine::NextFrame();
        }
        for (float r = 0; r < 1;) {
            r = std::min(1.0f, r + 2 * animSpeed * engine::Time::DeltaTime());
            SetScale(1 - r);
            co_await engine::NextFrame();
        }
        animationFlag = false;
        if (runOnce) break;
        co_await engine::WaitForSeconds(0.01);
    }
}

void InitManager::Start() { Invoke("LoadGame", 0.5f); }

void InitManager::LoadGame() { engine::SceneManager::LoadScene("Game"); }

// Invoke names its method by string, so LoadGame has to be listed here under that same name.
const engine::MethodTable* InitManager::Methods() const {
    static const engine::MethodTable table{{{"LoadGame", &InitManager::LoadGame}}};
    return &table;
}

}  // namespace games::spaceorbit
