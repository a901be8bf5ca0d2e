#include "app/Catalogue.h"

#include "engine/app/DemoScenes.h"
#include "engine/render/DemoScenes.h"
#include "engine/ui/DemoScenes.h"

namespace funfair {

void RegisterAllScenes(engine::SceneCatalogue& catalogue) {
    engine::RegisterRenderDemoScenes(catalogue);
    engine::RegisterUiDemoScenes(catalogue);
    engine::RegisterEngineDemoScenes(catalogue);
}

}  // namespace funfair
