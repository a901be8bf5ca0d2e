/*
 * Turns collider settings into Box2D fixtures. Each BuildShapes hands geometry in collider space
 * to a ShapeBuilder, which maps it into body space, skips what is too small for Box2D, and records
 * each new fixture on the collider. Polygon outlines are first split into convex pieces, which are
 * cached until the points change. Setters store their value before calling ShapeChanged, because
 * the rebuild reads the stored fields.
 */
#include "engine/physics2d/Colliders2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/ShapeBuilder.h"

namespace engine {
namespace detail {

namespace {
// Box2D merges points closer than half its linear slop; anything smaller has no shape.
constexpr float kWeld = 0.5f * b2_linearSlop;
// Compared with the mapped area in AddConvex but with the unscaled area in DecomposePolygon, so a
// piece that passes the split can still be refused on a very small object.
constexpr float kMinArea = 1e-5f;

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise outline; the modulo closes the loop. A 1 x 1
// square centred on the origin gives four terms of 0.5, so 2 * 0.5 = 1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}
}  // namespace

void ShapeBuilder::Add(const b2Shape& shape) {
    // CreateFixture clones the shape, so callers may pass a local variable. def is reused for the
    // next shape, and its shape pointer must not be read after this call.
    def.shape = &shape;
    collider->fixtures_.push_back(body->CreateFixture(&def));
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
    // A Box2D circle cannot become an ellipse, so under uneven scale the larger factor wins.
    float r = std::fabs(radius) * std::max(ScaleX(), ScaleY());
    if (r < kWeld) return;
    b2CircleShape s;
    s.m_p = B2(Map(center));
    s.m_radius = r;
    Add(s);
}

void ShapeBuilder::AddBox(Vec2 center, Vec2 size, float radius) {
    float hx = std::fabs(size.x) * 0.5f * ScaleX(), hy = std::fabs(size.y) * 0.5f * ScaleY();
    if (hx < kWeld || hy < kWeld) return;
    b2PolygonShape s;
    s.SetAsBox(hx, hy, B2(Map(center)), Angle());
    // The radius is added to Box2D's own polygon skin, not put in its place.
    s.m_radius = b2_polygonRadius + std::max(0.0f, radius) * std::max(ScaleX(), ScaleY());
    Add(s);
}

void ShapeBuilder::AddConvex(const Vec2* points, int count, float radius) {
    b2Vec2 mapped[b2_maxPolygonVertices];
    std::vector<Vec2> check;
    int n = 0;
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        Vec2 p = Map(points[i]);
        bool duplicate = false;
        // Points are compared after mapping, since a small scale can bring distinct points
        // together, and with every point kept so far, not just the previous one.
        for (int j = 0; j < n; ++j)
            if (glm::length(p - Vec2(mapped[j].x, mapped[j].y)) < kWeld) duplicate = true;
        if (duplicate) continue;
        mapped[n++] = B2(p);
        check.push_back(p);
    }
    // b2PolygonShape::Set turns a degenerate outline into a 1 x 1 box: refuse it first.
    if (n < 3 || std::fabs(SignedArea(check)) < kMinArea) return;
    b2PolygonShape s;
    s.Set(mapped, n);
    s.m_radius = b2_polygonRadius + std::max(0.0f, radius) * std::max(ScaleX(), ScaleY());
    Add(s);
}

void ShapeBuilder::AddEdge(Vec2 a, Vec2 b, float radius) {
    Vec2 ma = Map(a), mb = Map(b);
    if (glm::length(mb - ma) < b2_linearSlop) return;
    b2EdgeShape s;
    s.SetTwoSided(B2(ma), B2(mb));
    s.m_radius = b2_polygonRadius + std::max(0.0f, radius) * std::max(ScaleX(), ScaleY());
    Add(s);
}

namespace {
// Expects counter-clockwise order, where a right turn means a reflex corner. The small negative
// tolerance lets collinear vertices through despite rounding.
bool IsConvex(const std::vector<Vec2>& pts, const std::vector<int>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[size_t(poly[i])], b = pts[size_t(poly[(i + 1) % n])], c = pts[size_t(poly[(i + 2) % n])];
        if (Cross(b - a, c - b) < -1e-7f) return false;
    }
    return true;
}

// Needs a counter-clockwise triangle. The strict comparisons leave points on an edge or corner
// outside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
}
}  // namespace

