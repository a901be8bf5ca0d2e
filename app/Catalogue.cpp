/*
 * Fills the caller's scene catalogue by handing the same reference to the shell, then the games,
 * then the engine's demo modules. Both mains give this function to the App, and the frame and
 * scene-load benchmarks give it to their test harness, so they share one list of scenes. Scenes
 * are later found by name or by build index.
 */
#include "app/Catalogue.h"

#include "engine/app/DemoScenes.h"
#include "engine/physics2d/DemoScenes.h"
#include "engine/render/DemoScenes.h"
#include "engine/ui/DemoScenes.h"
#include "shell/Scene.h"
#include "games/branches/Scene.h"
#include "games/comet/Scene.h"
#include "games/crossy/Scene.h"
#include "games/dunk/Scene.h"
#include "games/endlessleap/Scene.h"
#include "games/flappy/Scene.h"
#include "games/flapup/Scene.h"
#include "games/herorunner/Scene.h"
#include "games/lanedash/Scene.h"
#include "games/line/Scene.h"
#include "games/pixelbounce/Scene.h"
#include "games/pointer/Scene.h"
#include "games/rim/Scene.h"
#include "games/skyjump/Scene.h"
#include "games/spaceorbit/Scene.h"
#include "games/temple/Scene.h"
#include "games/twist/Scene.h"
#include "games/wavytrip/Scene.h"
#include "games/wreckroad/Scene.h"
// Games and the shell register their scenes here, one include and one call each.

namespace funfair {

// The scene-load benchmark also calls this on a bare catalogue, with no runtime made, to list the
// scenes it will time. Registering must therefore work without a running engine.
void RegisterAllScenes(engine::SceneCatalogue& catalogue) {
    // The shell and the games, in the order of their build indexes.
    shell::RegisterScenes(catalogue);
    games::branches::RegisterScenes(catalogue);
    games::crossy::RegisterScenes(catalogue);
    games::flapup::RegisterScenes(catalogue);
    games::skyjump::RegisterScenes(catalogue);
    games::temple::RegisterScenes(catalogue);
    games::wavytrip::RegisterScenes(catalogue);
    games::comet::RegisterScenes(catalogue);
    games::rim::RegisterScenes(catalogue);
    games::flappy::RegisterScenes(catalogue);
    games::pixelbounce::RegisterScenes(catalogue);
    games::herorunner::RegisterScenes(catalogue);
    games::spaceorbit::RegisterScenes(catalogue);
    games::twist::RegisterScenes(catalogue);
    games::pointer::RegisterScenes(catalogue);
    games::line::RegisterScenes(catalogue);
    games::dunk::RegisterScenes(catalogue);
    games::endlessleap::RegisterScenes(catalogue);
    games::lanedash::RegisterScenes(catalogue);
    games::wreckroad::RegisterScenes(catalogue);

    // The engine's own demo scenes (build indexes 900 and up).
    engine::RegisterRenderDemoScenes(catalogue);
    engine::RegisterUiDemoScenes(catalogue);
    // The physics benchmark calls this one alone and then loads "bench-circles-2d" by name, so it
    // cannot lean on the registrations above it.
    engine::RegisterPhysics2DDemoScenes(catalogue);
    engine::RegisterEngineDemoScenes(catalogue);
}

}  // namespace funfair
