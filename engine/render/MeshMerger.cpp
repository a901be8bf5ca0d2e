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
    if (merged.parts != parts_) {
        merged.parts = parts_;
        Build(*merged.mesh, items, order);
    }
    return merged.mesh.get();
}

void MeshMerger::Build(Mesh& out, const std::vector<DrawItem>& items, std::span<const uint32_t> order) {
    out.vertices.clear();
    out.normals.clear();
    out.colors.clear();
    out.uv.clear();
    out.triangles.clear();
    for (uint32_t k : order) {
        const DrawItem& it = items[k];
        const Mesh& m = *it.mesh;
        const Mat4& model = it.instance.model;
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        uint32_t base = uint32_t(out.vertices.size());
        size_t n = m.vertices.size();
        for (size_t i = 0; i < n; ++i) {
            // The defaults the backends use for a mesh's missing arrays.
            Vec3 normal = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
            Color color = i < m.colors.size() ? m.colors[i] : Colors::White;
            out.vertices.push_back(Vec3(model * Vec4(m.vertices[i], 1)));
            out.normals.push_back(normalMatrix * normal);
            out.colors.push_back(color * it.instance.color);
            out.uv.push_back(i < m.uv.size() ? m.uv[i] : Vec2(0));
        }
        // Triangles naming a vertex the mesh lacks are dropped, as backends drop them.
        for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
            uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
            if (a < n && b < n && c < n) out.triangles.insert(out.triangles.end(), {base + a, base + b, base + c});
        }
    }
    out.MarkChanged();
}

void MeshMerger::Clear() {
    pool_.clear();
    used_ = 0;
}

}  // namespace engine::detail
