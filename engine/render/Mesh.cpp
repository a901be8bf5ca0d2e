/*
 * Keeps each mesh's identity and change counter, by which a backend can tell that its uploaded
 * copy is stale, and generates the basic shapes. After an edit to the arrays, MarkChanged settles
 * the bounds and moves the version on; a dying mesh leaves its id in a shared list that
 * TakeDestroyedMeshes empties. The shapes go through Builder: vertices first, with outward
 * normals, then triangles from the returned indices, then Done. That order matters, because Tri
 * reads positions and normals to choose the winding.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> gNextMeshId{1};
// Never destroyed: a mesh may die in a static destructor, after any function static
// of this file would have been.
std::vector<uint64_t>& destroyedMeshes() {
    static auto* ids = new std::vector<uint64_t>;
    return *ids;
}
constexpr float kPi = Mathf::PI;
}  // namespace

Mesh::Mesh() : id_(gNextMeshId++) {}
// The copy gets an id of its own and starts again at version 1 with no changed region, so a cache
// keyed by id can't confuse it with the source. The bounds are copied as they stand, not
// recomputed.
Mesh::Mesh(const Mesh& o)
    : name(o.name), vertices(o.vertices), normals(o.normals), colors(o.colors), uv(o.uv),
      triangles(o.triangles), bounds_(o.bounds_), id_(gNextMeshId++) {}
Mesh::~Mesh() { destroyedMeshes().push_back(id_); }

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version_;
    // Without this, changedRegion() would still report the region of an earlier, smaller edit and
    // the rest of this change could be missed.
    regionValid_ = false;
}

void Mesh::MarkChanged(const Bounds& bounds) {
    bounds_ = bounds;
    ++version_;
    regionValid_ = false;
}

// The region describes a single version step: a reader that last saw an older version than the
// previous one can't rely on it, since earlier regions are overwritten, not joined.
void Mesh::MarkChanged(const Bounds& bounds, const Bounds& region) {
    bounds_ = bounds;
    ++version_;
    region_ = region;
    regionValid_ = true;
}

void Mesh::RecalculateBounds() {
    // An empty mesh has no first vertex to start the corners from, so it gets default bounds.
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    // An incomplete triple at the end is ignored.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise from the front in a left-handed world: this cross product points out.
        Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is added at full length, twice the triangle's area, so large faces
        // pull a shared normal more than small ones.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = Normalized(n);
    // Positions haven't moved, so the bounds stay valid and only the version and region need
    // updating.
    ++version_;
    regionValid_ = false;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
    MarkChanged();
}

namespace detail {
std::vector<uint64_t> TakeDestroyedMeshes() {
    std::vector<uint64_t> out;
    // Swapping leaves the shared list empty, so each id is handed out once; a second caller would
    // not see ids the first one took.
    out.swap(destroyedMeshes());
    return out;
}
}  // namespace detail

namespace Meshes {
namespace {

// Builds a mesh; triangles are turned to face along their vertices' normals, so
// generators need not track winding.
struct Builder {
    MeshRef mesh = std::make_shared<Mesh>();
    uint32_t Add(Vec3 p, Vec3 n, Vec2 t) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(n);
        mesh->uv.push_back(t);
        return uint32_t(mesh->vertices.size() - 1);
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        auto& v = mesh->vertices;
        auto& n = mesh->normals;
        Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        // A negative dot means the winding faces against the normals. For Quad's first triangle
        // the cross product is (0, 0, 1) and the normals sum to (0, 0, -3), giving -3, so b and c
        // change places. A zero result keeps the order given.
        if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
    }
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // Split along the a-c diagonal, so the corners must run around the quad, in either
        // direction.
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A flat quad from four corners in order around it, facing n.
    void FlatQuad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n) {
        uint32_t a = Add(p0, n, {0, 0}), b = Add(p1, n, {1, 0}), c = Add(p2, n, {1, 1}), d = Add(p3, n, {0, 1});
        QuadFace(a, b, c, d);
    }
    // A disc cap of radius r at height y facing ny (+1 or -1).
    void Cap(float y, float r, float ny, int segments) {
        Vec3 n(0, ny, 0);
        uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
        uint32_t first = 0;
        // The rim's first point is added again at the end, which closes the disc without wrapping
        // an index. The rim has its own vertices because the side wall needs different normals at
        // the same positions.
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * kPi * i / segments;
            uint32_t k = Add({r * std::cos(a), y, r * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
            if (i > 0) Tri(centre, k - 1, k);
            else first = k;
        }
        (void)first;
    }
    MeshRef Done(std::string name) {
        mesh->name = std::move(name);
        mesh->MarkChanged();
        return mesh;
    }
};

}  // namespace

MeshRef Box(Vec3 size) {
    Builder b;
    Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            Vec3 n(0);
            n[axis] = s;
            // The two axes that span the face, taken cyclically: for axis 1 (Y), u is 2 (Z) and v
            // is 0 (X). Each face gets four vertices of its own, 24 in all, which keeps the edges
            // hard.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 c[4];
            float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                c[i][axis] = s * h[axis];
                c[i][u] = us[i] * h[u];
                c[i][v] = vs[i] * h[v];
            }
            b.FlatQuad(c[0], c[1], c[2], c[3], n);
        }
    return b.Done("Cube");
}

MeshRef Sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi * r / rings;  // from the top
        // The last column repeats the first one's positions with u = 1 instead of 0; sharing them
        // would run the texture backwards across the final segment.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * s / segments;
            Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            b.Add(n * 0.5f, n, {float(s) / segments, 1 - float(r) / rings});
        }
    }
    int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = r * row + s, c = (r + 1) * row + s;
            // At a pole a whole row sits on one point, so one triangle of each cell would have no
            // area and is left out: 24 segments and 16 rings give 720 triangles rather than 768.
            if (r > 0) b.Tri(a, a + 1, c);
            if (r < rings - 1) b.Tri(a + 1, c + 1, c);
        }
    return b.Done("Sphere");
}

MeshRef Cylinder(int segments) {
    segments = std::max(segments, 3);
    Builder b;
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * i / segments;
        Vec3 n(std::cos(a), 0, std::sin(a));
        b.Add(n * 0.5f + Vec3(0, -1, 0), n, {float(i) / segments, 0});
        b.Add(n * 0.5f + Vec3(0, 1, 0), n, {float(i) / segments, 1});
        if (i > 0) {
            uint32_t k = 2 * i;
            // Each step adds a bottom vertex (even index) and a top one (odd), so this runs
            // previous bottom, current bottom, current top, previous top.
            b.QuadFace(k - 2, k, k + 1, k - 1);
        }
    }
    b.Cap(1, 0.5f, 1, segments);
    b.Cap(-1, 0.5f, -1, segments);
    return b.Done("Cylinder");
}

MeshRef Capsule(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    // Two hemispheres of radius 0.5 centred at y = +-0.5, joined by their equators.
    int total = 2 * rings + 1;  // latitude rows; the middle pair are the equators
    for (int r = 0; r <= total; ++r) {
        bool top = r <= rings;
        // With 8 rings, rows 0 to 8 go from the top pole to the upper equator and rows 9 to 17
        // from the lower equator to the bottom pole. Rows 8 and 9 share the same angle but differ
        // in height by 1, so the band between them is the straight wall.
        float phi = top ? (kPi / 2) * r / rings : kPi / 2 + (kPi / 2) * (r - rings - 1) / rings;
        float cy = top ? 0.5f : -0.5f;
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * s / segments;
            Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            b.Add(n * 0.5f + Vec3(0, cy, 0), n, {float(s) / segments, 1 - float(r) / total});
        }
    }
    int row = segments + 1;
    for (int r = 0; r < total; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = r * row + s, c = (r + 1) * row + s;
            if (r > 0) b.Tri(a, a + 1, c);
            if (r < total - 1) b.Tri(a + 1, c + 1, c);
        }
    return b.Done("Capsule");
}

MeshRef Cone(int segments) {
    segments = std::max(segments, 3);
    Builder b;
    float slope = std::atan2(0.5f, 1.0f);  // radius over height
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments, am = (a0 + a1) / 2;
        // The side leans by the slope angle, about 26.6 degrees, so the normal rises by its sine
        // (0.447). It is taken at the segment's middle angle and shared by all three corners, so
        // the tip is added anew for each segment.
        Vec3 n = glm::normalize(Vec3(std::cos(am) * std::cos(slope), std::sin(slope), std::sin(am) * std::cos(slope)));
        uint32_t p = b.Add({0, 0.5f, 0}, n, {0.5f, 1});
        uint32_t q = b.Add({0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)}, n, {float(i) / segments, 0});
        uint32_t r = b.Add({0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)}, n, {float(i + 1) / segments, 0});
        b.Tri(p, q, r);
    }
    b.Cap(-0.5f, 0.5f, -1, segments);
    return b.Done("Cone");
}

MeshRef Plane(int cells) {
    cells = std::max(cells, 1);
    Builder b;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add({-5 + 10.0f * x / cells, 0, -5 + 10.0f * z / cells}, {0, 1, 0}, {float(x) / cells, float(z) / cells});
    int row = cells + 1;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            uint32_t a = z * row + x;
            // Rows follow one another in the vertex list, so adding row steps one cell along Z:
            // with 10 cells, a row is 11 vertices.
            b.QuadFace(a, a + 1, a + row + 1, a + row);
        }
    return b.Done("Plane");
}

MeshRef Quad() {
    Builder b;
    b.FlatQuad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return b.Done("Quad");
}

MeshRef Torus(float radius, float tubeRadius, int segments, int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    Builder b;
    for (int i = 0; i <= segments; ++i) {
        float u = 2 * kPi * i / segments;
        Vec3 dir(std::cos(u), 0, std::sin(u));
        for (int j = 0; j <= sides; ++j) {
            float v = 2 * kPi * j / sides;
            // At v = 0 the normal points away from the Y axis, at a quarter turn straight up. With
            // the default radii the outermost points lie 0.7 from the axis and the highest at y =
            // 0.2.
            Vec3 n = dir * std::cos(v) + Vec3(0, std::sin(v), 0);
            b.Add(dir * radius + n * tubeRadius, n, {float(i) / segments, float(j) / sides});
        }
    }
    int row = sides + 1;
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            uint32_t a = i * row + j;
            b.QuadFace(a, a + row, a + row + 1, a + 1);
        }
    return b.Done("Torus");
}

}  // namespace Meshes
}  // namespace engine
