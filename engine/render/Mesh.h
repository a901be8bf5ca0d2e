#pragma once
// Triangle meshes built in code: vertices with normals, colours and texture
// coordinates, and triangles as index triples (clockwise seen from the front, as the
// left-handed world has it). Meshes are shared: several renderers may show one.
// The procedural shapes are one unit across, centred on the origin, and flat shaded
// where they have edges.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

namespace engine {

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    // Per vertex; normals, colours and uvs are either empty or as long as vertices.
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uv;
    // Three indices per triangle.
    std::vector<uint32_t> triangles;

    // Call after changing the arrays: recomputes the bounds and tells backends to
    // upload the mesh again.
    void MarkChanged();
    // The same, for a caller that already has the vertices' bounds (they are taken as given).
    void MarkChanged(const Bounds& bounds);
    // The same, for a change confined to `region` (mesh space): every triangle that
    // differs from the previous version lay inside it before and lies inside it now.
    void MarkChanged(const Bounds& bounds, const Bounds& region);
    // Smooth normals from the triangles (faces averaged at shared vertices).
    void RecalculateNormals();
    void RecalculateBounds();
    // Empties every array.
    void Clear();
    const Bounds& bounds() const { return bounds_; }
    int triangleCount() const { return int(triangles.size() / 3); }

    // Identity for backends: a unique id and a version that moves on each change.
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    // Where the last change happened, when it was confined to a region (above): null
    // unless this version is one step from the previous one within that region.
    const Bounds* changedRegion() const { return regionValid_ ? &region_ : nullptr; }

private:
    Bounds bounds_;
    uint64_t id_;
    uint32_t version_ = 1;
    Bounds region_;
    bool regionValid_ = false;
};

using MeshRef = std::shared_ptr<Mesh>;

// Procedural shapes. Each call builds a fresh mesh; share it between renderers.
namespace Meshes {
// A cube of size 1 (or the given size), flat shaded.
MeshRef Box(Vec3 size = Vec3(1));
// A UV sphere of diameter 1, smooth shaded.
MeshRef Sphere(int segments = 24, int rings = 16);
// A cylinder of diameter 1 and height 2 along Y (as game engines have it).
MeshRef Cylinder(int segments = 24);
// A capsule of diameter 1 and height 2 along Y.
MeshRef Capsule(int segments = 24, int rings = 8);
// A cone with its base (diameter 1) at y = -0.5 and its tip at y = 0.5.
MeshRef Cone(int segments = 24);
// A 10 x 10 plane in XZ facing up, subdivided into cells.
MeshRef Plane(int cells = 10);
// A 1 x 1 quad in XY facing -Z (towards a camera looking along +Z).
MeshRef Quad();
// A ring around Y: radius to the tube centre and tube radius.
MeshRef Torus(float radius = 0.5f, float tubeRadius = 0.2f, int segments = 32, int sides = 12);
}  // namespace Meshes

namespace detail {
// Mesh ids destroyed since the last call, for backends to free their copies.
std::vector<uint64_t> TakeDestroyedMeshes();
}

}  // namespace engine
