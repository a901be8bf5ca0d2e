/*
 * Compares each character's unlocked state with its padlock every frame and adds or removes the
 * badge where the two disagree.
 */
#include "engine/core/SceneObject.h"
#include "games/branches/Framework.h"

namespace games::branches {

using namespace engine;

namespace {
constexpr const char* kBadgeName = "Padlock";
}

SceneObject* LockBadgesbran::BadgeOf(SceneObject& character) {
    for (Transform* child : character.transform().children())
        if (child->sceneObject().name == kBadgeName) return &child->sceneObject();
    return nullptr;
}

void LockBadgesbran::LateUpdate() {
    auto* row = scroller.Get();
    if (!row || !badge) return;
    for (const Ref<Characterbran>& entry : row->listCharacter) {
        Characterbran* c = entry.Get();
        if (!c) continue;
        SceneObject* lock = BadgeOf(c->sceneObject());
        bool locked = !c->IsUnlocked();
        if (locked && !lock) {
            SceneObject* made = Instantiate(badge, &c->transform());
            // BadgeOf recognises a padlock by this name among the character's direct children;
            // without it, every frame would hang another one on a locked character.
            if (made) made->name = kBadgeName;
        } else if (!locked && lock) {
            DestroyNow(lock);
        }
    }
}

}  // namespace games::branches
