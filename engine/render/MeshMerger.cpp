#include "engine/render/MeshMerger.h"

namespace engine::detail {

const Mesh* MeshMerger::Merge(const std::vector<DrawItem>& items, std::span<const uint32_t> order) {
    size_t vertices = 0;
    parts_.clear();
    for (uint32_t k : order) {
        const DrawItem& it = items[k];
        vertices += it.mesh->vertices.size();
        parts_.push_back({it.mesh->id(), it.mesh->version(), it.instance.model, it.instance.color});
    }
    if (vertices > kMaxVertices) return nullptr;
    if (used_ == pool_.size()) {
        pool_.emplace_back();
        pool_.back().mesh = std::make_unique<Mesh>();
        pool_.back().mesh->name = "merged";
    }
    Merged& merged = pool_[used_++];
    if (merged.parts == parts_) return merged.mesh.get();
    bool sameLayout = merged.parts.size() == parts_.size();
    for (size_t i = 0; sameLayout && i < parts_.size(); ++i)
        sameLayout = merged.parts[i].mesh == parts_[i].mesh && merged.parts[i].version == parts_[i].version;
    if (!sameLayout) {
        Lay(merged, items, order);
        for (size_t i = 0; i < order.size(); ++i) WritePart(merged, i, *items[order[i]].mesh, parts_[i]);
    } else {
        // The same meshes in the same places: only the parts that moved or changed
        // colour are written again (a still scene around one mover costs the mover).
        for (size_t i = 0; i < order.size(); ++i)
            if (!(merged.parts[i] == parts_[i])) WritePart(merged, i, *items[order[i]].mesh, parts_[i]);
    }
    merged.parts = parts_;
    merged.mesh->MarkChanged();
    return merged.mesh.get();
}

void MeshMerger::Lay(Merged& merged, const std::vector<DrawItem>& items, std::span<const uint32_t> order) {
    Mesh& out = *merged.mesh;
    merged.firstVertex.clear();
    size_t vertices = 0;
    out.triangles.clear();
    for (uint32_t k : order) {
        const Mesh& m = *items[k].mesh;
        size_t n = m.vertices.size();
        merged.firstVertex.push_back(vertices);
        // Triangles naming a vertex the mesh lacks are dropped, as backends drop them.
        uint32_t base = uint32_t(vertices);
        for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
            uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
            if (a < n && b < n && c < n) out.triangles.insert(out.triangles.end(), {base + a, base + b, base + c});
        }
        vertices += n;
    }
    out.vertices.resize(vertices);
    out.normals.resize(vertices);
    out.colors.resize(vertices);
    out.uv.resize(vertices);
}

void MeshMerger::WritePart(Merged& merged, size_t index, const Mesh& m, const Part& part) {
    Mesh& out = *merged.mesh;
    size_t first = merged.firstVertex[index], n = m.vertices.size();
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.model)));
    // The defaults the backends use for a mesh's missing arrays.
    bool hasNormals = m.normals.size() >= n, hasColors = m.colors.size() >= n, hasUv = m.uv.size() >= n;
    for (size_t i = 0; i < n; ++i) {
        out.vertices[first + i] = Vec3(part.model * Vec4(m.vertices[i], 1));
        out.normals[first + i] = normalMatrix * (hasNormals ? m.normals[i] : Vec3(0, 1, 0));
        out.colors[first + i] = (hasColors ? m.colors[i] : Colors::White) * part.color;
        out.uv[first + i] = hasUv ? m.uv[i] : Vec2(0);
    }
}

void MeshMerger::Clear() {
    pool_.clear();
    used_ = 0;
}

}  // namespace engine::detail
