#pragma once
// Draws what the ad network has on screen, over everything: the banner as a strip at
// the bottom while one is showing, and a shown interstitial as a full-screen card
// whose close button closes it. It sits on a top-most canvas under the ad service's
// object, so it lives as long as the service.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Canvas;
}  // namespace engine

namespace shell {

class AdOverlay final : public engine::Component {
public:
    // Set in the scene: the strip, the card and the card's close button.
    engine::Ref<engine::SceneObject> banner, card;
    engine::Ref<engine::RectTransform> closeButton;

    void Awake() override;
    void LateUpdate() override;

    // The card's close button.
    void CloseInterstitial();

    const engine::MethodTable* Methods() const override;

    // Builds the overlay canvas (strip, card, close button) under parent.
    static AdOverlay* Create(engine::Transform* parent);

private:
    engine::Ref<engine::Canvas> canvas_;
};

}  // namespace shell
