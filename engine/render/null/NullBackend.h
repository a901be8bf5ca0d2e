#pragma once
// The null backend: draws nothing, but keeps what each frame would have drawn (passes,
// with their targets, and draws), so headless runs and benchmarks see the same draw
// calls as the GL backend.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Backend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    // One draw the frame would have made.
    struct Draw {
        bool mesh = false;       // instanced mesh, else dynamic vertices
        // Mesh and material names (valid for the frame), or "vertices" and "".
        std::string_view meshName = "vertices", materialName;
        const Mesh* meshDrawn = nullptr;  // mesh draws (valid for the frame)
        TextureId texture = 0;
        BlendMode blend = BlendMode::Opaque;
        int instances = 0;       // mesh draws
        int triangles = 0;
        int pass = 0;            // index of the pass it was drawn in
    };

    std::string_view Name() const override { return "null"; }
    bool HasPicture() const override { return false; }
    glm::ivec2 DrawableSize() const override;
    void BeginFrame() override;
    void BeginPass(const PassInfo& pass) override;
    void DrawMeshes(const MeshBatch& batch) override;
    void DrawVertices(const VertexBatch& batch) override;
    bool ReadPixels(TextureId, ScreenImage&) override { return false; }
    void Present() override { ++presented; }

    // The current (or, after Present, the last) frame's passes and draws.
    std::vector<PassInfo> passes;
    std::vector<Draw> draws;
    int presented = 0;
};

std::unique_ptr<RenderBackend> MakeNullBackend();

}  // namespace engine
