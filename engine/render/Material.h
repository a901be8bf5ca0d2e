#pragma once
// Materials: a shader, a blend mode, a render queue and named properties.
// Renderers share a material (changing it changes every user) until one asks for its
// own instance (Renderer::material()). Property names follow the usual shader
// conventions: "_Color" (main colour), "_TintColor" (extra tint, multiplied in),
// "_MainTex" (texture, with offset and scale), "_Metallic" (0..1, a highlight on lit
// shaders), and any float or vector a custom vertex variant reads ("_OffSetV").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenQuads.h"

namespace engine {

enum class BlendMode {
    Opaque,    // writes depth, no blending
    Alpha,     // source alpha over what is behind
    Additive,  // adds light (glows, sparks)
};

enum class ShaderKind {
    Unlit,  // the colour (times texture and vertex colour) as it is
    Lit,    // one directional light, ambient and fog
};

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
public:
    Material() = default;
    explicit Material(std::string name, ShaderKind shader = ShaderKind::Lit, BlendMode blend = BlendMode::Opaque);

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    // Draw back faces too (sprites-like quads, ribbons).
    bool doubleSided = false;
    // Name of a vertex variant registered with RegisterVertexVariant; empty = none.
    std::string vertexVariant;

    // Lower queues draw first; -1 follows the blend mode (Geometry or Transparent).
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // "_Color"; white when unset.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    // The main texture ("_MainTex"); 0 = none (white).
    TextureId mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TextureId t) { SetTexture("_MainTex", t); }
    Vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vec2 o) { SetTextureOffset("_MainTex", o); }
    Vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vec2 s) { SetTextureScale("_MainTex", s); }

    // Named properties. Reading an unset colour gives white, an unset float 0, an
    // unset vector zero.
    void SetColor(std::string_view property, Color c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int v) { SetFloat(property, float(v)); }
    int GetInt(std::string_view property) const { return int(GetFloat(property)); }
    void SetVector(std::string_view property, Vec4 v);
    Vec4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, TextureId t);
    TextureId GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);
    Vec2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    enum class PropertyType { Color, Float, Vector, Texture };
    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        Vec4 value{0};          // colour, float (x) or vector; texture: offset (xy), scale (zw)
        TextureId texture = 0;  // texture properties
    };
    const std::vector<Property>& properties() const { return properties_; }
    // Moves on with every change, so backends can cache uniform values.
    uint64_t version() const { return version_; }
    // A hash of everything but "_Color": meshes whose materials share it draw in one
    // instanced call, each with its own colour.
    uint64_t StateKey() const;

private:
    Property* Find(std::string_view property);
    const Property* Find(std::string_view property) const;
    Property& Slot(std::string_view property, PropertyType type);

    std::vector<Property> properties_;
    int renderQueue_ = -1;
    uint64_t version_ = 1;
    mutable uint64_t stateKey_ = 0, stateKeyVersion_ = 0;
    mutable int stateKeyHead_[4] = {};
    mutable std::string stateKeyVariant_;
};

using MaterialRef = std::shared_ptr<Material>;

// Shorthand for a new shared material.
MaterialRef MakeMaterial(std::string name, Color color = Colors::White, ShaderKind shader = ShaderKind::Lit,
                         BlendMode blend = BlendMode::Opaque);

// Vertex variants: a game supplies GLSL (the common subset of GLSL 3.30 and GLSL ES
// 3.00) defining
//     void Bend(inout vec3 worldPos, inout vec4 color)
// which runs on every vertex of meshes whose material names the variant, after the
// object's transform and before the camera. It may declare uniforms named as the
// material's float ("uniform float _StartY;") and vector ("uniform vec4 _OffSetV;")
// properties; they are set from the material. Only the picture bends: bounds and
// colliders stay where the mesh is.
void RegisterVertexVariant(std::string name, std::string glslCode);
// The code of a registered variant, or null.
const std::string* FindVertexVariant(std::string_view name);

}  // namespace engine
