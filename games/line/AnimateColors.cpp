/*
 * Eases the colour of its object towards one entry of a list and moves on to the next entry when a
 * timer runs out. The blend starts each frame from the colour read back from the component, so
 * nothing else stores how far it has got.
 */
#include "games/line/AnimateColors.h"

#include "engine/core/Colorable.h"
#include "engine/core/Time.h"

namespace games::line {

using namespace engine;

namespace {
Colorable* ColourOf(const Component& c) {
    for (auto& component : c.sceneObject().components())
        if (auto* colorable = dynamic_cast<Colorable*>(component.get())) return colorable;
    return nullptr;
}
}  // namespace

void AnimateColors::Apply(Color c) {
    if (Colorable* target = ColourOf(*this)) target->SetColor(c);
}

Color AnimateColors::Shown() const {
    Colorable* target = ColourOf(*this);
    return target ? target->GetColor() : Colors::White;
}

void AnimateColors::Start() {
    if (!colorList.empty()) Apply(colorList[size_t(colorIndex) % colorList.size()]);
}

void AnimateColors::Update() {
    if (colorList.empty()) return;
    // The index is a public field, so it is brought into range before it is used below.
    colorIndex = Mathf::Clamp(colorIndex, 0, int(colorList.size()) - 1);
    if (isPaused) {
        Apply(colorList[size_t(colorIndex)]);
        return;
    }
    float dt = Time::DeltaTime();
    if (changeTime > 0) {
        changeTimeCount += dt;
        if (changeTimeCount >= changeTime) {
            changeTimeCount = 0;
            if (colorIndex + 1 < int(colorList.size())) ++colorIndex;
            else if (isLooping) colorIndex = 0;
        }
    }
    Color target = colorList[size_t(colorIndex)];
    // With changeSpeed 1 and a 0.02 s frame this covers 2% of the remaining gap; the clamp stops a
    // long frame overshooting.
    Apply(glm::mix(Shown(), target, Mathf::Clamp01(changeSpeed * dt)));
}

}  // namespace games::line
