#pragma once
// Makes a framework game's persistent objects from its configuration, each under the
// name the configuration gives it, with what the scene sets on them. A reload's copies
// give way to the live ones by the single-instance rule; going back to the launcher
// destroys the ones the configuration marks (UIManager::menu).
//
//   framework::BuildPersistentObjects<Branches>({
//       .sounds = [](SoundManagerbran& s) { s.button = {AudioClip::Preset("click")}; },
//       .characters = {CharacterTemplate(kLooks[0]), CharacterTemplate(kLooks[1])},
//   });
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "framework/Banks.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/Share.h"
#include "framework/SoundManager.h"
#include "framework/Utilities.h"

namespace framework {

template <class Game>
struct PersistentContent {
    // Fills the sound manager's slots.
    std::function<void(typename Game::SoundManager&)> sounds;
    // The character templates, in catalogue order.
    std::vector<engine::Prefab> characters;
};

template <class Game>
void BuildPersistentObjects(const PersistentContent<Game>& content) {
    for (const PersistentObject& object : Game::config.persistentObjects) {
        if (object.name.empty()) break;
        if (object.role == Persistent::OwnObject) continue;
        engine::SceneObject* o = engine::CreateObject(std::string(object.name));
        switch (object.role) {
            case Persistent::ScoreBank: o->AddComponent<ScoreBank<Game>>(); break;
            case Persistent::CoinBank: o->AddComponent<CoinBank<Game>>(); break;
            case Persistent::SoundManager: {
                // The classic manager plays through the player on its own object.
                if constexpr (std::is_base_of_v<SoundManager<Game>, typename Game::SoundManager>)
                    o->AddComponent<engine::AudioSource>();
                auto* sound = o->AddComponent<typename Game::SoundManager>();
                if (content.sounds) content.sounds(*sound);
                break;
            }
            case Persistent::AppInfo: o->AddComponent<AppInfo>(); break;
            case Persistent::CharacterManager:
                o->AddComponent<CharacterManager<Game>>()->characters = content.characters;
                break;
            case Persistent::DailyReward: o->AddComponent<DailyRewardController<Game>>(); break;
            case Persistent::PremiumFeatures: o->AddComponent<PremiumFeaturesManager>(); break;
            case Persistent::ScreenshotSharer: o->AddComponent<ScreenshotSharer>(); break;
            case Persistent::OwnObject: break;
        }
    }
}

}  // namespace framework
