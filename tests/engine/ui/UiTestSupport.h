#pragma once
// A headless runtime with the UI installed, its pointer driven by the test
// (EventSystem::readInput off), and helpers that build widgets in a screen canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Screen::SetSize(1080, 1920);
        ui = &UiSystem::Install();
        ui->events().readInput = false;
    }

    EventSystem& events() { return ui->events(); }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
        SceneObject* o = CreateObject(name, parent);
        auto* c = o->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        if (parent) EnsureRectTransform(*o).Stretch();
        return c;
    }
    // A coloured image at a point of the parent (anchors there), size in canvas units.
    Image* MakeImage(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}) {
        SceneObject* o = CreateObject(name, parent);
        EnsureRectTransform(*o).Place(anchor, size, offset);
        return o->AddComponent<Image>();
    }
    Button* MakeButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}) {
        Image* image = MakeImage(name, parent, anchor, size, offset);
        return image->sceneObject().AddComponent<Button>();
    }
    // A press and release at a screen point, one frame each.
    void Tap(Vec2 p) {
        events().ProcessPointer(p, true, true, false);
        events().ProcessPointer(p, false, false, true);
    }
    // A press at `from`, moves in `steps` frames to `to`, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        events().ProcessPointer(from, true, true, false);
        for (int i = 1; i <= steps; ++i) events().ProcessPointer(from + (to - from) * (float(i) / steps), false, true, false);
        events().ProcessPointer(to, false, false, true);
    }

    Runtime rt;
    UiSystem* ui = nullptr;
};

}  // namespace engine::testing
