#pragma once
// Didireri's in-game UI: the framework's classic member, started by setting Playing.
#include "framework/UIManager.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"

namespace games::branches {

class UIManagerbran final : public framework::UIManager<UIManagerbran, Branches> {
public:
    static inline engine::Ref<UIManagerbran> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace games::branches
