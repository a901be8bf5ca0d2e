#pragma once
// The launcher's online-game tiles: hidden until their page has been loaded once.
// After a successful connectivity check the four pages load one after another into a
// hidden web view; each tile appears, and its flag is stored, once its page has
// really loaded.
#include "engine/core/Component.h"

namespace engine {
class WebView;
}

namespace shell {

class CheckOnline final : public engine::Component {
public:
    // The four online-game tiles, set in the scene.
    engine::Ref<engine::SceneObject> Game, Game1, Game2, Game3;
    engine::Ref<engine::WebView> webView;

    void Start() override;
    const engine::MethodTable* Methods() const override;

    // Timers after the connectivity check, by tile flag key.
    static constexpr float kDelayGame1 = 4, kDelayGame = 7, kDelayGame2 = 11, kDelayGame3 = 14;

private:
    void LoadGame1();
    void LoadGame();
    void LoadGame2();
    void LoadGame3();
    // Loads one page; on success shows the tile and stores its flag.
    void LoadPage(const std::string& address, engine::Ref<engine::SceneObject> tile, const char* key);
    void ShowStoredTiles();
};

}  // namespace shell
