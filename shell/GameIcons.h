#pragma once
// The launcher's drawn game icons: each game's own colour and a few flat shapes that
// hint at how it plays, on a rounded square.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Transform;
class Image;
}  // namespace engine

namespace shell {

// The colour of a game's tile, by its tile handler name (a neutral grey if unknown).
engine::Color GameColour(std::string_view handler);
// Draws the icon of the game with this tile handler as a child "Icon" of parent,
// size canvas units square, centred at position.
engine::Image* CreateGameIcon(engine::Transform* parent, std::string_view handler, float size,
                              engine::Vec2 position = {0, 0}, engine::Vec2 anchor = {0.5f, 0.5f});

}  // namespace shell
