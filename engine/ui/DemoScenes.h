#pragma once
// The UI demo scene "demo-ui" (build index 901): buttons (one counts its clicks into
// a label), a toggle, text, a snapping carousel in a scroll view, and a panel.
namespace engine {

class SceneCatalogue;

void RegisterUiDemoScenes(SceneCatalogue& catalogue);

}  // namespace engine
