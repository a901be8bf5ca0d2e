#include "engine/render/gl/GlBackend.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/ProgramCache.h"

namespace engine {
namespace {

// ---- shaders ------------------------------------------------------------------

const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
//BEND
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec3 world = (model * vec4(aPos, 1.0)).xyz;
    vec4 color = aColor * iColor;
    //CALL
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = color;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vWorld = world;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Built once per MeshShading, whose defines make each feature a constant the compiler
// removes when off; without them (the fallback program) uniforms choose at run time.
const char* kMeshFragment = R"(
#ifndef LIT
#define LIT (uLit == 1)
#define SPECULAR true
#define TEXTURED true
#define FOG uFogMode
#define TINTED true
#define TWO_SIDED true
#endif
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec4 uTint;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uMetallic;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
    vec4 c = (TEXTURED ? texture(uTex, vUv) : vec4(1.0)) * vColor;
    if (TINTED) c *= uTint;
    if (LIT) {
        vec3 n = normalize(vNormal);
        if (TWO_SIDED && !gl_FrontFacing) n = -n;
        vec3 toLight = -normalize(uLightDir);
        float diffuse = max(dot(n, toLight), 0.0);
        vec3 rgb = c.rgb * (uAmbient + uLightColor * diffuse);
        if (SPECULAR) {
            vec3 toEye = normalize(uCameraPos - vWorld);
            float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 24.0);
            rgb += uLightColor * highlight * uMetallic;
        }
        c.rgb = rgb;
    }
    if (FOG > 0) {
        float d = length(vWorld - uCameraPos);
        float f;
        if (FOG == 1) f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.0001);
        else if (FOG == 2) f = exp(-uFogParams.x * d);
        else f = exp(-(uFogParams.x * d) * (uFogParams.x * d));
        c.rgb = mix(uFogColor, c.rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = c;
}
)";

const char* kDynamicVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kDynamicFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// The same for an all-white texture, whose every sample is exactly 1: no sampling.
const char* kDynamicWhiteFragment = R"(
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// What a mesh draw's fragments compute, fixed when its program is built: a software
// driver runs every branch of a shader for every pixel, whatever the uniforms choose.
struct MeshShading {
    static constexpr int kCount = 128;
    bool lit = false;
    bool specular = false;  // a metallic highlight; without one it adds exactly nothing
    bool textured = false;  // false for an all-white texture, whose samples are exactly 1
    int fog = 0;            // 0 none, 1 linear, 2 exponential, 3 exponential squared
    bool tinted = false;    // false for a white tint, which multiplies every colour by exactly 1
    bool twoSided = false;  // back faces drawn; when they are culled every fragment faces front
    int Index() const {
        return int(lit) | int(specular) << 1 | int(textured) << 2 | fog << 3 | int(tinted) << 5 | int(twoSided) << 6;
    }
    std::string Defines() const {
        auto flag = [](bool on) { return on ? "true\n" : "false\n"; };
        return std::string("#define LIT ") + flag(lit) + "#define SPECULAR " + flag(specular) + "#define TEXTURED " +
               flag(textured) + "#define FOG " + std::to_string(fog) + "\n#define TINTED " + flag(tinted) +
               "#define TWO_SIDED " + flag(twoSided);
    }
};

struct MeshProgram {
    GLuint id = 0;
    GLint viewProj, texST, tint, lit, lightDir, lightColor, ambient, cameraPos, metallic, fogMode, fogColor, fogParams;
    // The pass whose uniforms (camera, light, fog) the program holds; 0 = none yet.
    uint64_t pass = 0;
    // The material uniforms it holds, as last uploaded (NaN: none yet).
    static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    Vec4 texST_{kNone}, tint_{kNone};
    int lit_ = -1;
    float metallic_ = kNone;
    // A vertex variant's own uniforms by property name (-1: the variant has none).
    std::unordered_map<std::string, GLint> propertyLocations;
    bool bends = false;   // built with a vertex variant
    bool failed = false;  // did not build: the draw falls back to the run-time program
};

// The program for dynamic geometry and the pass whose view-projection it holds.
struct DynamicProgram {
    GLuint id = 0;
    GLint viewProj = -1;
    uint64_t pass = 0;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint32_t version = 0;
    GLsizei indexCount = 0;
};

struct GpuTexture {
    GLuint id = 0;
    uint32_t version = 0;
    bool opaque = false;  // every texel's alpha is 1: blending over it changes nothing
    bool white = false;   // every texel is opaque white: sampling it always gives 1
    // Whether the texels of a rectangle (x0, y0, x1, y1, inclusive) are all opaque,
    // for the rectangles draws have asked about since the last upload.
    std::unordered_map<uint64_t, bool> opaqueRegions;
};

// A render texture's framebuffer: its colour texture and a depth buffer.
struct GpuTarget {
    GLuint fbo = 0, depth = 0;
    uint32_t version = 0;
};

class GlBackend final : public RenderBackend {
public:
    GlBackend(Window& window, std::string programCacheFile) : window_(window) { Init(std::move(programCacheFile)); }
    ~GlBackend() override;

