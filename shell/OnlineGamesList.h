#pragma once
// The "WebView" scene's list of the four online games: a tap opens a game's page in
// the system browser (the in-app web view is never shown).
#include "engine/core/Component.h"

namespace shell {

class OnlineGamesList final : public engine::Component {
public:
    // Opens online game 1..4; other numbers do nothing.
    void Open(int game);
    void OpenGame1() { Open(1); }
    void OpenGame2() { Open(2); }
    void OpenGame3() { Open(3); }
    void OpenGame4() { Open(4); }

    const engine::MethodTable* Methods() const override;
};

}  // namespace shell
