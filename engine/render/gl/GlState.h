#pragma once
// The OpenGL state the backend sets, as it last set it, so that a call which would
// change nothing is not made: a software driver pays for each state change (it
// revalidates and may pick another compiled shader variant). Forget() makes every
// value unknown again, so the next call of each kind is made; the backend forgets at
// the start of each frame, in case something outside it touched the context.
#include <array>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine {

class GlState {
public:
    GlState() { Forget(); }

    void Forget() {
        program_ = texture_ = vertexArray_ = kUnknown;
        caps_.fill(Unknown);
        depthMask_ = Unknown;
        blend_ = {kUnknown, kUnknown, kUnknown, kUnknown};
        scissor_ = viewport_ = glm::ivec4(-1);
    }

    void UseProgram(GLuint id) {
        if (program_ != id) glUseProgram(program_ = id);
    }
    // The 2D texture of unit 0, the only unit the backend samples.
    void BindTexture(GLuint id) {
        if (texture_ != id) glBindTexture(GL_TEXTURE_2D, texture_ = id);
    }
    void BindVertexArray(GLuint id) {
        if (vertexArray_ != id) glBindVertexArray(vertexArray_ = id);
    }
    void SetBlending(bool on) { Set(kBlend, GL_BLEND, on); }
    void SetDepthTest(bool on) { Set(kDepthTest, GL_DEPTH_TEST, on); }
    void SetCulling(bool on) { Set(kCulling, GL_CULL_FACE, on); }
    void SetScissorTest(bool on) { Set(kScissorTest, GL_SCISSOR_TEST, on); }
    void SetDepthMask(bool on) {
        if (depthMask_ != Tri(on)) {
            depthMask_ = Tri(on);
            glDepthMask(on ? GL_TRUE : GL_FALSE);
        }
    }
    void BlendFunc(GLenum srcRgb, GLenum dstRgb, GLenum srcAlpha, GLenum dstAlpha) {
        std::array<GLenum, 4> f{srcRgb, dstRgb, srcAlpha, dstAlpha};
        if (blend_ != f) {
            blend_ = f;
            glBlendFuncSeparate(srcRgb, dstRgb, srcAlpha, dstAlpha);
        }
    }
    // x, y, width, height in pixels.
    void Scissor(glm::ivec4 box) {
        if (scissor_ != box) {
            scissor_ = box;
            glScissor(box.x, box.y, box.z, box.w);
        }
    }
    void Viewport(glm::ivec4 box) {
        if (viewport_ != box) {
            viewport_ = box;
            glViewport(box.x, box.y, box.z, box.w);
        }
    }

private:
    enum Tri : char { Off, On, Unknown };
    enum Cap { kBlend, kDepthTest, kCulling, kScissorTest, kCapCount };
    static constexpr GLuint kUnknown = ~GLuint(0);

    void Set(Cap cap, GLenum name, bool on) {
        if (caps_[cap] == Tri(on)) return;
        caps_[cap] = Tri(on);
        if (on) glEnable(name);
        else glDisable(name);
    }

    GLuint program_, texture_, vertexArray_;
    std::array<Tri, kCapCount> caps_;
    Tri depthMask_;
    std::array<GLenum, 4> blend_;
    glm::ivec4 scissor_, viewport_;
};

}  // namespace engine
