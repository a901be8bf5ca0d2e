#pragma once
// The launcher, headless: the shell's scenes plus an empty stand-in for every game
// scene a tile opens, the network services pointed at a port on 127.0.0.1 where
// nothing listens (tests that want answers start a LocalHttpServer), and outside
// links recorded instead of opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/services/ServicesSystem.h"
#include "shell/Scene.h"
#include "shell/menu.h"
#include "tests/engine/services/LocalHttpServer.h"

namespace shell_test {

// Game scenes are other folders' work: here each is an empty scene of its name.
inline void RegisterWithStandIns(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    int index = 100;
    for (const shell::TileRow& row : shell::TileTable())
        if (!catalogue.Find(row.scene)) catalogue.Add(row.scene, index++, [] { engine::CreateObject("GameStandIn"); });
}

// Logs when its object is switched on (the launcher's loading overlay).
class OverlaySpy final : public engine::Component {
public:
    void OnEnable() override { engine::Log::Message("overlay on"); }
};

inline int CountLive(std::string_view name) {
    int n = 0;
    for (engine::SceneObject* o : engine::Runtime::Current().Objects())
        if (o && o->IsAlive() && o->name == name) ++n;
    return n;
}

class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(engine::SceneRegistration scenes = RegisterWithStandIns) : game(std::move(scenes)) {
        engine::Log::SetEcho(false);
        Configure();
    }
    ~ShellTest() override { engine::Application::SetUrlOpener(nullptr); }

    // Quits and starts the app again (same data folder), configured as before.
    void Restart() {
        game.RestartApp();
        Configure();
    }

    // The settings and stand-ins every test starts from.
    void Configure() {
        PointServicesAt("http://127.0.0.1:" + std::to_string(services_test::LocalHttpServer::ClosedPort()));
        engine::Services().settings().storePageLink = "https://store.example/funfair";
        engine::Services().settings().promoStorePageLink = "https://store.example/other-app";
        engine::Services().settings().socialPageLink = "https://social.example/funfair";
        engine::Services().settings().chatChannelLink = "https://chat.example/funfair";
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0.5);
        engine::Application::SetUrlOpener([this](const std::string& link) {
            opened.push_back(link);
            return true;
        });
    }

    // The probe and the four pages at base + "/probe", "/game1" .. "/game4".
    static void PointServicesAt(const std::string& base) {
        auto& s = engine::Services().settings();
        s.connectivityProbeAddress = base + "/probe";
        s.probeTimeoutSeconds = 2;
        s.onlineGame1Address = base + "/game1";
        s.onlineGame2Address = base + "/game2";
        s.onlineGame3Address = base + "/game3";
        s.onlineGame4Address = base + "/game4";
    }

    // Loads the launcher and lets it start, with an interstitial loaded.
    void OpenLauncher() {
        ASSERT_TRUE(game.Load("Menu"));
        game.RunSeconds(1);
    }
    shell::menu* Launcher() const { return engine::FindObjectOfType<shell::menu>(); }

    // Shows the page holding this tile, alone.
    void ShowPageOf(std::string_view handler) {
        shell::menu* m = Launcher();
        for (auto* page : {m->Menu1.Get(), m->Menu2.Get(), m->Menu3.Get()})
            page->SetActive(page->transform().Find(handler) != nullptr);
    }

    // Runs frames until the condition holds, giving worker threads real time to answer.
    template <class F>
    bool RunUntil(F condition, double realSeconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    engine::AdNetwork& ads() { return engine::Services().ads(); }

    engine::testing::Harness game;
    std::vector<std::string> opened;
};

}  // namespace shell_test