// Cleans the outline, then returns it whole if it is already convex and small enough, or else cuts
// and merges triangles. Pieces come out counter-clockwise. On false, pieces is empty.
bool DecomposePolygon(const std::vector<Vec2>& outline, int maxVertices, std::vector<std::vector<Vec2>>& pieces) {
    pieces.clear();
    std::vector<Vec2> pts;
    for (Vec2 p : outline)
        if (pts.empty() || glm::length(p - pts.back()) >= kWeld) pts.push_back(p);
    while (pts.size() > 1 && glm::length(pts.front() - pts.back()) < kWeld) pts.pop_back();
    if (pts.size() < 3) return false;
    float area = SignedArea(pts);
    if (std::fabs(area) < kMinArea) return false;
    // The convexity, ear and shared-edge tests below all assume counter-clockwise order.
    if (area < 0) std::reverse(pts.begin(), pts.end());

    std::vector<int> all(pts.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
    if (int(pts.size()) <= maxVertices && IsConvex(pts, all)) {
        pieces.push_back(pts);
        return true;
    }

    // Ear clipping into triangles, then merging neighbours while they stay convex
    // and small enough (Hertel-Mehlhorn): few pieces, each a valid Box2D polygon.
    std::vector<std::vector<int>> polys;
    // Holds indices into pts of the vertices not yet cut off; pts itself stays unchanged, so
    // pieces can be matched by index.
    std::vector<int> ring = all;
    while (ring.size() > 3) {
        bool clipped = false;
        size_t m = ring.size();
        for (size_t i = 0; i < m; ++i) {
            int ip = ring[(i + m - 1) % m], ic = ring[i], in = ring[(i + 1) % m];
            Vec2 a = pts[size_t(ip)], b = pts[size_t(ic)], c = pts[size_t(in)];
            float turn = Cross(b - a, c - b);
            if (std::fabs(turn) < 1e-9f) {  // a straight-through vertex: no ear, just drop it
                ring.erase(ring.begin() + long(i));
                clipped = true;
                break;
            }
            // A reflex corner cannot be an ear.
            if (turn < 0) continue;
            bool empty = true;
            // Another vertex inside the triangle means that cutting here would cross the outline.
            for (int k : ring)
                if (k != ip && k != ic && k != in && InTriangle(pts[size_t(k)], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            polys.push_back({ip, ic, in});
            ring.erase(ring.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was clipped
    }
    if (ring.size() == 3) polys.push_back(ring);

    // Each merge restarts the search: the erase invalidates the references A and B, and the larger
    // piece may now join others it was already compared with.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < polys.size() && !merged; ++i) {
            for (size_t j = i + 1; j < polys.size() && !merged; ++j) {
                auto& A = polys[i];
                auto& B = polys[j];
                // The two shared vertices are counted once in the result: two triangles give 3 + 3
                // - 2 = 4.
                if (A.size() + B.size() - 2 > size_t(maxVertices)) continue;
                for (size_t k = 0; k < A.size() && !merged; ++k) {
                    int u = A[k], v = A[(k + 1) % A.size()];
                    auto it = std::find(B.begin(), B.end(), v);
                    if (it == B.end()) continue;
                    size_t l = size_t(it - B.begin());
                    // Both pieces wind the same way, so a shared edge runs u to v in A and v to u
                    // in B.
                    if (B[(l + 1) % B.size()] != u) continue;
                    // A from v round to u, then B's vertices strictly between u and v.
                    std::vector<int> joined;
                    // For A = {0, 1, 2} and B = {0, 2, 3} the shared edge has u = 2 and v = 0: A
                    // gives 0, 1, 2, B adds 3, and the result is 0, 1, 2, 3.
                    for (size_t s = 0; s < A.size(); ++s) joined.push_back(A[(k + 1 + s) % A.size()]);
                    for (size_t s = 2; s < B.size(); ++s) joined.push_back(B[(l + s) % B.size()]);
                    if (!IsConvex(pts, joined)) continue;
                    A = std::move(joined);
                    polys.erase(polys.begin() + long(j));
                    merged = true;
                }
            }
        }
    }
    for (auto& poly : polys) {
        std::vector<Vec2> piece;
        for (int k : poly) piece.push_back(pts[size_t(k)]);
        pieces.push_back(std::move(piece));
    }
    return !pieces.empty();
}

}  // namespace detail

// ---- box -------------------------------------------------------------------

void BoxCollider2D::SetSize(Vec2 size) {
    // A negative size may be stored; AddBox takes absolute values.
    size_ = size;
    ShapeChanged();
}
void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = std::max(0.0f, radius);
    ShapeChanged();
}
void BoxCollider2D::BuildShapes(detail::ShapeBuilder& out) const { out.AddBox(offset(), size_, edgeRadius_); }

// ---- circle ----------------------------------------------------------------

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(0.0f, radius);
    ShapeChanged();
}
void CircleCollider2D::BuildShapes(detail::ShapeBuilder& out) const { out.AddCircle(offset(), radius_); }