    std::string_view Name() const override { return "gl"; }
    bool HasPicture() const override { return true; }
    glm::ivec2 DrawableSize() const override { return window_.drawableSize(); }
    void BeginFrame() override;
    void BeginPass(const PassInfo& pass) override;
    void DrawMeshes(const MeshBatch& batch) override;
    void DrawVertices(const VertexBatch& batch) override;
    bool ReadPixels(TextureId target, ScreenImage& out) override;
    void Present() override;
    bool KeepsPicture() const override { return keepsPicture_; }
    glm::ivec4 RedrawOnly(glm::ivec4 rect) override;

private:
    void Init(std::string programCacheFile);
    GLuint Compile(GLenum type, const std::string& source);
    // A program from these shader bodies: loaded from the program cache when it holds
    // it, else compiled and linked (and kept there). 0 when it does not build.
    GLuint Link(const std::string& vertexBody, const std::string& fragmentBody);
    GLuint LinkFromSources(const std::string& vertex, const std::string& fragment);
    GLuint LoadCachedProgram(const std::string& vertex, const std::string& fragment);
    void CacheProgram(GLuint program, const std::string& vertex, const std::string& fragment);
    // The program for the material's vertex variant and this shading, built on first use.
    MeshProgram* ProgramFor(const Material& m, const MeshShading& shading);
    // The program that chooses every shading by uniforms, for a shaded program that
    // does not build; linked when first needed.
    MeshProgram* FallbackProgram();
    MeshProgram MakeMeshProgram(GLuint id);
    DynamicProgram MakeDynamicProgram(const char* fragment);
    GpuMesh& Upload(const Mesh& mesh);
    GpuTexture& Texture(TextureId id);
    // Uploads one rectangle (x, y, width, height) of a colour texture whose previous
    // version the GPU holds, and updates what is known of its opacity.
    void UploadPart(GpuTexture& texture, const detail::TextureData& data, glm::ivec4 part);
    // Makes the bound texture's storage in the data's size and format, from these
    // pixels (all of them) or undefined (null).
    void AllocateStorage(const detail::TextureData& data, const uint8_t* pixels);
    // Replaces a rectangle of the bound texture's texels with the data's.
    void SubImage(const detail::TextureData& data, glm::ivec4 part);
    // Binds the framebuffer of a render texture (made or resized as needed), or the
    // screen's for 0; returns the target's size in pixels ({0, 0} when unknown).
    glm::ivec2 BindTarget(GLenum binding, TextureId target);
    void FreeTarget(TextureId id);
    // True when every texel that sampling at these vertices' coordinates can read
    // (bilinear neighbours included) is opaque.
    bool SamplesOnlyOpaque(TextureId id, GpuTexture& texture, std::span<const DynamicVertex> vertices);
    // Blending as the mode says, or none where it would change no pixel.
    void SetBlend(BlendMode blend, bool sourceOpaque);
    // The depth test a draw asks for, skipped where it could fail no fragment: the
    // target's depth is as cleared and the draw does not write depth.
    void SetDepthTest(bool wanted, bool writes);
    // Scissors draws to the clip rectangle in pixels, or to the pass's viewport.
    void ScissorTo(Vec4 clip);
    // Scissors to the box, within the damaged rectangle on the kept picture.
    void ScissorWithin(glm::ivec4 box);
    // Draws upside down (the clip origin at the upper left), as the driver draws the
    // window's own framebuffer: its rules for pixels on an edge and its interpolation
    // then give the window's pixels exactly, which a flipped projection does not.
    void SetClipOrigin(bool upperLeft);
    // A rectangle of the pass's target as GL takes it: upside down on the kept picture.
    glm::ivec4 Flipped(glm::ivec4 box) const;
    // Turns a picture read from the (upside-down) kept picture the right way up.
    static void FlipRows(ScreenImage& image);
    // Makes (or remakes at a new size) the framebuffer that keeps the screen's picture.
    void MakeKeptPicture(glm::ivec2 size);
    void FreeKeptPicture();
    // Issues the clear the pass asked for, which waits for the draws that need it: a
    // first draw that writes every pixel of the viewport makes the colour clear
    // needless, and the depth clear waits for a draw that tests or writes depth
    // (withDepth), so a frame with none makes none.
    void FlushClear(bool withDepth = true);
    // True when the batch's first two triangles form a rectangle that covers the whole
    // viewport, inside the depth range, written with no clip, blend or depth test that
    // could leave a pixel's colour as it was.
    bool FirstQuadCoversViewport(const VertexBatch& b, GpuTexture& texture, bool blends, bool depthTested);

    Window& window_;
    GlState state_;
    std::string header_;
    std::optional<ProgramCache> programCache_;
    // Every shading chosen by uniforms: the fallback, linked only when a shaded
    // program fails to build.
    MeshProgram meshProgram_;
    bool meshProgramBuilt_ = false;
    // By vertex variant ("" for none), then by MeshShading::Index().
    std::unordered_map<std::string, std::array<MeshProgram, MeshShading::kCount>> shadedPrograms_;
    std::unordered_map<std::string, bool> failedVariants_;
    DynamicProgram dynamicProgram_, whiteProgram_;
    GLuint instanceVbo_ = 0, dynVao_ = 0, dynVbo_ = 0, dynEbo_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<TextureId, GpuTexture> textures_;
    std::unordered_map<TextureId, GpuTarget> targets_;
    GLuint screenFbo_ = 0;  // the window's own framebuffer (not always 0)
    // The last finished picture of the screen, kept between frames so that a frame can
    // redraw only its damaged rectangle and then be copied to the window whole.
    // Not over a multisampled window, which a copy cannot fill, nor without the clip
    // origin control.
    bool keepsPicture_ = false;
    GLuint keptFbo_ = 0, keptColour_ = 0, keptDepth_ = 0;
    glm::ivec2 keptSize_{0};
    bool keptValid_ = false;  // holds the last frame's whole picture
    bool drawKept_ = false;   // this frame draws into it, inside damage_ alone
    glm::ivec4 damage_{0};
    bool flipped_ = false;  // the current pass draws upside down, into the kept picture
    // The clip origin last set: 1 upper left, 0 lower left, -1 unknown (each frame
    // starts unknown, in case something outside the backend changed it).
    int upperLeft_ = -1;
    bool clipControl_ = false;  // the clip origin can be set
    PassInfo pass_;
    uint64_t passSerial_ = 0;  // counts passes, so programs know when uniforms are stale
    // The target of the current pass and whether its depth buffer is still as cleared
    // over the whole target (nothing has written depth since).
    TextureId depthTarget_ = 0;
    bool depthClean_ = false;
    // The clear of the current pass not issued yet (over its viewport).
    struct PendingClear {
        bool color = false, depth = false;
        Color colour;
    } pendingClear_;
};

