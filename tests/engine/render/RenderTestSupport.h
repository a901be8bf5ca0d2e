#pragma once
// Small helpers shared by the render tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullBackend.h"

namespace rendertest {

// A runtime with the headless render system.
struct Headless {
    engine::Runtime rt;
    engine::RenderSystem* render = nullptr;
    Headless() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        render = static_cast<engine::RenderSystem*>(&rt.AddSystem(std::make_unique<engine::RenderSystem>()));
    }
    engine::NullBackend& null() { return static_cast<engine::NullBackend&>(render->backend()); }
};

// A camera object at position looking along +Z (or rotated by euler degrees).
inline engine::Camera* MakeCamera(engine::Vec3 position, bool orthographic = true, engine::Vec3 euler = {0, 0, 0},
                                  const char* name = "Main Camera") {
    auto* o = engine::CreateObject(name);
    o->tag = "MainCamera";
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    auto* c = o->AddComponent<engine::Camera>();
    c->orthographic = orthographic;
    return c;
}

}  // namespace rendertest
