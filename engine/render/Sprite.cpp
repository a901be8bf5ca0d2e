/*
 * Builds a sprite together with its own texture, tying both lifetimes to one shared pointer
 * through a custom deleter.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> MakeSprite(std::string name, int width, int height, const uint8_t* rgba, float pixelsPerUnit,
                                   bool smooth) {
    auto* sprite = new Sprite;
    sprite->name = std::move(name);
    sprite->texture = CreateTexture(width, height, rgba, smooth);
    sprite->rect = {0, 0, float(std::max(width, 1)), float(std::max(height, 1))};
    // Zero or negative values become 100, so WorldSize() never divides by zero here.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return std::shared_ptr<Sprite>(sprite, [](Sprite* s) {
        DestroyTexture(s->texture);
        delete s;
    });
}

}  // namespace engine
