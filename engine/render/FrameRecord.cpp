/*
 * Copies a frame's draws into flat pools, and hands them to a backend again on Replay. Clear
 * starts a frame, BeginPass opens a pass, and the draws that follow belong to it until the next
 * BeginPass. Draws refer to the pools by offset and count, which stay right when a pool
 * reallocates as it grows.
 */
#include "engine/render/FrameRecord.h"

#include "engine/render/Texture.h"

namespace engine::detail {

namespace {

// Mixes the raw bytes of a value, in call order. A type with padding would be unsuitable, since
// equal values could then hash differently.
struct Hash {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    template <class T>
    Hash& Mix(const T& value) {
        auto* b = reinterpret_cast<const uint8_t*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ b[i]) * 1099511628211ull;
        return *this;
    }
};

// The texture's identity and content; render textures change without a version.
void MixTexture(Hash& hash, TextureId texture, bool& alwaysChanged) {
    hash.Mix(texture);
    if (texture == 0) return;
    const TextureData* data = FindTexture(texture);
    // A texture that is not found contributes its id alone.
    if (!data) return;
    hash.Mix(data->version).Mix(data->width).Mix(data->height);
    if (data->renderTarget) alwaysChanged = true;
}

}  // namespace

// Clearing the vectors keeps their capacity, so a reused record soon stops allocating.
void FrameRecord::Clear(glm::ivec2 screenSize) {
    screen = screenSize;
    passes.clear();
    draws.clear();
    instances.clear();
    vertices.clear();
    indices.clear();
}

void FrameRecord::BeginPass(const PassInfo& pass) {
    // Draws of a pass are contiguous: after five draws, a new pass starts at firstDraw 5 with
    // count 0.
    passes.push_back({pass, uint32_t(draws.size()), 0});
}

void FrameRecord::DrawMeshes(const MeshBatch& batch) {
    // A draw before the first pass has no pass to belong to.
    if (passes.empty() || !batch.mesh || !batch.material) return;
    RecordedDraw d;
    d.isMesh = true;
    d.mesh = batch.mesh;
    d.material = batch.material;
    d.meshBounds = batch.mesh->bounds();
    d.bends = !batch.material->vertexVariant.empty();
    d.meshVersion = batch.mesh->version();
    if (const Bounds* region = batch.mesh->changedRegion()) {
        d.hasChangedRegion = true;
        d.changedRegion = *region;
    }
    // Instances and mesh version stay out of the key, so a draw that merely moved still pairs with
    // its old self and is compared in detail.
    Hash hash;
    hash.Mix(batch.mesh->id()).Mix(batch.material->StateKey());
    MixTexture(hash, batch.material->mainTexture(), d.alwaysChanged);
    d.key = hash.h;
    d.firstInstance = uint32_t(instances.size());
    d.instanceCount = uint32_t(batch.instances.size());
    instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    draws.push_back(d);
    ++passes.back().drawCount;
}

void FrameRecord::DrawVertices(const VertexBatch& batch) {
    if (passes.empty()) return;
    RecordedDraw d;
    d.texture = batch.texture;
    d.blend = batch.blend;
    d.depthTest = batch.depthTest;
    d.clip = batch.clip;
    Hash hash;
    MixTexture(hash, batch.texture, d.alwaysChanged);
    hash.Mix(batch.blend).Mix(batch.depthTest).Mix(batch.clip);
    d.key = hash.h;
    d.firstVertex = uint32_t(vertices.size());
    d.vertexCount = uint32_t(batch.vertices.size());
    d.firstIndex = uint32_t(indices.size());
    d.indexCount = uint32_t(batch.indices.size());
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // Copied unchanged, so indices stay relative to the batch: with firstVertex 100, index 2 means
    // pool vertex 102.
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    draws.push_back(d);
    ++passes.back().drawCount;
}

// The batches point into this record's pools, and mesh draws carry the original mesh and material
// pointers. Replay therefore has to happen while those objects live and before the record is
// cleared or added to.
void FrameRecord::Replay(RenderBackend& backend) const {
    for (const RecordedPass& pass : passes) {
        backend.BeginPass(pass.info);
        for (uint32_t i = pass.firstDraw; i < pass.firstDraw + pass.drawCount; ++i) {
            const RecordedDraw& d = draws[i];
            if (d.isMesh) {
                MeshBatch batch;
                batch.mesh = d.mesh;
                batch.material = d.material;
                batch.instances = InstancesOf(d);
                backend.DrawMeshes(batch);
            } else {
                VertexBatch batch;
                batch.vertices = VerticesOf(d);
                batch.indices = IndicesOf(d);
                batch.texture = d.texture;
                batch.blend = d.blend;
                batch.depthTest = d.depthTest;
                batch.clip = d.clip;
                backend.DrawVertices(batch);
            }
        }
    }
}

}  // namespace engine::detail
