#pragma once
// The ball shop of "ShopDunk": one display per ball (the shop object's children, in
// catalogue order), browsed with next and prev. An owned ball can be played; another
// is bought with coins, or unlocked by pressing "watch" its number of times.
//
// Ownership is stored under "own" as an Int32 array (1 owned, 0 not), presses still
// needed under "watch" + number, the selected ball under "ball", the coins under "credit".
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "games/dunk/ball.h"

namespace games::dunk {

class shop final : public engine::Component {
public:
    // The displays, taken from the shop object's children at start.
    std::vector<engine::Ref<dunk::ball>> ball;
    std::vector<int32_t> owned;
    engine::Ref<dunk::ball> current;
    // Set in the scene.
    engine::Ref<engine::SceneObject> nextb, prevs, buy, play, watchb;
    engine::Ref<engine::Text> price, credit, adst;
    // The ownership list follows the number of displays (a build with more balls).
    bool addBall = false;
    int init = 0;
    // The coins shown.
    int crd = 0;

    void Start() override;
    void Update() override;

    // Buttons.
    void next();
    void prev();
    void buying();
    void watch();
    void playing();
    void back();

    const engine::MethodTable* Methods() const override;

private:
    // Shows display i with the buttons its state calls for, and makes it current.
    void Show(size_t i);
    // Marks ball n owned and stores the list; the list grows to hold n if it must.
    void Own(int n);
    bool IsOwned(int n) const { return n >= 0 && size_t(n) < owned.size() && owned[size_t(n)] == 1; }
};

}  // namespace games::dunk