GLuint GlBackend::Compile(GLenum type, const std::string& source) {
    const char* text = source.c_str();
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        LogError("shader compile failed: {}", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint GlBackend::Link(const std::string& vertexBody, const std::string& fragmentBody) {
    const std::string vertex = header_ + vertexBody, fragment = header_ + fragmentBody;
    if (GLuint p = LoadCachedProgram(vertex, fragment)) return p;
    GLuint p = LinkFromSources(vertex, fragment);
    if (p) CacheProgram(p, vertex, fragment);
    return p;
}

GLuint GlBackend::LinkFromSources(const std::string& vertex, const std::string& fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
#ifndef __EMSCRIPTEN__
    if (programCache_) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        LogError("shader link failed: {}", log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

GLuint GlBackend::LoadCachedProgram(const std::string& vertex, const std::string& fragment) {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    const ProgramBinary* binary = programCache_ ? programCache_->Find(vertex, fragment) : nullptr;
    if (!binary) return 0;
    GLuint p = glCreateProgram();
    glProgramBinary(p, binary->format, binary->bytes.data(), GLsizei(binary->bytes.size()));
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) return p;
    // Another build of the driver: compiled again, and the binary replaced.
    glDeleteProgram(p);
    programCache_->Drop(vertex, fragment);
    return 0;
#endif
}

void GlBackend::CacheProgram(GLuint program, const std::string& vertex, const std::string& fragment) {
#ifndef __EMSCRIPTEN__
    if (!programCache_) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    ProgramBinary binary;
    binary.bytes.resize(size_t(std::max(length, 0)));
    GLenum format = 0;
    GLsizei written = 0;
    if (length > 0) glGetProgramBinary(program, length, &written, &format, binary.bytes.data());
    if (written <= 0) return;
    binary.bytes.resize(size_t(written));
    binary.format = format;
    programCache_->Store(vertex, fragment, std::move(binary));
#endif
}

// Whether the context can hand out and take back linked programs: OpenGL 4.1, the
// extension, or OpenGL ES 3.0, with at least one binary format.
bool ProgramBinariesWork(bool gles) {
#ifdef __EMSCRIPTEN__
    (void)gles;
    return false;  // WebGL has none
#else
    if (!gles && epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
#endif
}

MeshProgram GlBackend::MakeMeshProgram(GLuint id) {
    MeshProgram m;
    m.id = id;
    m.viewProj = glGetUniformLocation(id, "uViewProj");
    m.texST = glGetUniformLocation(id, "uTexST");
    m.tint = glGetUniformLocation(id, "uTint");
    m.lit = glGetUniformLocation(id, "uLit");
    m.lightDir = glGetUniformLocation(id, "uLightDir");
    m.lightColor = glGetUniformLocation(id, "uLightColor");
    m.ambient = glGetUniformLocation(id, "uAmbient");
    m.cameraPos = glGetUniformLocation(id, "uCameraPos");
    m.metallic = glGetUniformLocation(id, "uMetallic");
    m.fogMode = glGetUniformLocation(id, "uFogMode");
    m.fogColor = glGetUniformLocation(id, "uFogColor");
    m.fogParams = glGetUniformLocation(id, "uFogParams");
    // Every program samples texture unit 0.
    state_.UseProgram(id);
    glUniform1i(glGetUniformLocation(id, "uTex"), 0);
    return m;
}

DynamicProgram GlBackend::MakeDynamicProgram(const char* fragment) {
    DynamicProgram p;
    p.id = Link(kDynamicVertex, fragment);
    p.viewProj = glGetUniformLocation(p.id, "uViewProj");
    state_.UseProgram(p.id);
    glUniform1i(glGetUniformLocation(p.id, "uTex"), 0);
    return p;
}

std::string WithVariant(const std::string& code) {
    std::string v = kMeshVertex;
    v.replace(v.find("//BEND"), 6, code);
    v.replace(v.find("//CALL"), 6, "Bend(world, color);");
    return v;
}

void GlBackend::Init(std::string programCacheFile) {
    header_ = window_.isGles() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    if (!programCacheFile.empty() && ProgramBinariesWork(window_.isGles()))
        programCache_.emplace(std::move(programCacheFile), window_.rendererName());
    dynamicProgram_ = MakeDynamicProgram(kDynamicFragment);
    whiteProgram_ = MakeDynamicProgram(kDynamicWhiteFragment);
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &dynVao_);
    glGenBuffers(1, &dynVbo_);
    glGenBuffers(1, &dynEbo_);
    glBindVertexArray(dynVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynEbo_);
    GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
    glBindVertexArray(0);
    // Left-handed world, clockwise fronts.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    screenFbo_ = GLuint(screen);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    // Drawing the kept picture as the window is drawn needs the clip origin control
    // (core in GL 4.5; not in GLES 3 or WebGL 2).
#ifndef __EMSCRIPTEN__
    clipControl_ = !window_.isGles() && (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"));
#endif
    keepsPicture_ = samples == 0 && clipControl_;
}

GlBackend::~GlBackend() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteRenderbuffers(1, &t.depth);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [name, programs] : shadedPrograms_)
        for (MeshProgram& p : programs)
            if (p.id) glDeleteProgram(p.id);
    glDeleteProgram(meshProgram_.id);
    glDeleteProgram(dynamicProgram_.id);
    glDeleteProgram(whiteProgram_.id);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &dynVbo_);
    glDeleteBuffers(1, &dynEbo_);
    glDeleteVertexArrays(1, &dynVao_);
    FreeKeptPicture();
}

void GlBackend::BeginFrame() {
    state_.Forget();
    depthClean_ = false;
    drawKept_ = false;
    upperLeft_ = -1;
    for (uint64_t id : detail::TakeDestroyedMeshes())
        if (auto it = meshes_.find(id); it != meshes_.end()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            meshes_.erase(it);
        }
    for (TextureId id : detail::TakeDestroyedTextures()) {
        FreeTarget(id);
        if (auto it = textures_.find(id); it != textures_.end()) {
            glDeleteTextures(1, &it->second.id);
            textures_.erase(it);
        }
    }
}

void GlBackend::FreeTarget(TextureId id) {
    if (auto it = targets_.find(id); it != targets_.end()) {
        glDeleteFramebuffers(1, &it->second.fbo);
        glDeleteRenderbuffers(1, &it->second.depth);
        targets_.erase(it);
    }
}

glm::ivec2 GlBackend::BindTarget(GLenum binding, TextureId target) {
    const detail::TextureData* data = target ? detail::FindTexture(target) : nullptr;
    if (!data || !data->renderTarget) {
        glBindFramebuffer(binding, drawKept_ ? keptFbo_ : screenFbo_);
        return target ? glm::ivec2(0) : DrawableSize();
    }
    GLuint colour = Texture(target).id;
    GpuTarget& t = targets_[target];
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenRenderbuffers(1, &t.depth);
    }
    glBindFramebuffer(binding, t.fbo);
    if (t.version != data->version) {
        // Attached and cleared through both bindings (a first read sees it clear too).
        binding = GL_FRAMEBUFFER;
        glBindFramebuffer(binding, t.fbo);
        t.version = data->version;
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, data->width, data->height);
        glFramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(binding, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        if (glCheckFramebufferStatus(binding) != GL_FRAMEBUFFER_COMPLETE)
            LogError("render texture {}: the framebuffer is incomplete", target);
        // A new or resized texture starts clear (transparent black), not undefined.
        state_.SetScissorTest(false);
        glClearColor(0, 0, 0, 0);
        state_.SetDepthMask(true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    return {data->width, data->height};
}

void GlBackend::BeginPass(const PassInfo& pass) {
    // A pass over the same pixels that clears nothing itself keeps the clear waiting.
    bool keepsClear = pass.target == pass_.target && pass.viewport == pass_.viewport && !pass.clearColor && !pass.clearDepth;
    if (!keepsClear) FlushClear();
    pass_ = pass;
    ++passSerial_;
    glm::ivec2 size = BindTarget(GL_FRAMEBUFFER, pass.target);
    if (pass.target != depthTarget_) depthClean_ = false;
    depthTarget_ = pass.target;
    // The kept picture is drawn upside down, as the window is (SetClipOrigin).
    flipped_ = drawKept_ && pass.target == 0;
    SetClipOrigin(flipped_);
    state_.Viewport(Flipped(pass.viewport));
    // Draws (and the clear) stay inside the pass's rectangle.
    state_.SetScissorTest(true);
    ScissorWithin(pass.viewport);
    if (pass.clearColor || pass.clearDepth) pendingClear_ = {pass.clearColor, pass.clearDepth, pass.clear};
    if (pass.clearDepth && pass.viewport == glm::ivec4(0, 0, size.x, size.y)) depthClean_ = true;
}

void GlBackend::FlushClear(bool withDepth) {
    bool depth = pendingClear_.depth && withDepth;
    if (!pendingClear_.color && !depth) return;
    state_.SetScissorTest(true);
    ScissorWithin(pass_.viewport);
    glClearColor(pendingClear_.colour.r, pendingClear_.colour.g, pendingClear_.colour.b, 1);
    state_.SetDepthMask(true);
    glClear((pendingClear_.color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
    pendingClear_.color = false;
    pendingClear_.depth = pendingClear_.depth && !depth;
}

bool GlBackend::FirstQuadCoversViewport(const VertexBatch& b, GpuTexture& texture, bool blends, bool depthTested) {
    if (b.indices.size() < 6 || b.clip.z >= 0 || depthTested || b.blend == BlendMode::Additive) return false;
    // Two triangles over four corners, sharing a diagonal.
    uint32_t corner[6];
    std::copy(b.indices.begin(), b.indices.begin() + 6, corner);
    uint32_t lo = *std::min_element(corner, corner + 6);
    if (lo + 4 > b.vertices.size()) return false;
    std::span<const DynamicVertex> quad = b.vertices.subspan(lo, 4);
    int uses[4] = {};
    for (uint32_t i : corner) {
        if (i >= lo + 4) return false;
        ++uses[i - lo];
    }
    auto distinct = [](const uint32_t* t) { return t[0] != t[1] && t[1] != t[2] && t[0] != t[2]; };
    if (!distinct(corner) || !distinct(corner + 3)) return false;
    if (std::count(uses, uses + 4, 2) != 2 || std::count(uses, uses + 4, 1) != 2) return false;
    // Blending that keeps some of what is under: a colour or a texel not quite opaque.
    if (blends && (std::any_of(quad.begin(), quad.end(), [](const DynamicVertex& v) { return v.color.a < 1; }) ||
                   !SamplesOnlyOpaque(b.texture, texture, quad)))
        return false;
    Vec2 window[4];
    for (int i = 0; i < 4; ++i) {
        Vec4 clip = pass_.viewProjection * Vec4(quad[size_t(i)].position, 1);
        if (clip.w <= 1e-6f || std::abs(clip.z) > clip.w * 0.999f) return false;
        window[i] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(pass_.viewport.z, pass_.viewport.w) + Vec2(pass_.viewport);
    }
    // An upright rectangle: two distinct values on each axis (to a thousandth of a
    // pixel), and the shared diagonal joins opposite corners.
    Vec2 low = glm::min(glm::min(window[0], window[1]), glm::min(window[2], window[3]));
    Vec2 high = glm::max(glm::max(window[0], window[1]), glm::max(window[2], window[3]));
    int shared[2], n = 0;
    for (int i = 0; i < 4; ++i) {
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(window[i][axis] - low[axis]) > 1e-3f && std::abs(window[i][axis] - high[axis]) > 1e-3f) return false;
        if (uses[i] == 2) shared[n++] = i;
    }
    Vec2 diagonal = glm::abs(window[shared[0]] - window[shared[1]]);
    if (glm::any(glm::lessThan(diagonal, high - low - 2e-3f))) return false;
    // Every pixel centre inside, with a quarter of a pixel to spare.
    glm::ivec4 v = pass_.viewport;
    return low.x <= float(v.x) + 0.25f && low.y <= float(v.y) + 0.25f && high.x >= float(v.x + v.z) - 0.25f &&
           high.y >= float(v.y + v.w) - 0.25f;
}

MeshProgram* GlBackend::FallbackProgram() {
    if (!meshProgramBuilt_) {
        meshProgramBuilt_ = true;
        meshProgram_ = MakeMeshProgram(Link(kMeshVertex, kMeshFragment));
    }
    return &meshProgram_;
}

MeshProgram* GlBackend::ProgramFor(const Material& m, const MeshShading& shading) {
    static const std::string kNoVariant;
    const std::string& variant = failedVariants_.count(m.vertexVariant) ? kNoVariant : m.vertexVariant;
    MeshProgram& p = shadedPrograms_[variant][size_t(shading.Index())];
    if (p.id) return &p;
    if (p.failed) return FallbackProgram();
    const std::string* code = variant.empty() ? nullptr : FindVertexVariant(variant);
    GLuint id = variant.empty() || code ? Link(code ? WithVariant(*code) : kMeshVertex, shading.Defines() + kMeshFragment) : 0;
    if (!id && !variant.empty()) {
        LogError("vertex variant '{}' {}; drawing without it", variant, code ? "failed to build" : "is not registered");
        failedVariants_[variant] = true;
        return ProgramFor(m, shading);
    }
    if (!id) {
        p.failed = true;
        return FallbackProgram();
    }
    p = MakeMeshProgram(id);
    p.bends = code != nullptr;
    return &p;
}

GpuMesh& GlBackend::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    if (g.vao && g.version == mesh.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    g.version = mesh.version();
    // Interleaved: position 3, normal 3, uv 2, colour 4.
    size_t n = mesh.vertices.size();
    std::vector<float> data(n * 12);
    for (size_t i = 0; i < n; ++i) {
        float* d = &data[i * 12];
        Vec3 p = mesh.vertices[i];
        Vec3 nr = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        Vec2 t = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Colors::White;
        float v[12] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, t.x, t.y, c.r, c.g, c.b, c.a};
        std::copy(v, v + 12, d);
    }
    std::vector<uint32_t> idx;
    idx.reserve(mesh.triangles.size());
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        if (mesh.triangles[i] < n && mesh.triangles[i + 1] < n && mesh.triangles[i + 2] < n)
            idx.insert(idx.end(), {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]});
    g.indexCount = GLsizei(idx.size());
    state_.BindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    GLsizei stride = 12 * sizeof(float);
    auto at = [](size_t floats) { return reinterpret_cast<void*>(floats * sizeof(float)); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(6));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(8));
    // Per instance: the model matrix's columns, then the colour.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    GLsizei istride = sizeof(MeshInstance);
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(GLuint(4 + c));
        glVertexAttribPointer(GLuint(4 + c), 4, GL_FLOAT, GL_FALSE, istride, at(size_t(c) * 4));
        glVertexAttribDivisor(GLuint(4 + c), 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(8, 1);
    return g;
}

GpuTexture& GlBackend::Texture(TextureId id) {
    const detail::TextureData* data = detail::FindTexture(id);
    if (!data) {
        data = detail::FindTexture(0);
        id = 0;
    }
    GpuTexture& t = textures_[id];
    if (t.id && t.version == data->version) return t;
    auto fits = [&](glm::ivec4 r) {
        return r.x >= 0 && r.y >= 0 && r.z >= 0 && r.w >= 0 && r.x + r.z <= data->width && r.y + r.w <= data->height;
    };
    const bool inMemory = !data->renderTarget;
    if (std::optional<glm::ivec4> part = detail::ChangeSincePrevious(*data);
        part && inMemory && t.id && t.version + 1 == data->version && fits(*part)) {
        UploadPart(t, *data, *part);
        return t;
    }
    if (!t.id) glGenTextures(1, &t.id);
    t.version = data->version;
    state_.BindTexture(t.id);
    // A render texture's pixels live on the GPU only: storage without an upload.
    const uint8_t* pixels = data->renderTarget ? nullptr : data->pixels.data();
    const bool alpha8 = data->format == detail::TextureFormat::Alpha8;
    if (inMemory && data->sampledPart && fits(*data->sampledPart)) {
        // Storage for every texel, and texels for the part that is sampled.
        AllocateStorage(*data, nullptr);
        SubImage(*data, *data->sampledPart);
    } else {
        AllocateStorage(*data, pixels);
    }
#ifndef __EMSCRIPTEN__
    if (alpha8) {
        // Sampled as white with the texel's one byte as alpha. Per channel: OpenGL ES
        // has no four-channel swizzle call.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
#endif
    GLint filter = data->smooth ? GL_LINEAR : GL_NEAREST;
    GLint wrap = data->renderTarget ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A render texture's alpha is whatever was drawn: never taken as opaque.
    auto all = [&](int stride, int offset, uint8_t value) {
        if (!pixels) return false;
        for (size_t i = size_t(offset); i < data->pixels.size(); i += size_t(stride))
            if (data->pixels[i] != value) return false;
        return true;
    };
    t.opaque = alpha8 ? all(1, 0, 255) : all(4, 3, 255);
    t.white = t.opaque && (alpha8 || all(1, 0, 255));
    t.opaqueRegions.clear();
    return t;
}

void GlBackend::AllocateStorage(const detail::TextureData& data, const uint8_t* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (data.format != detail::TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.width, data.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
#ifdef __EMSCRIPTEN__
    // WebGL2 has no texture swizzle: white with that alpha, four bytes a pixel.
    std::vector<uint8_t> rgba(pixels ? size_t(data.width) * data.height * 4 : 0, 255);
    for (size_t i = 0; i < rgba.size() / 4; ++i) rgba[i * 4 + 3] = pixels[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.width, data.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels ? rgba.data() : nullptr);
#else
    // One byte a pixel on the GPU too.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, data.width, data.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
#endif
}

void GlBackend::SubImage(const detail::TextureData& data, glm::ivec4 part) {
    if (part.z <= 0 || part.w <= 0) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha8 = data.format == detail::TextureFormat::Alpha8;
    const size_t bytes = alpha8 ? 1 : 4;
    const uint8_t* first = &data.pixels[(size_t(part.y) * size_t(data.width) + size_t(part.x)) * bytes];
    if (!alpha8) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, data.width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.z, part.w, GL_RGBA, GL_UNSIGNED_BYTE, first);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        return;
    }
#ifdef __EMSCRIPTEN__
    // White with that alpha, as the storage was made.
    std::vector<uint8_t> rgba(size_t(part.z) * size_t(part.w) * 4, 255);
    for (int y = 0; y < part.w; ++y)
        for (int x = 0; x < part.z; ++x)
            rgba[(size_t(y) * size_t(part.z) + size_t(x)) * 4 + 3] = first[size_t(y) * size_t(data.width) + size_t(x)];
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.z, part.w, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
#else
    glPixelStorei(GL_UNPACK_ROW_LENGTH, data.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.z, part.w, GL_RED, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
#endif
}

void GlBackend::UploadPart(GpuTexture& t, const detail::TextureData& data, glm::ivec4 part) {
    t.version = data.version;
    if (part.z <= 0 || part.w <= 0) return;
    state_.BindTexture(t.id);
    SubImage(data, part);
    const size_t bytes = data.format == detail::TextureFormat::Alpha8 ? 1 : 4;
    const uint8_t* first = &data.pixels[(size_t(part.y) * size_t(data.width) + size_t(part.x)) * bytes];
    // The texels outside the part are as they were: only the part can clear the flags.
    // A one-channel texel is its alpha.
    for (int y = 0; y < part.w && (t.opaque || t.white); ++y) {
        const uint8_t* row = first + size_t(y) * size_t(data.width) * bytes;
        for (size_t i = 0; i < size_t(part.z) * bytes; ++i)
            if (row[i] != 255) {
                t.white = false;
                if (bytes == 1 || i % 4 == 3) t.opaque = false;
            }
    }
    t.opaqueRegions.clear();
}

bool GlBackend::SamplesOnlyOpaque(TextureId id, GpuTexture& texture, std::span<const DynamicVertex> vertices) {
    if (texture.opaque) return true;
    const detail::TextureData* data = detail::FindTexture(id);
    if (!data || data->renderTarget || data->format != detail::TextureFormat::Rgba8 || vertices.empty()) return false;
    Vec2 lo = vertices[0].uv, hi = lo;
    for (const DynamicVertex& v : vertices) {
        lo = glm::min(lo, v.uv);
        hi = glm::max(hi, v.uv);
    }
    // Bilinear filtering reads the texels either side of uv * size - 0.5, wrapping
    // round the edges (the texture repeats).
    Vec2 size(data->width, data->height);
    glm::ivec2 first = glm::ivec2(glm::floor(lo * size - 0.5f));
    glm::ivec2 last = glm::ivec2(glm::floor(hi * size - 0.5f)) + 1;
    glm::ivec2 span = last - first + 1;
    if (span.x > data->width || span.y > data->height) return false;  // the whole texture, not opaque
    auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    first = {wrap(first.x, data->width), wrap(first.y, data->height)};
    uint64_t key = uint64_t(first.x) | uint64_t(first.y) << 16 | uint64_t(span.x) << 32 | uint64_t(span.y) << 48;
    auto [at, added] = texture.opaqueRegions.try_emplace(key, true);
    for (int dy = 0; added && dy < span.y && at->second; ++dy)
        for (int dx = 0; dx < span.x; ++dx) {
            size_t x = size_t(wrap(first.x + dx, data->width)), y = size_t(wrap(first.y + dy, data->height));
            const size_t alpha = (y * size_t(data->width) + x) * 4 + 3;
            // A row a sparse texture does not hold is never sampled; not opaque, to be safe.
            if (alpha >= data->pixels.size() || data->pixels[alpha] != 255) {
                at->second = false;
                break;
            }
        }
    return at->second;
}

void GlBackend::SetBlend(BlendMode blend, bool sourceOpaque) {
    state_.SetDepthMask(blend == BlendMode::Opaque);
    switch (blend) {
        case BlendMode::Opaque: state_.SetBlending(false); break;
        case BlendMode::Alpha:
            // Source alpha 1 everywhere: each pixel becomes the source colour, exactly
            // as with no blending (which a software driver draws much faster).
            state_.SetBlending(!sourceOpaque);
            state_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            state_.SetBlending(true);
            state_.BlendFunc(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

void GlBackend::SetDepthTest(bool wanted, bool writes) {
    // A cleared depth buffer holds the far plane, which every drawn fragment passes.
    state_.SetDepthTest(wanted && (writes || !depthClean_));
    if (wanted && writes) depthClean_ = false;
}

void GlBackend::ScissorTo(Vec4 clip) {
    if (clip.z >= 0)
        ScissorWithin({GLint(clip.x), GLint(clip.y), GLsizei(std::max(clip.z, 0.0f)), GLsizei(std::max(clip.w, 0.0f))});
    else
        ScissorWithin(pass_.viewport);
}

void GlBackend::ScissorWithin(glm::ivec4 box) {
    if (drawKept_ && pass_.target == 0) {
        glm::ivec2 lo = glm::max(glm::ivec2(box), glm::ivec2(damage_));
        glm::ivec2 hi = glm::min(glm::ivec2(box) + glm::ivec2(box.z, box.w), glm::ivec2(damage_) + glm::ivec2(damage_.z, damage_.w));
        box = {lo, glm::max(hi - lo, glm::ivec2(0))};
    }
    state_.Scissor(Flipped(box));
}

void GlBackend::SetClipOrigin(bool upperLeft) {
#ifndef __EMSCRIPTEN__
    if (int(upperLeft) == upperLeft_ || !clipControl_) return;
    upperLeft_ = int(upperLeft);
    glClipControl(upperLeft ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
#endif
}

glm::ivec4 GlBackend::Flipped(glm::ivec4 box) const {
    return flipped_ ? glm::ivec4(box.x, keptSize_.y - box.y - box.w, box.z, box.w) : box;
}

void GlBackend::MakeKeptPicture(glm::ivec2 size) {
    FreeKeptPicture();
    glGenFramebuffers(1, &keptFbo_);
    glGenRenderbuffers(1, &keptColour_);
    glGenRenderbuffers(1, &keptDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, keptColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, keptDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, keptDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogWarning("render: the kept picture's framebuffer is incomplete; every frame is drawn whole");
        FreeKeptPicture();
        keepsPicture_ = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    keptSize_ = keptFbo_ ? size : glm::ivec2(0);
    keptValid_ = false;
}

void GlBackend::FreeKeptPicture() {
    if (!keptFbo_) return;
    glDeleteFramebuffers(1, &keptFbo_);
    glDeleteRenderbuffers(1, &keptColour_);
    glDeleteRenderbuffers(1, &keptDepth_);
    keptFbo_ = keptColour_ = keptDepth_ = 0;
}

glm::ivec4 GlBackend::RedrawOnly(glm::ivec4 rect) {
    glm::ivec2 size = DrawableSize();
    glm::ivec4 whole(0, 0, size.x, size.y);
    if (!keepsPicture_ || size.x <= 0 || size.y <= 0) return whole;
    if (keptSize_ != size) MakeKeptPicture(size);
    if (!keptFbo_) return whole;
    if (!keptValid_) rect = whole;
    drawKept_ = true;
    damage_ = rect;
    keptValid_ = true;
    return rect;
}

void GlBackend::Present() {
    // A swap leaves the screen's depth undefined: a depth clear no draw needed is dropped.
    if (pass_.target == 0) pendingClear_.depth = false;
    FlushClear();
    if (drawKept_) {
        // The kept picture, whole, onto the window (whose content a swap leaves undefined).
        state_.SetScissorTest(false);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenFbo_);
        glBlitFramebuffer(0, 0, keptSize_.x, keptSize_.y, 0, keptSize_.y, keptSize_.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    } else {
        keptValid_ = false;
    }
    window_.Swap();
}

void GlBackend::DrawMeshes(const MeshBatch& b) {
    if (!b.mesh || !b.material || b.instances.empty()) return;
    GpuMesh& g = Upload(*b.mesh);
    if (!g.indexCount) return;
    FlushClear();
    const Material& m = *b.material;
    GpuTexture& texture = Texture(m.mainTexture());
    float metallic = m.GetFloat("_Metallic");
    MeshShading shading;
    shading.lit = m.shader == ShaderKind::Lit;
    shading.specular = shading.lit && metallic != 0;
    shading.textured = !texture.white;
    shading.fog = !pass_.fog ? 0 : pass_.fogMode == FogMode::Linear ? 1 : pass_.fogMode == FogMode::Exponential ? 2 : 3;
    Vec4 tint = m.GetColor("_TintColor");
    shading.tinted = tint != Vec4(1);
    shading.twoSided = m.doubleSided;
    MeshProgram& p = *ProgramFor(m, shading);
    state_.UseProgram(p.id);
    if (p.pass != passSerial_) {
        p.pass = passSerial_;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &pass_.viewProjection[0][0]);
        glUniform3fv(p.lightDir, 1, &pass_.lightDirection[0]);
        glUniform3fv(p.lightColor, 1, &pass_.lightColor[0]);
        glUniform3fv(p.ambient, 1, &pass_.ambient[0]);
        glUniform3fv(p.cameraPos, 1, &pass_.cameraPosition[0]);
        glUniform1i(p.fogMode, shading.fog);
        glUniform3fv(p.fogColor, 1, &pass_.fogColor[0]);
        glUniform3f(p.fogParams, pass_.fogDensity, pass_.fogStart, pass_.fogEnd);
    }
    Vec4 texST(m.mainTextureScale(), m.mainTextureOffset());
    if (texST != p.texST_) glUniform4fv(p.texST, 1, &(p.texST_ = texST)[0]);
    if (tint != p.tint_) glUniform4fv(p.tint, 1, &(p.tint_ = tint)[0]);
    int lit = shading.lit ? 1 : 0;
    if (lit != p.lit_) glUniform1i(p.lit, p.lit_ = lit);
    if (metallic != p.metallic_) glUniform1f(p.metallic, p.metallic_ = metallic);
    if (p.bends)
        for (const Material::Property& prop : m.properties()) {
            auto at = p.propertyLocations.find(prop.name);
            if (at == p.propertyLocations.end())
                at = p.propertyLocations.emplace(prop.name, glGetUniformLocation(p.id, prop.name.c_str())).first;
            GLint loc = at->second;
            if (loc < 0) continue;
            if (prop.type == Material::PropertyType::Float) glUniform1f(loc, prop.value.x);
            else if (prop.type != Material::PropertyType::Texture) glUniform4fv(loc, 1, &prop.value[0]);
        }
    state_.BindTexture(texture.id);
    SetBlend(m.blend, false);
    SetDepthTest(true, m.blend == BlendMode::Opaque);
    state_.SetCulling(!m.doubleSided);
    state_.BindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.instances.size() * sizeof(MeshInstance)), b.instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.instances.size()));
}

void GlBackend::DrawVertices(const VertexBatch& b) {
    if (b.indices.empty()) return;
    GpuTexture& texture = Texture(b.texture);
    DynamicProgram& p = texture.white ? whiteProgram_ : dynamicProgram_;
    state_.UseProgram(p.id);
    if (p.pass != passSerial_) {
        p.pass = passSerial_;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &pass_.viewProjection[0][0]);
    }
    if (!texture.white) state_.BindTexture(texture.id);
    bool opaque = b.blend == BlendMode::Alpha &&
                  std::all_of(b.vertices.begin(), b.vertices.end(), [](const DynamicVertex& v) { return v.color.a >= 1; }) &&
                  SamplesOnlyOpaque(b.texture, texture, b.vertices);
    bool writesDepth = b.blend == BlendMode::Opaque;
    bool blends = b.blend != BlendMode::Opaque && !opaque;
    bool depthTested = b.depthTest && (writesDepth || !depthClean_);
    if (pendingClear_.color && FirstQuadCoversViewport(b, texture, blends, depthTested)) pendingClear_.color = false;
    // With the depth test off, depth is neither read nor written.
    FlushClear(depthTested);
    SetBlend(b.blend, opaque);
    SetDepthTest(b.depthTest, writesDepth);
    state_.SetCulling(false);
    ScissorTo(b.clip);
    state_.BindVertexArray(dynVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.vertices.size_bytes()), b.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(b.indices.size_bytes()), b.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(b.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlBackend::FlipRows(ScreenImage& image) {
    size_t row = size_t(image.width) * 3;
    for (size_t top = 0, bottom = size_t(image.height) - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgb.begin() + std::ptrdiff_t(top * row), image.rgb.begin() + std::ptrdiff_t((top + 1) * row),
                         image.rgb.begin() + std::ptrdiff_t(bottom * row));
}

bool GlBackend::ReadPixels(TextureId target, ScreenImage& out) {
    FlushClear();
    while (glGetError() != GL_NO_ERROR) {
    }
    glm::ivec2 size = BindTarget(GL_READ_FRAMEBUFFER, target);
    bool ok = size.x > 0 && size.y > 0;
    if (ok) {
        out.width = size.x;
        out.height = size.y;
        out.rgb.resize(size_t(size.x) * size.y * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
        // WebGL2 reads four channels for certain; the alpha is dropped here.
        std::vector<uint8_t> rgba(size_t(size.x) * size.y * 4);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (size_t i = 0; i < out.rgb.size() / 3; ++i)
            for (size_t c = 0; c < 3; ++c) out.rgb[i * 3 + c] = rgba[i * 4 + c];
#else
        glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, out.rgb.data());
#endif
        ok = glGetError() == GL_NO_ERROR;
        if (target == 0 && drawKept_) FlipRows(out);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    // The next pass binds its own target; until it clears, its depth is unknown.
    depthClean_ = false;
    return ok;
}

}  // namespace

std::unique_ptr<RenderBackend> MakeGlBackend(Window& window, std::string programCacheFile) {
    return std::make_unique<GlBackend>(window, std::move(programCacheFile));
}

}  // namespace engine
