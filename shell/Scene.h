#pragma once
// The shell's scenes: the launcher "Menu" (build index 0, also opened as "menu"), the
// intro "Intro" (1) and the online games list "WebView" (2).
#include "engine/core/Scene.h"

namespace shell {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace shell
