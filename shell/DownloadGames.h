#pragma once
// Loads an online game's page on request, showing the load's progress: each report
// goes to a text and to the log ("Progress: 0.5"); once the page has fully loaded its
// "ready" object and the text are hidden. LoadGameOnline1 loads online game 2's page
// with text and Ready, LoadGameOnline online game 1's with text1 and Ready1.
#include "engine/core/Component.h"

namespace engine {
class Text;
class WebView;
}  // namespace engine

namespace shell {

class DownloadGames final : public engine::Component {
public:
    // Created at start.
    engine::Ref<engine::WebView> webView;
    // Set in the scene.
    engine::Ref<engine::Text> text, text1;
    engine::Ref<engine::SceneObject> Ready, Ready1;

    void Start() override;

    void LoadGameOnline1();
    void LoadGameOnline();

    const engine::MethodTable* Methods() const override;

private:
    void Load(const std::string& address, engine::Ref<engine::Text> progressText, engine::Ref<engine::SceneObject> ready);
};

}  // namespace shell
