#pragma once
// Internal: what renderers add for one camera, before sorting and batching.
#include <cstdint>
#include <vector>

#include "engine/render/Backend.h"

namespace engine::detail {

struct CameraView {
    Mat4 view{1}, viewProjection{1};
    Vec3 position{0}, forward{0, 0, 1}, up{0, 1, 0}, right{1, 0, 0};
    bool orthographic = false;
};

struct DrawItem {
    int queue = 0;
    int sortingOrder = 0;
    float depth = 0;       // along the camera's forward axis
    uint64_t key = 0;      // sorts like state together; dynamic items with equal keys merge into one draw
    uint64_t state = 0;    // mesh items: the material's state key (like states may merge across meshes)
    uint64_t serial = 0;   // the renderer's registration order, for stable ties
    bool isMesh = false;
    // Mesh items.
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    MeshInstance instance;
    // Dynamic items: ranges in the list's vertex and index pools (indices relative
    // to the item's first vertex).
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
};

// The key of dynamic geometry drawn with a texture and blend mode.
inline uint64_t DynamicKey(TextureId texture, BlendMode blend) {
    return (uint64_t(texture) << 8) ^ (uint64_t(blend) << 2) ^ 0x5a5a000000000000ull;
}

class DrawList {
public:
    std::vector<DrawItem> items;
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        items.clear();
        vertices.clear();
        indices.clear();
    }
    // Starts a dynamic item; add its vertices and (relative) indices after.
    DrawItem& BeginDynamic(const Material& material, TextureId texture, int sortingOrder, float depth, uint64_t serial);
    void AddQuad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Color c, Vec2 uv0, Vec2 uv1, Vec2 uv2, Vec2 uv3);
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& model, int sortingOrder, float depth,
                 uint64_t serial);
};

}  // namespace engine::detail
