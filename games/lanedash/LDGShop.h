#pragma once
// The character shop: every item is a button that buys its character with banked
// coins (once) and selects it. Reads and writes the coin bank, each item's unlock
// key and the selected character.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace games::lanedash {

class LDGShop final : public engine::Component {
public:
    struct ShopItem {
        engine::Ref<engine::Image> itemButton;  // its child "TextPrice" shows the price
        int lockState = 0;                      // 1 when unlocked (also the default before it is stored)
        int costToUnlock = 100;
        std::string playerUnlockKey = "FroggyUnlock";
    };

    // Set in the scene.
    engine::Ref<engine::Text> coinsText;
    std::string coinsPlayerPrefs = "Coins";
    std::vector<ShopItem> shopItems;
    std::string currentPlayerPrefs = "CurrentPlayer";
    engine::Color unselectedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color errorColor{1, 0, 0, 1};

    int coinsLeft = 0;
    int currentItem = 0;

    void Start() override;

    // Buys item n if it is locked and affordable; an unlocked item is then selected
    // (and shown on the player through the controller's SetPlayer).
    void BuyItem(int n);
    // Stores n as the selection.
    void SelectItem(int n);
    void UpdateItems();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::lanedash
