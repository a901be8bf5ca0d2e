/*
 * Unlocks the online-game tiles by loading their pages in a web view. Start creates the view,
 * begins the connectivity check and shows the tiles whose flags are stored; an online result sets
 * four timers that call the LoadGame methods by name. Each passes its address, tile and key to
 * LoadPage, which activates the tile and stores the flag once the view reports that address.
 */
#include "shell/CheckOnline.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Connectivity.h"
#include "engine/services/ServicesSystem.h"
#include "engine/services/WebView.h"

namespace shell {

void CheckOnline::Start() {
    engine::SceneObject* holder = engine::CreateObject("OnlineGamesWebView");
    webView = holder->AddComponent<engine::WebView>();
    engine::Services().connectivity().Check(this, [this](engine::ConnectivityResult result) {
        if (result != engine::ConnectivityResult::Online) {
            engine::Log::Message("NoInternet");
            return;
        }
        engine::Log::Message("OnInternet");
        // The names must match entries in Methods. All loads share one view, so the gaps are the
        // time a page has before the next load starts: 4 to 7 gives the first page 3 seconds.
        Invoke("LoadGame1", kDelayGame1);
        Invoke("LoadGame", kDelayGame);
        Invoke("LoadGame2", kDelayGame2);
        Invoke("LoadGame3", kDelayGame3);
    });
    ShowStoredTiles();
}

void CheckOnline::ShowStoredTiles() {
    struct { engine::Ref<engine::SceneObject>& tile; const char* key; } tiles[] = {
        {Game, "Game"}, {Game1, "Game1"}, {Game2, "Game2"}, {Game3, "Game3"}};
    // A flag that was never stored reads as 0, so its tile is hidden.
    for (auto& t : tiles)
        if (t.tile) t.tile->SetActive(engine::Prefs::GetInt(t.key, 0) == 1);
}

void CheckOnline::LoadPage(const std::string& address, engine::Ref<engine::SceneObject> tile, const char* key) {
    if (!webView) return;
    // The handler keeps this copy because it can run after the call has returned, when the address
    // reference may no longer be valid.
    std::string loaded = address;
    // The tile and its flag wait for the page itself: a failed or replaced load
    // leaves them as they were.
    webView->OnLoaded.Add(this, [tile, key, loaded](const std::string& url) {
        // The view is shared, so a finished load of another address must not unlock this tile.
        if (url != loaded) return;
        if (tile) tile->SetActive(true);
        engine::Prefs::SetInt(key, 1);
    });
    webView->LoadUrl(address);
}

// Tile and address numbers do not run in step: Game1 takes address 1, Game takes 2, Game2 takes 3
// and Game3 takes 4.
void CheckOnline::LoadGame1() { LoadPage(engine::Services().settings().onlineGame1Address, Game1, "Game1"); }
void CheckOnline::LoadGame() { LoadPage(engine::Services().settings().onlineGame2Address, Game, "Game"); }
void CheckOnline::LoadGame2() { LoadPage(engine::Services().settings().onlineGame3Address, Game2, "Game2"); }
void CheckOnline::LoadGame3() { LoadPage(engine::Services().settings().onlineGame4Address, Game3, "Game3"); }

const engine::MethodTable* CheckOnline::Methods() const {
    static const engine::MethodTable table{{
        {"LoadGame1", &CheckOnline::LoadGame1},
        {"LoadGame", &CheckOnline::LoadGame},
        {"LoadGame2", &CheckOnline::LoadGame2},
        {"LoadGame3", &CheckOnline::LoadGame3},
    }};
    return &table;
}

}  // namespace shell
