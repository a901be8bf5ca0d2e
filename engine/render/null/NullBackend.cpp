#include "engine/render/null/NullBackend.h"

#include "engine/core/Application.h"
#include "engine/render/Texture.h"

namespace engine {

glm::ivec2 NullBackend::DrawableSize() const { return {Screen::width(), Screen::height()}; }

void NullBackend::BeginFrame() {
    passes.clear();
    draws.clear();
    // Nothing to free on a GPU, but the lists must not grow for the whole run.
    detail::TakeDestroyedMeshes();
    detail::TakeDestroyedTextures();
}

void NullBackend::BeginPass(const PassInfo& pass) { passes.push_back(pass); }

void NullBackend::DrawMeshes(const MeshBatch& b) {
    Draw d;
    d.mesh = true;
    // Names, not a joined string: a steady frame allocates nothing.
    d.meshName = b.mesh ? std::string_view(b.mesh->name) : "?";
    d.meshDrawn = b.mesh;
    d.materialName = b.material ? std::string_view(b.material->name) : "?";
    d.texture = b.material ? b.material->mainTexture() : 0;
    d.blend = b.material ? b.material->blend : BlendMode::Opaque;
    d.instances = int(b.instances.size());
    d.triangles = b.mesh ? b.mesh->triangleCount() * d.instances : 0;
    d.pass = int(passes.size()) - 1;
    draws.push_back(std::move(d));
}

void NullBackend::DrawVertices(const VertexBatch& b) {
    Draw d;
    d.texture = b.texture;
    d.blend = b.blend;
    d.triangles = int(b.indices.size() / 3);
    d.pass = int(passes.size()) - 1;
    draws.push_back(std::move(d));
}

std::unique_ptr<RenderBackend> MakeNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace engine
