/*
 * Sells and selects characters, with stored preferences as the lasting record. Start loads the
 * coins and the current item, and UpdateItems reloads the lock states and repaints the buttons.
 * BuyItem changes the stored values before it refreshes, because the refresh reads the lock states
 * back from there.
 */
#include "games/lanedash/LDGShop.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"

namespace games::lanedash {

using namespace engine;

void LDGShop::Start() {
    coinsLeft = Prefs::GetInt(coinsPlayerPrefs, coinsLeft);
    currentItem = Prefs::GetInt(currentPlayerPrefs, currentItem);
    UpdateItems();
}

void LDGShop::UpdateItems() {
    if (coinsText) coinsText->SetText(coinsLeft);
    for (size_t i = 0; i < shopItems.size(); ++i) {
        ShopItem& item = shopItems[i];
        // The scene's value serves only as the default when nothing is stored. It is read before
        // the button check, so an item without a button still gets its proper state.
        item.lockState = Prefs::GetInt(item.playerUnlockKey, item.lockState);
        if (!item.itemButton) continue;
        item.itemButton->color = unselectedColor;
        Transform* price = item.itemButton->transform().Find("TextPrice");
        if (item.lockState == 0) {
            if (price) {
                price->sceneObject().SetActive(true);
                if (auto* text = price->sceneObject().GetComponent<Text>()) text->SetText(item.costToUnlock);
            }
        } else {
            if (price) price->sceneObject().SetActive(false);
            if (int(i) == currentItem) item.itemButton->color = selectedColor;
        }
    }
}

// One button both buys and selects: an owned item skips the payment and goes straight to
// selection.
void LDGShop::BuyItem(int n) {
    if (n < 0 || n >= int(shopItems.size())) return;
    ShopItem& item = shopItems[size_t(n)];
    if (item.lockState == 0) {
        // An exact amount is enough: 10 coins buy an item costing 10 and leave 0.
        if (coinsLeft < item.costToUnlock) {
            // Too dear: the button flashes the error colour until the next refresh.
            UpdateItems();
            // Set after UpdateItems, which would otherwise paint over it.
            if (item.itemButton) item.itemButton->color = errorColor;
            return;
        }
        item.lockState = 1;
        Prefs::SetInt(item.playerUnlockKey, 1);
        coinsLeft -= item.costToUnlock;
        Prefs::SetInt(coinsPlayerPrefs, coinsLeft);
    }
    currentItem = n;
    Prefs::SetInt(currentPlayerPrefs, n);
    if (SceneObject* controller = SceneObject::FindWithTag("GameController")) controller->SendMessage("SetPlayer", n);
    UpdateItems();
}

// Only stores the choice; the highlight, currentItem and the running controller are left as they
// are.
void LDGShop::SelectItem(int n) { Prefs::SetInt(currentPlayerPrefs, n); }

const MethodTable* LDGShop::Methods() const {
    static const MethodTable table{{
        {"BuyItem", &LDGShop::BuyItem},
        {"SelectItem", &LDGShop::SelectItem},
    }};
    return &table;
}

}  // namespace games::lanedash
