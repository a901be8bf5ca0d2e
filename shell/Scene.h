#pragma once
// The shell's scenes: the launcher "Menu" (build index 0, also opened as "menu"), the
// intro "Intro" (1), the online games list "WebView" (2) and the "tanks war" card (29).
#include "engine/core/Scene.h"

namespace shell {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace shell
