#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Canvas units per sprite pixel: a sprite of 100 pixels per unit maps 1:1.
constexpr float kReferencePixelsPerUnit = 100;

// A quad from four points given as fractions (0..1) of the rect r, with the same
// fractions of the uv rect.
void AppendFractionQuad(std::vector<ScreenQuad>& out, const GraphicContext& c, Vec4 r, Vec4 uv, const Vec2 f[4],
                        Color color, TextureId tex) {
    ScreenQuad& q = out.emplace_back();
    for (int i = 0; i < 4; ++i) {
        q.corner[i] = c.space.Map({r.x + f[i].x * r.z, r.y + f[i].y * r.w});
        q.uv[i] = {uv.x + f[i].x * (uv.z - uv.x), uv.y + f[i].y * (uv.w - uv.y)};
    }
    q.color = color;
    q.texture = tex;
    q.clip = c.clip;
}

// The point where a ray from the centre of the unit square at `degrees` leaves it.
Vec2 SquareEdgePoint(float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vec2 d{std::cos(a), std::sin(a)};
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2(0.5f) + d * t;
}

}  // namespace

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    if (!s) return;
    rectTransform().SetSize(Vec2(s->rect.z, s->rect.w) * (kReferencePixelsPerUnit / s->pixelsPerUnit));
}

Image::Look Image::Current() const {
    const Sprite* s = activeSprite();
    Look look{color, tint, visibility, s != nullptr, 0, Vec4(0), Vec4(0), 0, type, fillMethod, fillAmount, fillOrigin,
              fillClockwise, pixelsPerUnitMultiplier};
    if (s) {
        look.texture = s->texture;
        look.spriteRect = s->rect;
        look.spriteBorder = s->border;
        look.spritePixelsPerUnit = s->pixelsPerUnit;
    }
    return look;
}

void Image::Populate(const GraphicContext& c, std::vector<ScreenQuad>& out) {
    drawn_ = Current();
    populated_ = true;
    Color col = FinalColor(c.alpha);
    if (col.a <= 0) return;
    Vec4 r = c.rect;
    if (r.z == 0 || r.w == 0) return;
    const Sprite* s = activeSprite();
    TextureId tex = s ? s->texture : c.atlas;
    Vec4 uv = s ? s->UvRect() : Vec4(c.whiteUv, c.whiteUv);
    switch (type) {
        case ImageType::Simple:
            AppendQuad(out, c, {r.x, r.y}, {r.x + r.z, r.y + r.w}, {uv.x, uv.y}, {uv.z, uv.w}, col, tex);
            break;
        case ImageType::Sliced:
            if (s && s->border != Vec4(0)) PopulateSliced(c, out, r, uv, tex, col);
            else AppendQuad(out, c, {r.x, r.y}, {r.x + r.z, r.y + r.w}, {uv.x, uv.y}, {uv.z, uv.w}, col, tex);
            break;
        case ImageType::Filled:
            PopulateFilled(c, out, r, uv, tex, col);
            break;
    }
}

void Image::PopulateSliced(const GraphicContext& c, std::vector<ScreenQuad>& out, Vec4 r, Vec4 uv, TextureId tex,
                           Color color) const {
    const Sprite& s = *activeSprite();
    // Borders in canvas units (left, bottom, right, top), shrunk together when the
    // rect is too small to hold them.
    Vec4 b = s.border * (kReferencePixelsPerUnit / s.pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 1e-3f));
    float fx = b.x + b.z > r.z ? r.z / (b.x + b.z) : 1, fy = b.y + b.w > r.w ? r.w / (b.y + b.w) : 1;
    b.x *= fx, b.z *= fx, b.y *= fy, b.w *= fy;
    glm::ivec2 ts = TextureSize(tex);
    Vec2 texSize = ts.x > 0 ? Vec2(ts) : Vec2(s.rect.z, s.rect.w);
    float xs[4] = {r.x, r.x + b.x, r.x + r.z - b.z, r.x + r.z};
    float ys[4] = {r.y, r.y + b.y, r.y + r.w - b.w, r.y + r.w};
    float us[4] = {uv.x, uv.x + s.border.x / texSize.x, uv.z - s.border.z / texSize.x, uv.z};
    float vs[4] = {uv.y, uv.y + s.border.y / texSize.y, uv.w - s.border.w / texSize.y, uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            AppendQuad(out, c, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color, tex);
        }
}

void Image::PopulateFilled(const GraphicContext& c, std::vector<ScreenQuad>& out, Vec4 r, Vec4 uv, TextureId tex,
                           Color color) const {
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod != FillMethod::Radial360) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        float lo = fillOrigin == 1 ? 1 - amount : 0, hi = fillOrigin == 1 ? 1 : amount;
        Vec2 f[4];
        if (horizontal) f[0] = {lo, 0}, f[1] = {hi, 0}, f[2] = {hi, 1}, f[3] = {lo, 1};
        else f[0] = {0, lo}, f[1] = {1, lo}, f[2] = {1, hi}, f[3] = {0, hi};
        AppendFractionQuad(out, c, r, uv, f, color, tex);
        return;
    }
    // Radial: the swept angle (degrees, anticlockwise from +X, in the unit square of
    // the rect) is cut into the four sectors between edge midpoints; each sector's
    // part is one quad (centre, start, the sector's corner if swept, end).
    static constexpr float kOriginAngle[4] = {270, 0, 90, 180};
    float start = kOriginAngle[((fillOrigin % 4) + 4) % 4];
    float sweep = amount * 360;
    float lo = fillClockwise ? start - sweep : start, hi = lo + sweep;
    if (lo < 0) lo += 360, hi += 360;
    for (int k = int(std::floor(lo / 90)); k * 90 < hi; ++k) {
        float s0 = std::max(lo, k * 90.0f), s1 = std::min(hi, (k + 1) * 90.0f);
        if (s1 - s0 <= 1e-4f) continue;
        float corner = k * 90.0f + 45;
        Vec2 f[4] = {{0.5f, 0.5f}, SquareEdgePoint(s0), SquareEdgePoint(s1), SquareEdgePoint(s1)};
        if (s0 < corner && corner < s1) f[2] = SquareEdgePoint(corner);
        AppendFractionQuad(out, c, r, uv, f, color, tex);
    }
}

}  // namespace engine
