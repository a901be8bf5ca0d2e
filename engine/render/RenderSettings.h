#pragma once
// Scene-wide lighting: ambient light and fog. Each scene load starts from these
// defaults (fog off, soft grey ambient).
#include "engine/core/Math.h"
#include "engine/render/Backend.h"

namespace engine {

struct RenderSettings {
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor = Rgb255(128, 128, 128);
    // Exponential modes: fraction of light lost per unit, about 0.01 .. 0.1.
    static inline float fogDensity = 0.01f;
    // Linear mode: distances where fog starts and where it is complete.
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    // Light that reaches every surface, whatever it faces.
    static inline Color ambientLight = Rgb255(102, 102, 110);

    // Back to the defaults above.
    static void Reset();
};

}  // namespace engine
