/*
 * Turns a back-key press into the loader's LoadLevel, if one is set.
 */
#include "games/wreckroad/WRGBackKey.h"

#include "engine/input/Input.h"

namespace games::wreckroad {

void WRGBackKey::Update() {
    if (!engine::Input::BackPressed()) return;
    if (WRGLoadLevel* l = loader.Get()) l->LoadLevel();
}

}  // namespace games::wreckroad
