#pragma once
// The statistics screen: six texts, found by object name, filled from the stored
// statistics each time the screen is shown.
#include "engine/core/Component.h"

namespace games::endlessleap {

class ELPStatistics final : public engine::Component {
public:
    void OnEnable() override;
    // Refills the texts from the preference store.
    void Refresh();
};

}  // namespace games::endlessleap
