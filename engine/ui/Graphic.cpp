/*
 * Maps local rectangles to screen corners through a UiSpace, either to test a pointer position
 * against them or to append them as textured quads.
 */
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::Raycast(Vec2 screen, const UiSpace& space, Vec4 r) const {
    Vec2 q[4] = {space.Map({r.x, r.y}), space.Map({r.x + r.z, r.y}), space.Map({r.x + r.z, r.y + r.w}),
                 space.Map({r.x, r.y + r.w})};
    return PointInQuad(q, screen);
}

void AppendQuad(std::vector<ScreenQuad>& out, const GraphicContext& context, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi,
                Color color, TextureId texture) {
    ScreenQuad& q = out.emplace_back();
    // Corners and texture coordinates go round in one order (lo, hi.x side, hi, hi.y side);
    // reordering one alone twists the texture.
    q.corner[0] = context.space.Map(lo);
    q.corner[1] = context.space.Map({hi.x, lo.y});
    q.corner[2] = context.space.Map(hi);
    q.corner[3] = context.space.Map({lo.x, hi.y});
    q.uv[0] = uvLo;
    q.uv[1] = {uvHi.x, uvLo.y};
    q.uv[2] = uvHi;
    q.uv[3] = {uvLo.x, uvHi.y};
    q.color = color;
    q.texture = texture;
    q.clip = context.clip;
}

}  // namespace engine
