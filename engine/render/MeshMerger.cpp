#include "engine/render/MeshMerger.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Four floats added and multiplied lane by lane, each lane as a float would be: the
// compiler's vector extension (SSE here, SIMD128 or scalar code in the browser).
typedef float Lanes __attribute__((vector_size(16)));

Lanes ToLanes(Vec4 v) { return Lanes{v.x, v.y, v.z, v.w}; }
Lanes ToLanes(Vec3 v) { return Lanes{v.x, v.y, v.z, 0}; }
void Store(Lanes l, Vec3& out) { out = Vec3(l[0], l[1], l[2]); }

}  // namespace

const Mesh* MeshMerger::Merge(const std::vector<DrawItem>& items, std::span<const uint32_t> order) {
    size_t vertices = 0;
    parts_.clear();
    for (uint32_t k : order) {
        const DrawItem& it = items[k];
        vertices += it.mesh->vertices.size();
        parts_.push_back({it.mesh->id(), it.mesh->version(), it.instance.model, it.instance.color});
    }
    if (vertices > kMaxVertices) return nullptr;
    // Runs come in the order the camera sorts them, which changes as things move: a
    // run takes back the merged mesh it had, wherever that now is in the pool, so two
    // runs that swap places are neither laid out nor uploaded again.
    auto unused = pool_.begin() + std::ptrdiff_t(used_);
    auto same = std::find_if(unused, pool_.end(), [&](const Merged& m) { return SameLayout(m.parts, parts_); });
    const bool sameLayout = same != pool_.end();
    if (sameLayout) std::swap(*unused, *same);
    if (used_ == pool_.size()) {
        pool_.emplace_back();
        pool_.back().mesh = std::make_unique<Mesh>();
        pool_.back().mesh->name = "merged";
    }
    Merged& merged = pool_[used_++];
    Vec3 regionLo(0), regionHi(0);  // where the written parts were and are
    if (!sameLayout) {
        Lay(merged, items, order);
        for (size_t i = 0; i < order.size(); ++i) WritePart(merged, i, *items[order[i]].mesh, parts_[i], kAll);
    } else {
        // The same meshes in the same places: only what changed is written again (a
        // still scene around one mover costs the mover), and the screen needs drawing
        // again only where the changed parts were and are.
        bool changed = false;
        for (size_t i = 0; i < order.size(); ++i) {
            unsigned write = Changes(merged.parts[i], parts_[i]);
            if (!write || items[order[i]].mesh->vertices.empty()) continue;
            Vec3 wasLo = merged.lo[i], wasHi = merged.hi[i];
            WritePart(merged, i, *items[order[i]].mesh, parts_[i], write);
            regionLo = changed ? glm::min(regionLo, glm::min(wasLo, merged.lo[i])) : glm::min(wasLo, merged.lo[i]);
            regionHi = changed ? glm::max(regionHi, glm::max(wasHi, merged.hi[i])) : glm::max(wasHi, merged.hi[i]);
            changed = true;
        }
        if (!changed) {
            // Parts without vertices changed only their records.
            merged.parts.assign(parts_.begin(), parts_.end());
            return merged.mesh.get();
        }
    }
    // Grown by doubling: a copy past the capacity allocates exactly the size, so a run
    // growing by a part a frame would allocate every frame. (A swap with the scratch
    // list would hand each run's capacity to the next, and runs of different sizes
    // would allocate every frame.)
    if (merged.parts.capacity() < parts_.size()) merged.parts.reserve(std::max(parts_.size(), 2 * merged.parts.capacity()));
    merged.parts.assign(parts_.begin(), parts_.end());
    // The parts' corners make the bounds a scan of every vertex would.
    Bounds bounds;
    bool any = false;
    Vec3 lo(0), hi(0);
    for (size_t i = 0; i < merged.parts.size(); ++i) {
        if (items[order[i]].mesh->vertices.empty()) continue;
        lo = any ? glm::min(lo, merged.lo[i]) : merged.lo[i];
        hi = any ? glm::max(hi, merged.hi[i]) : merged.hi[i];
        any = true;
    }
    if (any) bounds = Bounds::FromMinMax(lo, hi);
    if (sameLayout) merged.mesh->MarkChanged(bounds, Bounds::FromMinMax(regionLo, regionHi));
    else merged.mesh->MarkChanged(bounds);
    return merged.mesh.get();
}

bool MeshMerger::SameLayout(const std::vector<Part>& was, const std::vector<Part>& now) {
    if (was.size() != now.size()) return false;
    for (size_t i = 0; i < now.size(); ++i)
        if (was[i].mesh != now[i].mesh || was[i].version != now[i].version) return false;
    return true;
}

unsigned MeshMerger::Changes(const Part& was, const Part& now) {
    unsigned write = 0;
    if (was.model != now.model) {
        write |= kPositions;
        // Normals follow the matrix's turn and scale, not its offset.
        if (glm::mat3(was.model) != glm::mat3(now.model)) write |= kNormals;
    }
    if (was.color != now.color) write |= kColors;
    return write;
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
    merged.lo.resize(order.size());
    merged.hi.resize(order.size());
}

void MeshMerger::WritePart(Merged& merged, size_t index, const Mesh& m, const Part& part, unsigned write) {
    Mesh& out = *merged.mesh;
    size_t first = merged.firstVertex[index], n = m.vertices.size();
    if (n == 0) return;
    if (write & kPositions) {
        // glm's mat4 * vec4 sums (c0 x + c1 y) + (c2 z + c3 w): the same sums, to the
        // bit, four lanes at a time (the fourth is unused).
        const Lanes c0 = ToLanes(part.model[0]), c1 = ToLanes(part.model[1]), c2 = ToLanes(part.model[2]),
                    c3 = ToLanes(part.model[3]);
        auto moved = [&](const Vec3& v) { return (c0 * v.x + c1 * v.y) + (c2 * v.z + c3); };
        Lanes lo = moved(m.vertices[0]), hi = lo;
        for (size_t i = 0; i < n; ++i) {
            const Lanes p = moved(m.vertices[i]);
            Store(p, out.vertices[first + i]);
            // As glm::min and glm::max pick, so the corners are those of a scan.
            lo = p < lo ? p : lo;
            hi = hi < p ? p : hi;
        }
        Store(lo, merged.lo[index]);
        Store(hi, merged.hi[index]);
    }
    if (write & kNormals) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.model)));
        // The default the backends use for a mesh without normals.
        if (m.normals.size() < n) {
            std::fill_n(out.normals.begin() + first, n, normalMatrix * Vec3(0, 1, 0));
        } else {
            // glm's mat3 * vec3 sums (n0 x + n1 y) + n2 z, as here.
            const Lanes n0 = ToLanes(normalMatrix[0]), n1 = ToLanes(normalMatrix[1]), n2 = ToLanes(normalMatrix[2]);
            for (size_t i = 0; i < n; ++i) {
                const Vec3& v = m.normals[i];
                Store((n0 * v.x + n1 * v.y) + n2 * v.z, out.normals[first + i]);
            }
        }
    }
    if (write & kColors) {
        if (m.colors.size() < n) std::fill_n(out.colors.begin() + first, n, Colors::White * part.color);
        else
            for (size_t i = 0; i < n; ++i) out.colors[first + i] = m.colors[i] * part.color;
    }
    if (write & kUv) {
        if (m.uv.size() < n) std::fill_n(out.uv.begin() + first, n, Vec2(0));
        else std::copy_n(m.uv.begin(), n, out.uv.begin() + first);
    }
}

void MeshMerger::Clear() {
    pool_.clear();
    used_ = 0;
}

}  // namespace engine::detail
