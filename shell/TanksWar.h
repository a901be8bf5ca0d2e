#pragma once
// The launcher's "tanks war" tile opens a scene of its own (build index 29). The game
// is not in this build yet, so the scene is a title card in the launcher's look that
// says it is coming, with MENU (and the back key) back to the launcher.
#include "engine/core/Math.h"

namespace engine {
class Transform;
namespace kit {
class Kit;
}
}  // namespace engine

namespace shell {

inline constexpr const char* kTanksWarScene = "tanks war";
inline constexpr int kTanksWarBuildIndex = 29;

// The card on a launcher canvas (its sky already drawn): title, the tile's icon, the
// "coming soon" note in mutedText, and the MENU button.
void BuildTanksWarCard(const engine::kit::Kit& ui, engine::Transform& canvasRoot, engine::Color mutedText);

}  // namespace shell
