#include "app/Catalogue.h"

#include "engine/app/DemoScenes.h"

namespace funfair {

void RegisterAllScenes(engine::SceneCatalogue& catalogue) {
    engine::RegisterEngineDemoScenes(catalogue);
}

}  // namespace funfair
