#pragma once
// Sprites drawn in code: white shapes (tint them with the renderer's colour) with
// smooth edges. Each call with the same arguments returns the same shared sprite (kept
// in the resource cache, Resources.h), so scenes may ask for them every time they are
// built. Sizes are texture pixels;
// pixelsPerUnit sets the size in the world (100 px per unit: a 100 px circle is one
// unit across).
#include "engine/render/Sprite.h"

namespace engine::ProceduralSprites {

SpriteRef Circle(int diameter = 128, float pixelsPerUnit = 100);
// A rectangle with rounded corners; radius in pixels.
SpriteRef RoundedRect(int width = 128, int height = 128, int radius = 24, float pixelsPerUnit = 100);
// An upward-pointing triangle filling the square.
SpriteRef Triangle(int size = 128, float pixelsPerUnit = 100);
// A star with this many points; inner radius as a fraction of the outer one.
SpriteRef Star(int size = 128, int points = 5, float innerRatio = 0.45f, float pixelsPerUnit = 100);
// A ring; thickness as a fraction of the radius.
SpriteRef Ring(int diameter = 128, float thickness = 0.25f, float pixelsPerUnit = 100);
// A vertical gradient from bottom to top colour (not white: drawn in its colours).
SpriteRef Gradient(Color bottom, Color top, int width = 4, int height = 128, float pixelsPerUnit = 100);
// A plain white square.
SpriteRef Square(int size = 4, float pixelsPerUnit = 4);
// A soft round dot, bright in the middle and fading out: the default particle.
SpriteRef SoftDot(int diameter = 64);

}  // namespace engine::ProceduralSprites
