// A screen of 200 kit widgets whose texts change every frame: 100 buttons with
// labels and 100 score counters. Measures laying out and batching one frame
// headless (goal: under 1 ms) and the draw calls it needs (goal: under 10).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/UiSystem.h"

namespace {

struct Screen200 {
    engine::Runtime rt;
    engine::UiSystem* ui;
    std::vector<engine::Text*> labels;
    std::vector<engine::ScoreCounter*> counters;

    Screen200() {
        engine::Screen::SetSize(1080, 1920);
        ui = &engine::UiSystem::Install();
        ui->events().readInput = false;
        const engine::kit::Kit widgets;
        engine::Canvas* canvas = engine::kit::CreateScreenCanvas("Canvas");
        for (int i = 0; i < 100; ++i) {
            float x = (i % 4) * 260.0f - 390, y = (i / 4) * 72.0f - 900;
            auto button = widgets.Button(canvas, {.name = "Button" + std::to_string(i), .label = "LEVEL 0",
                                                  .size = {240, 64}, .position = {x, y}});
            labels.push_back(button.label);
            counters.push_back(widgets.ScoreCounter(canvas, {.name = "Score" + std::to_string(i), .fontSize = 30,
                                                             .position = {x + 60, y + 30}, .anchor = {0.5f, 0.5f}}));
        }
        rt.StepFrame();
    }
    void ChangeTexts(int frame) {
        static const char* kLevels[] = {"LEVEL 1", "LEVEL 22", "LEVEL 333", "LEVEL 4444"};
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i]->SetText(kLevels[(frame + i) % 4]);
            counters[i]->SetValue(frame * 7 + int(i));
        }
    }
};

void BM_LayoutAndBatch200Widgets(benchmark::State& state) {
    Screen200 screen;
    int frame = 0;
    for (auto _ : state) {
        screen.ChangeTexts(++frame);
        benchmark::DoNotOptimize(screen.ui->BuildQuads().data());
    }
    state.counters["draw_calls"] = screen.ui->drawCalls();
    state.counters["quads"] = double(screen.ui->quads().size());
}
BENCHMARK(BM_LayoutAndBatch200Widgets)->Unit(benchmark::kMicrosecond);

// The whole headless frame with the same screen (selectable and counter updates,
// event routing, the UI's render hook).
void BM_Frame200Widgets(benchmark::State& state) {
    Screen200 screen;
    int frame = 0;
    for (auto _ : state) {
        screen.ChangeTexts(++frame);
        screen.ui->events().ProcessPointer({540, 960}, false, false, false);
        screen.rt.StepFrame();
    }
    state.counters["draw_calls"] = screen.ui->drawCalls();
}
BENCHMARK(BM_Frame200Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
