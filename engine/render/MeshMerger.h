#pragma once
// Internal: meshes that share a material state but not a mesh, drawn as one mesh.
// Each part's vertices are moved into the world (normals by the inverse transpose, as
// the mesh shader does) and coloured by its material colour (times its own vertex
// colours), so one draw with an identity instance shows what one instanced draw per
// mesh showed. Merged meshes are kept from frame to frame: only what changed in a part
// is written again (positions when it moved, normals when it also turned or scaled,
// colours when its colour changed), and a still scene uploads nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::detail {

class MeshMerger {
public:
    // Runs with more vertices than this in all stay one instanced draw per mesh.
    static constexpr size_t kMaxVertices = 16384;

    // Starts a frame: merged meshes are handed out again in the order asked for.
    void BeginFrame() { used_ = 0; }
    // The merged mesh of these mesh items (order indexes items), or null when the
    // run is too large to merge.
    const Mesh* Merge(const std::vector<DrawItem>& items, std::span<const uint32_t> order);
    // Frees every merged mesh (a scene is unloading).
    void Clear();

private:
    struct Part {
        uint64_t mesh;
        uint32_t version;
        Mat4 model;
        Color color;
    };
    // What of a part's vertices to write.
    enum Write : unsigned { kPositions = 1, kNormals = 2, kColors = 4, kUv = 8, kAll = 15 };
    struct Merged {
        std::unique_ptr<Mesh> mesh;
        std::vector<Part> parts;
        std::vector<size_t> firstVertex;  // per part
        std::vector<Vec3> lo, hi;         // per part: its moved vertices' corners
    };
    // Whether two part lists hold the same meshes, as edited, in the same order.
    static bool SameLayout(const std::vector<Part>& was, const std::vector<Part>& now);
    // What differs between a part as last written and as it is now (same mesh).
    static unsigned Changes(const Part& was, const Part& now);
    // Sizes the merged mesh for these parts and writes their triangles.
    static void Lay(Merged& merged, const std::vector<DrawItem>& items, std::span<const uint32_t> order);
    // Writes what `write` names of one part's vertices, moved into the world and coloured.
    static void WritePart(Merged& merged, size_t index, const Mesh& mesh, const Part& part, unsigned write);

    std::vector<Merged> pool_;
    std::vector<Part> parts_;
    size_t used_ = 0;
};

}  // namespace engine::detail
