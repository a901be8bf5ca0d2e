#include "shell/Randon.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace shell {

void Randon::Start() {
    Render = GetComponent<engine::SpriteRenderer>();
    if (!Render || Backgrounds.empty()) return;
    // Integer ranges exclude the upper bound: every picture is equally likely.
    Render->sprite = Backgrounds[size_t(engine::Random::Range(0, int(Backgrounds.size())))];
}

}  // namespace shell
