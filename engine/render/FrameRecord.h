#pragma once
// Internal: one frame's passes and draws as the render system hands them to a
// backend, copied so that the frame can be replayed after it is complete and
// compared with the next one (FrameDamage.h). What a draw shows beyond its geometry
// (which mesh, material, texture content, blending) is folded into one key; a mesh's
// content is its version, kept apart so that a confined change can be placed.
#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/Backend.h"

namespace engine::detail {

struct RecordedDraw {
    bool isMesh = false;
    // Equal keys draw alike given equal geometry (mesh draws: equal instances and an
    // equal mesh version).
    uint64_t key = 0;
    // Its picture can change while its key and geometry stay the same (it samples a
    // render texture), so it counts as changed in every frame.
    bool alwaysChanged = false;
    // Mesh draws: what is drawn (valid during the frame only), the mesh's own bounds,
    // and whether a vertex variant moves its vertices away from those bounds.
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Bounds meshBounds;
    bool bends = false;
    // The mesh's version, and where (mesh space) it changed from the version before
    // when that change was confined (Mesh::changedRegion).
    uint32_t meshVersion = 0;
    bool hasChangedRegion = false;
    Bounds changedRegion;
    uint32_t firstInstance = 0, instanceCount = 0;
    // Vertex draws: the batch's state, and ranges in the record's pools.
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
    Vec4 clip{0, 0, -1, -1};
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

struct RecordedPass {
    PassInfo info;
    uint32_t firstDraw = 0, drawCount = 0;
};

class FrameRecord {
public:
    glm::ivec2 screen{0};  // the drawable size the frame was drawn at
    std::vector<RecordedPass> passes;
    std::vector<RecordedDraw> draws;
    std::vector<MeshInstance> instances;
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear(glm::ivec2 screenSize);
    void BeginPass(const PassInfo& pass);
    void DrawMeshes(const MeshBatch& batch);
    void DrawVertices(const VertexBatch& batch);
    // Hands every pass and draw to the backend, in the recorded order.
    void Replay(RenderBackend& backend) const;

    std::span<const MeshInstance> InstancesOf(const RecordedDraw& d) const {
        return {instances.data() + d.firstInstance, d.instanceCount};
    }
    std::span<const DynamicVertex> VerticesOf(const RecordedDraw& d) const {
        return {vertices.data() + d.firstVertex, d.vertexCount};
    }
    std::span<const uint32_t> IndicesOf(const RecordedDraw& d) const {
        return {indices.data() + d.firstIndex, d.indexCount};
    }
};

}  // namespace engine::detail
