#pragma once
// The new-record panel, hidden until NewRecord shows it with the best score.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace games::pixelbounce {

class PB_NewRecord final : public engine::Component {
public:
    engine::Ref<engine::Text> _highScoreText, _highScoreTextShadow;

    void Start() override;
    void NewRecord(int highScore);
};

}  // namespace games::pixelbounce
