#include "engine/app/Modules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

bool Modules::Click(const std::string& name) {
    LogWarning("script: click {} needs the UI module", name);
    return false;
}

bool Modules::Screenshot(const std::string& file) {
    Log::Warning("screenshot needs a renderer");
    return false;
}

std::unique_ptr<Modules> InstallModules(Runtime& rt, const AppOptions& options, std::string& error) {
    if (!options.headless) {
        error = "no window yet: this build runs headless only (try: funfair --headless --seconds 5)";
        return nullptr;
    }
    rt.AddSystem(std::make_unique<InputSystem>());
    rt.AddSystem(std::make_unique<AudioSystem>(options.headless ? AudioBackend::Null : AudioBackend::Sdl));
    Services();  // installs the service stand-ins now, not from inside a later frame
    return std::make_unique<Modules>();
}

}  // namespace engine
