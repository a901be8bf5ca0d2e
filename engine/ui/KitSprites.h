#pragma once
// The kit's shapes and icons: white, anti-aliased, drawn in code into the shared
// atlas (so they batch with text), tinted by the image that shows them. Each is
// drawn once and shared.
#include "engine/render/Sprite.h"

namespace engine {

enum class Icon { SoundOn, SoundOff, Pause, Play, Back, Close };

namespace kit {

// A sliced white rounded rectangle (radius in sprite pixels = canvas units at 1:1).
SpriteRef RoundedRectSprite(float radius = 36);
SpriteRef CircleSprite();
SpriteRef IconSprite(Icon icon);

}  // namespace kit

}  // namespace engine
