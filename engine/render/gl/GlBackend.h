#pragma once
// The OpenGL backend: draws into a Window's context. Shaders are written in the
// common subset of GLSL 3.30 and GLSL ES 3.00 (only the version line differs).
// One draw call per batch: meshes with glDrawElementsInstanced, dynamic geometry with
// one streamed vertex buffer.
#include <memory>
#include <string>

#include "engine/render/Backend.h"
#include "engine/render/gl/Window.h"

namespace engine {

// The window must outlive the backend (and so the render system that owns it).
// programCacheFile keeps the linked programs between runs (see ProgramCache.h);
// empty keeps none, and every program is compiled.
std::unique_ptr<RenderBackend> MakeGlBackend(Window& window, std::string programCacheFile = {});

}  // namespace engine
