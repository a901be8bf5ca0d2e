/*
 * Hands selectedButton to the current event system on each enable, and does nothing without one.
 */
#include "games/wreckroad/WRGSelectButton.h"

#include "engine/ui/EventSystem.h"

namespace games::wreckroad {

void WRGSelectButton::OnEnable() {
    if (auto* events = engine::EventSystem::current()) events->SetSelected(selectedButton.Get());
}

}  // namespace games::wreckroad
