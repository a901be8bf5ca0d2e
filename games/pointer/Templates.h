#pragma once
// The Pointer scene's circle template, and the parts the head shares with it.
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

namespace games::pointer {

// A circle's look and touch: its sprite (child "Sprite"), its trigger and kinematic
// body, its line to the circle it follows (hidden until it joins) and its Circle.
class Circle;
Circle* BuildCircleParts(engine::SceneObject& root, engine::Color color, const engine::MaterialRef& spriteMaterial,
                         const engine::MaterialRef& lineMaterial);

// A free circle, cloned inactive so the game places it before it wakes.
engine::Prefab CircleTemplate(engine::MaterialRef spriteMaterial, engine::MaterialRef lineMaterial);

}  // namespace games::pointer
