/*
 * Turns a game number into an address from the service settings and opens it; the method table
 * lets the same calls be made by name.
 */
#include "shell/OnlineGamesList.h"

#include "engine/core/Application.h"
#include "engine/services/ServicesSystem.h"

namespace shell {

void OnlineGamesList::Open(int game) {
    const engine::Settings& s = engine::Services().settings();
    const std::string* pages[] = {&s.onlineGame1Address, &s.onlineGame2Address, &s.onlineGame3Address,
                                  &s.onlineGame4Address};
    // The check has to come before game - 1 is used as an index: 0 would read before the array and
    // 5 past its end.
    if (game < 1 || game > 4) return;
    engine::Application::OpenURL(*pages[game - 1]);
}

const engine::MethodTable* OnlineGamesList::Methods() const {
    static const engine::MethodTable table{{
        {"Open", &OnlineGamesList::Open},
        {"OpenGame1", &OnlineGamesList::OpenGame1},
        {"OpenGame2", &OnlineGamesList::OpenGame2},
        {"OpenGame3", &OnlineGamesList::OpenGame3},
        {"OpenGame4", &OnlineGamesList::OpenGame4},
    }};
    return &table;
}

}  // namespace shell
