/*
 * Answers a touch in a fixed order: messages to the tagged targets, the hit animation, the wear
 * count, then the sound. Start prepares the clip so that it plays on touches alone, adding an
 * Animation component if the object has none.
 */
#include "games/lanedash/LDGBlock.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "games/lanedash/SoundSource.h"

namespace games::lanedash {

using namespace engine;

void LDGBlock::Start() {
    // Remembered now because the count runs down to 0, which in the scene means keep for ever: a
    // block set to 1 goes at its first touch, one set to 0 stays.
    isRemovable = removeAfterTouches >= 1;
    if (!hitAnimation) return;
    auto* animation = GetComponent<Animation>();
    if (!animation) animation = sceneObject().AddComponent<Animation>();
    animation->playAutomatically = false;
    animation->AddClip(hitAnimation);
}

void LDGBlock::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(touchTargetTag)) return;
    // A block wearing out this frame is touched no more (two colliders may enter at once).
    if (isRemovable && removeAfterTouches <= 0) return;
    for (const TouchFunction& f : touchFunctions) {
        if (f.functionName.empty() || f.targetTag.empty()) continue;
        if (SceneObject* target = SceneObject::FindWithTag(f.targetTag))
            target->SendMessage(f.functionName, f.functionParameter);
    }
    if (auto* animation = GetComponent<Animation>(); animation && hitAnimation) {
        animation->Rewind(hitAnimation->name());
        animation->Play(hitAnimation->name());
    }
    if (isRemovable && --removeAfterTouches <= 0) {
        if (deathEffect) Instantiate(deathEffect, transform().position(), transform().rotation());
        Destroy(&sceneObject());
    }
    PlayOnTagged(soundSourceTag, soundHit);
}

}  // namespace games::lanedash
