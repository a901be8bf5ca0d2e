/*
 * Builds a pile of falling circles over one wide static box and registers that scene in the
 * catalogue.
 */
#include "engine/physics2d/DemoScenes.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {

namespace {
constexpr int kCircles = 1000;
constexpr int kColumns = 40;
constexpr float kSpacing = 1.2f;
constexpr float kRadius = 0.5f;
}  // namespace

void BuildCirclesDemo() {
    Physics2DSystem::Get();
    // Wide enough that the pile can spread out and come to rest on it.
    SceneObject* floor = CreateObject("Floor");
    // A box of height 1 centred at -0.5 has its top at y = 0.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({200, 1});
    for (int i = 0; i < kCircles; ++i) {
        SceneObject* o = CreateObject(fmt::format("Circle{}", i));
        // Centres the columns on x = 0: column 0 is at (0 - 19.5) * 1.2 = -23.4, column 39 at
        // 23.4.
        float x = (float(i % kColumns) - (kColumns - 1) * 0.5f) * kSpacing;
        // Integer division gives the row: 1000 / 40 makes 25 rows, from y = 1 up to 1 + 24 * 1.2 =
        // 29.8.
        float y = 1.0f + float(i / kColumns) * kSpacing;
        o->transform().SetPosition({x, y, 0});
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
    }
}

void RegisterPhysics2DDemoScenes(SceneCatalogue& catalogue) {
    catalogue.Add("bench-circles-2d", 902, BuildCirclesDemo);
}

}  // namespace engine
