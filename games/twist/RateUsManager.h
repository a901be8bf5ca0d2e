#pragma once
// The rate-us popup. Games ended since it was last answered are counted under
// "NUMOFLEVELPLAYED" (-1: never ask again); the popup shows at the end of the game that
// brings the count to NumberOfLevelPlayedToShowRateUs, and at every game end after it
// until it is answered. Yes opens the store page and stops the asking, Later starts the
// count again, Never stops the asking.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace games::twist {

inline constexpr const char* kLevelsPlayedKey = "NUMOFLEVELPLAYED";

class RateUsManager final : public engine::Component {
public:
    // Set in the scene.
    int NumberOfLevelPlayedToShowRateUs = 30;
    std::string androidStorePageLink, iosStorePageLink;
    engine::Ref<engine::Button> btnYes, btnLater, btnNever;
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;

    // Counts a finished game and shows the popup when the count is reached.
    void CountGame();
    void Yes();
    void Later();
    void Never();
    bool IsShown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Hide();
    void Answer(int count);
    engine::Routine CRShow();
    engine::Routine CRHide();

    engine::EventToken ended_;
};

}  // namespace games::twist
