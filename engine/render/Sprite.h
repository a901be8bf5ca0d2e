#pragma once
// A sprite: a rectangle of a texture with a pivot and a size in world units.
// Sprites are made in code (see ProceduralSprites.h and SpritePainter.h, or MakeSprite
// below); the UI's images and the sprite renderer draw them.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ScreenQuads.h"

namespace engine {

struct Sprite {
    std::string name;
    TextureId texture = 0;
    // The sprite's part of the texture in pixels (x, y from the bottom left, w, h).
    Vec4 rect{0, 0, 1, 1};
    // 0..1 within the rect; (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    // Texture pixels per world unit.
    float pixelsPerUnit = 100;
    // Borders in pixels (left, bottom, right, top) kept unscaled by sliced images.
    Vec4 border{0, 0, 0, 0};

    // The rect's texture coordinates (min, max), 0..1.
    Vec4 UvRect() const {
        glm::ivec2 size = TextureSize(texture);
        if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
        return {rect.x / size.x, rect.y / size.y, (rect.x + rect.z) / size.x, (rect.y + rect.w) / size.y};
    }
    // Size in world units.
    Vec2 WorldSize() const { return {rect.z / pixelsPerUnit, rect.w / pixelsPerUnit}; }
};

// Sprites are shared by every renderer and image that shows them.
using SpriteRef = std::shared_ptr<const Sprite>;

// A sprite over the whole of a new texture made from RGBA8 pixels (rows from the
// bottom); the texture is destroyed with the last reference to the sprite.
std::shared_ptr<Sprite> MakeSprite(std::string name, int width, int height, const uint8_t* rgba, float pixelsPerUnit = 100,
                     bool smooth = true);

}  // namespace engine
