#pragma once
// The launcher: three pages of game tiles, outside links, exit, and the ad steps of
// every tile. Each handler is bound to a button of the launcher scene by its name.
#include <string>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "shell/AdsController.h"

namespace shell {

class menu final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> Menu1, Menu2, Menu3, loading, promogamepanel;
    std::string storePageLink, promoStorePageLink, socialPageLink, chatChannelLink;
    // Looked up at start.
    engine::Ref<engine::SceneObject> AdsController;
    engine::Ref<shell::AdsController> ControllerAds;

    void Start() override;

    // Pages and panels.
    void menu2();
    void menu3();
    void menu4();
    void menu2active();
    void chat();
    void promogameopen();
    void promogameclose();
    // Links and exit.
    void RateApp();
    void promogamedown();
    void facebook();
    void Telegram();
    void Salir();
    // Game tiles.
    void Jump();
    void SpaceOr();
    void webViewOnline();
    void ZombieDriver();
    void sky();
    void Flap();
    void Temple();
    void roundball();
    void Dorude();
    void borde();
    void Didireri();
    void frog();
    void quick();
    void snake();
    void pixel();
    void jumper();
    void Cube3D();
    void fly();
    void DunkBall();
    void ball();
    void tanks();
    void pointer();
    void menu1();
    // Shows the interstitial, then loads the named scene.
    void SceneNameLoad(const std::string& NameSceneStrig);

    // Runs the tile of this handler name (the tile table); false for an unknown name.
    bool OpenTile(std::string_view handler);

    const engine::MethodTable* Methods() const override;
};

// One row of the launcher's tile table.
struct TileRow {
    const char* handler;
    const char* scene;
    // Steps after the load request, in order: 'i' interstitial, 'o' overlay,
    // 'b' banner on, 'x' banner off.
    const char* steps;
    const char* title;  // the game's name on its tile
};
// Every tile, in the launcher's page order.
std::span<const TileRow> TileTable();

}  // namespace shell
