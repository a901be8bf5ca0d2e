/*
 * Finds the settings system in the current runtime or adds it on first use, so callers share one
 * object.
 */
#include "games/flappy/GlobalValue.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace games::flappy {

GlobalValue& GlobalValue::Get() {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (auto* values = runtime.GetSystem<GlobalValue>()) return *values;
    return static_cast<GlobalValue&>(runtime.AddSystem(std::make_unique<GlobalValue>()));
}

}  // namespace games::flappy