// ---- capsule ---------------------------------------------------------------

void CapsuleCollider2D::SetSize(Vec2 size) {
    // The capsule's radius and half length are computed from the size without further sign
    // handling, so it is made positive here.
    size_ = glm::abs(size);
    ShapeChanged();
}
void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}
void CapsuleCollider2D::BuildShapes(detail::ShapeBuilder& out) const {
    // Box2D has no capsule: two circles joined by a box. The ends are measured in
    // scaled units, so a stretched capsule keeps round ends; one shorter than it is
    // wide is a circle.
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float sx = out.ScaleX(), sy = out.ScaleY();
    float sAcross = vertical ? sx : sy, sAlong = vertical ? sy : sx;
    // Both scales are divisors below.
    if (sAcross <= 0 || sAlong <= 0) return;
    float r = (vertical ? size_.x : size_.y) * sAcross * 0.5f;       // scaled radius
    float half = std::max(0.0f, (vertical ? size_.y : size_.x) * sAlong * 0.5f - r);
    float localR = r / std::max(sx, sy);  // AddCircle scales by the larger scale
    if (half <= 0) {
        out.AddCircle(offset(), localR);
        return;
    }
    // Dividing by the scale undoes the mapping that the builder applies later. The default 0.5 x 1
    // capsule at scale (1, 2) has r = 0.25 and half = 1 - 0.25 = 0.75, so end is (0, 0.375) and
    // the box is 0.5 x 0.75, while localR = 0.125 doubles back to 0.25.
    Vec2 end = (vertical ? Vec2(0, 1) : Vec2(1, 0)) * (half / sAlong);  // collider space
    out.AddCircle(offset() + end, localR);
    out.AddCircle(offset() - end, localR);
    out.AddBox(offset(), vertical ? Vec2(size_.x, 2 * end.y) : Vec2(2 * end.x, size_.y), 0);
}

// ---- polygon ---------------------------------------------------------------

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // Must be cleared before ShapeChanged, which would otherwise rebuild from the old pieces.
    piecesValid_ = false;
    ShapeChanged();
}

int PolygonCollider2D::shapeCount() const {
    // Shares the cache with BuildShapes, so whichever runs first does the split.
    if (!piecesValid_) {
        detail::DecomposePolygon(points_, b2_maxPolygonVertices, pieces_);
        piecesValid_ = true;
    }
    return int(pieces_.size());
}

void PolygonCollider2D::BuildShapes(detail::ShapeBuilder& out) const {
    if (!piecesValid_) {
        if (!detail::DecomposePolygon(points_, b2_maxPolygonVertices, pieces_))
            LogWarning("PolygonCollider2D on {}: the outline has no area; no shape is made", name());
        piecesValid_ = true;
    }
    for (const auto& piece : pieces_) {
        Vec2 shifted[b2_maxPolygonVertices];
        int n = std::min(int(piece.size()), b2_maxPolygonVertices);
        // The offset is added here and not stored in the pieces, so moving the collider needs no
        // new split.
        for (int i = 0; i < n; ++i) shifted[i] = piece[size_t(i)] + offset();
        out.AddConvex(shifted, n, 0);
    }
}

// ---- edge ------------------------------------------------------------------

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points.size() < 2) LogWarning("EdgeCollider2D on {}: needs at least two points; no shape is made", name());
    points_ = std::move(points);
    ShapeChanged();
}
void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = std::max(0.0f, radius);
    ShapeChanged();
}
void EdgeCollider2D::BuildShapes(detail::ShapeBuilder& out) const {
    // Each segment becomes its own fixture. Writing i + 1 < size avoids unsigned wrap-around on an
    // empty list, and one point gives no segment.
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        out.AddEdge(points_[i] + offset(), points_[i + 1] + offset(), edgeRadius_);
}

}  // namespace engine
