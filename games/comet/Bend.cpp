/*
 * Bends the drawn tunnel with one formula in two forms: GLSL added as a vertex variant, and a CPU
 * version for single points.
 */
#include "games/comet/Bend.h"

#include <algorithm>

#include <fmt/format.h>

namespace games::comet {

using namespace engine;

// fmt turns the doubled braces into single ones in the GLSL.
void RegisterBend() {
    // GLSL 3.30 and GLSL ES 3.00 alike: no version-specific calls, float literals only.
    RegisterVertexVariant(kBendVariant, fmt::format(R"(
uniform vec4 _OffSetV;
uniform float _BendFromZ;
void Bend(inout vec3 worldPos, inout vec4 color) {{
    float ahead = max(worldPos.z - _BendFromZ, 0.0);
    worldPos.xy += _OffSetV.xy * (ahead * ahead * {:.8f});
}}
)",
                                                      kBendPerSquareUnit));
}

Vec3 BentPosition(Vec3 world, Vec4 offset, float fromZ) {
    // With offset.x at 10 and a point 100 units ahead, k is 1.2 and x moves by 12; behind fromZ k
    // is 0.
    float ahead = std::max(world.z - fromZ, 0.0f);
    float k = ahead * ahead * kBendPerSquareUnit;
    return {world.x + offset.x * k, world.y + offset.y * k, world.z};
}

MaterialRef MakeBentMaterial(std::string name, Color color, ShaderKind shader) {
    RegisterBend();
    MaterialRef m = MakeMaterial(std::move(name), color, shader);
    m->vertexVariant = kBendVariant;
    return m;
}

}  // namespace games::comet
