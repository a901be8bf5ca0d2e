#include "framework/Characters.h"

#include "engine/render/Material.h"

namespace framework {

namespace {
// The colour a renderer had before any tint, kept on a small component beside it.
class OriginalColor final : public engine::Component {
public:
    engine::Color color = engine::Colors::White;
};
}  // namespace

void TintCharacter(engine::SceneObject& character, const engine::Color* tint) {
    for (engine::Renderer* r : character.GetComponentsInChildren<engine::Renderer>(true)) {
        auto* original = r->GetComponent<OriginalColor>();
        if (!original) {
            original = r->sceneObject().AddComponent<OriginalColor>();
            original->color = r->GetColor();
        }
        r->SetColor(tint ? *tint : original->color);
    }
}

}  // namespace framework
