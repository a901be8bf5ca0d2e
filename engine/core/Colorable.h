#pragma once
// Components with a colour that animation clips and tweens can drive: renderers,
// UI graphics, and canvas groups (alpha only). Found with dynamic_cast.
#include "engine/core/Math.h"

namespace engine {

class Colorable {
public:
    virtual ~Colorable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace engine
