#pragma once
// Scene changes from buttons: an outside link, another scene (the music stays
// behind), or the current scene again.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace games::endlessleap {

// The object that carries the game's music across its own reloads.
inline constexpr const char* kMusicObject = "MusicSource";

class ELPLoadLevel final : public engine::Component {
public:
    void LoadURL(std::string_view link);
    // Loads the named scene with the time scale back to 1, and destroys the music
    // object so it does not play on in the scene loaded.
    static void LoadLevel(std::string_view name);
    void RestartLevel();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::endlessleap
