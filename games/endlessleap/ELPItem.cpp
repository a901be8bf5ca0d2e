/*
 * Turns a touch by the right collider into messages to tagged objects, a stored total, an effect
 * and a sound.
 */
#include "games/endlessleap/ELPItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"

namespace games::endlessleap {

using namespace engine;

void ELPItem::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(hitTargetTag)) return;
    for (const TouchFunction& f : touchFunctions) {
        if (f.targetTag.empty() || f.functionName.empty()) continue;
        if (SceneObject* target = SceneObject::FindWithTag(f.targetTag)) target->SendMessage(f.functionName, f.functionParameter);
    }
    // Adds to the stored value, so pickups accumulate: 3 stored and a value of 1 leave 4.
    if (!prefsName.empty() && prefsValue != 0) Prefs::SetFloat(prefsName, Prefs::GetFloat(prefsName, 0) + prefsValue);
    if (hitEffect) Instantiate(hitEffect, transform().position());
    Destroy(&sceneObject());
    if (SceneObject* source = SceneObject::FindWithTag(soundSourceTag))
        if (auto* audio = source->GetComponent<AudioSource>(); audio && soundHit) {
            // Undoes the pitch that ELPPlayer's charge may have left on a shared source.
            audio->pitch = 1;
            audio->PlayOneShot(soundHit);
        }
}

}  // namespace games::endlessleap
