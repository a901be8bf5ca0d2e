/*
 * Drives the launcher's buttons: page switches, outside links, quitting and the opening of games.
 * Start finds the ad controller and resets the screen, and the button handlers rely on that
 * lookup. The tile handlers all go through OpenTile, which finds their row in one constant table,
 * requests the scene and then plays the row's ad and overlay steps. Methods publishes the handlers
 * by name so that they can be called from a string. The ad controller may be absent, so each use
 * of it is guarded and the launcher works without ads.
 */
#include "shell/menu.h"

#include <span>

#include "engine/core/Activation.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServicesSystem.h"

namespace shell {

namespace {
// The first column must equal the string that the tile's method passes to OpenTile. A mismatch
// fails silently, since those methods ignore the result. The handler and the scene are separate
// names and may differ even in case alone, as in "snake" and "Snake". The order of the step
// letters matters: "oib" raises the overlay before the interstitial, "iob" after it. An empty
// string means that the tile opens without any step.
const TileRow kTiles[] = {
    {"Jump", "jump", "iob", "Endless Leap"},
    {"SpaceOr", "SpaceOrbit", "iob", "Rezir Odavu"},
    {"webViewOnline", "WebView", "iob", "Online Games"},
    {"ZombieDriver", "ZombieDmenu", "iob", "Wreck Road"},
    {"sky", "SkyJump", "iob", "Rad Oder"},
    {"Flap", "FlapUp", "oib", "Dozi Vi"},
    {"Temple", "TempleEscape", "iob", "Divuvu Vizovo"},
    {"roundball", "Comet", "iob", "Comet"},
    {"Dorude", "Dorude", "iob", "Dorude"},
    {"borde", "bordeline", "iob", "Line"},
    {"Didireri", "Didireri", "iob", "Didireri"},
    {"frog", "Dere Rezizidur", "iob", "Lane Dash"},
    {"quick", "quick", "iob", "Twist"},
    {"snake", "Snake", "iox", "Snake"},
    {"pixel", "Virid Iviziz Game Scene", "iox", "Virid Iviziz"},
    {"jumper", "Wavytrip", "iox", "Duve Rezo"},
    {"Cube3D", "start", "iox", "Hero Runner"},
    {"fly", "flapy", "io", "Flappy"},
    {"DunkBall", "HomeDunk", "io", "Dunk"},
    {"ball", "ball", "", "Rim"},
    {"tanks", "tanks war", "", "Tanks War"},
    {"pointer", "Pointer", "", "Pointer"},
    {"menu1", "Menu", "", "Home"},
};
}  // namespace

std::span<const TileRow> TileTable() { return kTiles; }

void menu::Start() {
    // Both references stay unset when the scene has no such object. If the object exists but lacks
    // the component, only ControllerAds is null, which is why the later checks test that one.
    if (engine::SceneObject* ads = engine::SceneObject::Find(kAdsControllerObject)) {
        AdsController = ads;
        ControllerAds = ads->GetComponent<shell::AdsController>();
    }
    // The time scale is global rather than part of this scene, so it is put back to normal speed
    // here whatever value it held before.
    engine::Time::SetTimeScale(1);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    engine::SetActive(Menu1, true);
    engine::SetActive(Menu2, false);
    engine::SetActive(promogamepanel, false);
    engine::Services().analytics().LogLoginEvent();
    if (ControllerAds) ControllerAds->ShowBanner1();
}

void menu::menu2() {
    engine::SetActive(Menu1, false);
    engine::SetActive(Menu2, true);
}
void menu::menu3() {
    engine::SetActive(Menu1, false);
    engine::SetActive(Menu2, false);
    engine::SetActive(Menu3, true);
}
// Returns to the first page from either of the others, as it switches both of them off.
void menu::menu4() {
    engine::SetActive(Menu1, true);
    engine::SetActive(Menu2, false);
    engine::SetActive(Menu3, false);
}
void menu::menu2active() {
    engine::SetActive(Menu1, true);
    engine::SetActive(Menu2, false);
}
void menu::chat() {
    engine::SetActive(Menu1, false);
    engine::SetActive(Menu2, false);
}
void menu::promogameopen() { engine::SetActive(promogamepanel, true); }
void menu::promogameclose() { engine::SetActive(promogamepanel, false); }

void menu::RateApp() {
    std::string_view link = storePageLink;
    // An empty link, or one that still ends in the placeholder, is never opened; the press only
    // leaves a warning in the log.
    if (link.empty() || link.ends_with("XXXXXX")) {
        engine::Log::Warning("UIMain: You didn't replace your app links!");
        return;
    }
    engine::Application::OpenURL(link);
}
void menu::promogamedown() { engine::Application::OpenURL(promoStorePageLink); }
void menu::facebook() { engine::Application::OpenURL(socialPageLink); }
void menu::Telegram() { engine::Application::OpenURL(chatChannelLink); }
void menu::Salir() { engine::Application::Quit(); }

// Compares the whole name, case included, and stops at the first match, so handler names have to
// stay unique in the table. For "Jump" it requests the scene "jump", then follows "iob":
// interstitial, loading overlay, banner. For "snake" the last step is 'x', which removes the
// banner instead of showing it.
bool menu::OpenTile(std::string_view handler) {
    for (const TileRow& t : kTiles) {
        if (handler != t.handler) continue;
        // The load takes effect at the end of the frame: the steps still run here.
        engine::SceneManager::LoadScene(t.scene);
        // A scene missing from this build is refused (and logged) by the load: the
        // player stays here, so the overlay must not cover the launcher for good.
        bool loads = engine::Runtime::Current().Scenes().Find(t.scene) != nullptr;
        // Walks the letters up to the terminating zero, so "" runs no step at all. A letter
        // without a case is skipped without notice; a new kind of step needs its own case here.
        // The ad steps run even if the scene was not found, and only the overlay depends on loads.
        for (const char* s = t.steps; *s; ++s) {
            switch (*s) {
                case 'i':
                    if (ControllerAds) ControllerAds->ShowBanner();
                    break;
                case 'o':
                    if (loads) engine::SetActive(loading, true);
                    break;
                case 'b':
                    if (ControllerAds) ControllerAds->ShowBanner1();
                    break;
                case 'x':
                    if (ControllerAds) ControllerAds->DestroyBanner();
                    break;
            }
        }
        // True means that the handler is in the table, not that its scene could be loaded.
        return true;
    }
    return false;
}

// The methods from here to menu1 exist because a button binds to a method name without an
// argument. A new tile needs a table row, such a method and an entry in Methods.
void menu::Jump() { OpenTile("Jump"); }
void menu::SpaceOr() { OpenTile("SpaceOr"); }
void menu::webViewOnline() { OpenTile("webViewOnline"); }
void menu::ZombieDriver() { OpenTile("ZombieDriver"); }
void menu::sky() { OpenTile("sky"); }
void menu::Flap() { OpenTile("Flap"); }
void menu::Temple() { OpenTile("Temple"); }
void menu::roundball() { OpenTile("roundball"); }
void menu::Dorude() { OpenTile("Dorude"); }
void menu::borde() { OpenTile("borde"); }
void menu::Didireri() { OpenTile("Didireri"); }
void menu::frog() { OpenTile("frog"); }
void menu::quick() { OpenTile("quick"); }
void menu::snake() { OpenTile("snake"); }
void menu::pixel() { OpenTile("pixel"); }
void menu::jumper() { OpenTile("jumper"); }
void menu::Cube3D() { OpenTile("Cube3D"); }
void menu::fly() { OpenTile("fly"); }
void menu::DunkBall() { OpenTile("DunkBall"); }
void menu::ball() { OpenTile("ball"); }
void menu::tanks() { OpenTile("tanks"); }
void menu::pointer() { OpenTile("pointer"); }
void menu::menu1() { OpenTile("menu1"); }

// Skips the tile table, so any scene name can be given, but no overlay or banner step follows. The
// ad is requested before the load here, whereas OpenTile requests the load first.
void menu::SceneNameLoad(const std::string& NameSceneStrig) {
    if (ControllerAds) ControllerAds->ShowBanner();
    engine::SceneManager::LoadScene(NameSceneStrig);
}

// The table is built on the first call and shared by all instances, and being static it outlives
// the call, so the returned pointer stays valid. The strings are what callers look up: renaming a
// method without keeping its string breaks the buttons bound to it.
const engine::MethodTable* menu::Methods() const {
    static const engine::MethodTable table{{
        {"menu2", &menu::menu2}, {"menu3", &menu::menu3}, {"menu4", &menu::menu4},
        {"menu2active", &menu::menu2active}, {"chat", &menu::chat}, {"promogameopen", &menu::promogameopen},
        {"promogameclose", &menu::promogameclose}, {"RateApp", &menu::RateApp},
        {"promogamedown", &menu::promogamedown}, {"facebook", &menu::facebook}, {"Telegram", &menu::Telegram},
        {"Salir", &menu::Salir}, {"Jump", &menu::Jump}, {"SpaceOr", &menu::SpaceOr},
        {"webViewOnline", &menu::webViewOnline}, {"ZombieDriver", &menu::ZombieDriver}, {"sky", &menu::sky},
        {"Flap", &menu::Flap}, {"Temple", &menu::Temple}, {"roundball", &menu::roundball},
        {"Dorude", &menu::Dorude}, {"borde", &menu::borde}, {"Didireri", &menu::Didireri}, {"frog", &menu::frog},
        {"quick", &menu::quick}, {"snake", &menu::snake}, {"pixel", &menu::pixel}, {"jumper", &menu::jumper},
        {"Cube3D", &menu::Cube3D}, {"fly", &menu::fly}, {"DunkBall", &menu::DunkBall}, {"ball", &menu::ball},
        {"tanks", &menu::tanks}, {"pointer", &menu::pointer}, {"menu1", &menu::menu1},
        {"SceneNameLoad", &menu::SceneNameLoad},
    }};
    return &table;
}

}  // namespace shell
