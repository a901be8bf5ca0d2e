/*
 * Stores a material's named properties in a small list and derives from them a key for grouping
 * like draws. The setters go through Find or Slot and raise version_, which tells StateKey that
 * its cached hash is out of date. One Vec4 per property serves the different types; for a texture
 * it holds offset in xy and scale in zw. A separate table maps vertex variant names to their GLSL
 * code.
 */
#include "engine/render/Material.h"

#include <cstdint>
#include <algorithm>
#include <map>

namespace engine {

Material::Material(std::string name, ShaderKind shader, BlendMode blend)
    : name(std::move(name)), shader(shader), blend(blend) {}

int Material::renderQueue() const {
    // A negative value means no queue was set, so the blend mode decides; an explicit 0 counts as
    // set.
    if (renderQueue_ >= 0) return renderQueue_;
    return blend == BlendMode::Opaque ? RenderQueue::Geometry : RenderQueue::Transparent;
}

Material::Property* Material::Find(std::string_view property) {
    for (auto& p : properties_)
        if (p.name == property) return &p;
    return nullptr;
}
const Material::Property* Material::Find(std::string_view property) const {
    for (auto& p : properties_)
        if (p.name == property) return &p;
    return nullptr;
}
// Finds or creates a property and gives it the wanted type. The reference lasts only until another
// property is added, since push_back may move the list.
Material::Property& Material::Slot(std::string_view property, PropertyType type) {
    ++version_;
    if (Property* p = Find(property)) {
        p->type = type;
        return *p;
    }
    Property p;
    p.name = std::string(property);
    p.type = type;
    // Offset 0 and scale 1, so a new texture property leaves the coordinates as they are.
    if (type == PropertyType::Texture) p.value = {0, 0, 1, 1};
    properties_.push_back(std::move(p));
    return properties_.back();
}

void Material::SetColor(std::string_view property, Color c) { Slot(property, PropertyType::Color).value = c; }
Color Material::GetColor(std::string_view property) const {
    const Property* p = Find(property);
    // Types other than Texture are read as they are stored: a float of 0.5 comes back as (0.5, 0,
    // 0, 0). A texture's value holds offset and scale, so it gives the default, as a missing
    // property does.
    return p && p->type != PropertyType::Texture ? p->value : Colors::White;
}
void Material::SetFloat(std::string_view property, float v) { Slot(property, PropertyType::Float).value = Vec4(v, 0, 0, 0); }
float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property);
    // Reads the first component, so a vector (3, 4, 0, 0) gives 3.
    return p && p->type != PropertyType::Texture ? p->value.x : 0.0f;
}
void Material::SetVector(std::string_view property, Vec4 v) { Slot(property, PropertyType::Vector).value = v; }
Vec4 Material::GetVector(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type != PropertyType::Texture ? p->value : Vec4(0);
}
void Material::SetTexture(std::string_view property, TextureId t) {
    Property* p = Find(property);
    // Replaces the id alone, so an offset and scale set earlier survive a change of texture.
    if (p && p->type == PropertyType::Texture) {
        ++version_;
        p->texture = t;
        return;
    }
    Slot(property, PropertyType::Texture).texture = t;
}
TextureId Material::GetTexture(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type == PropertyType::Texture ? p->texture : 0;
}
// May be called before SetTexture: the property is then created here, and a later SetTexture keeps
// the offset.
void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    Property* p = Find(property);
    if (!p || p->type != PropertyType::Texture) p = &Slot(property, PropertyType::Texture);
    // Needed where the property already exists and Slot was not called, or StateKey would return a
    // stale hash.
    ++version_;
    p->value.x = offset.x;
    p->value.y = offset.y;
}
Vec2 Material::GetTextureOffset(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type == PropertyType::Texture ? Vec2(p->value.x, p->value.y) : Vec2(0);
}
void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    Property* p = Find(property);
    if (!p || p->type != PropertyType::Texture) p = &Slot(property, PropertyType::Texture);
    ++version_;
    p->value.z = scale.x;
    p->value.w = scale.y;
}
Vec2 Material::GetTextureScale(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type == PropertyType::Texture ? Vec2(p->value.z, p->value.w) : Vec2(1);
}
bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

// Hashes what must agree for draws to share state, and caches the result. Properties are hashed in
// the order they were added, so the same ones added in another order give a different key.
uint64_t Material::StateKey() const {
    int head[4] = {int(shader), int(blend), int(doubleSided), renderQueue()};
    // The head values and the variant are compared directly, because the property setters that
    // raise version_ do not cover them. Storing version_ + 1 keeps a stored 0 from passing for
    // version 0.
    if (stateKeyVersion_ == version_ + 1 && std::equal(head, head + 4, stateKeyHead_) && stateKeyVariant_ == vertexVariant)
        return stateKey_;
    // FNV-1a over the fields that change how a mesh is drawn.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, size_t n) {
        auto* b = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(head, sizeof head);
    mix(vertexVariant.data(), vertexVariant.size());
    for (const Property& p : properties_) {
        // Materials that differ only in _Color get equal keys. Setting it still raises version_,
        // so the hash is computed again with the same result.
        if (p.name == "_Color") continue;
        mix(p.name.data(), p.name.size());
        mix(&p.value, sizeof p.value);
        mix(&p.texture, sizeof p.texture);
    }
    stateKey_ = h;
    stateKeyVersion_ = version_ + 1;
    std::copy(head, head + 4, stateKeyHead_);
    stateKeyVariant_ = vertexVariant;
    return h;
}

MaterialRef MakeMaterial(std::string name, Color color, ShaderKind shader, BlendMode blend) {
    auto m = std::make_shared<Material>(std::move(name), shader, blend);
    m->SetColor(color);
    return m;
}

namespace {
// Built on first use, so a variant can be registered during static initialisation in whatever
// order that runs. The std::less<> comparator lets find take a string_view without making a
// string.
std::map<std::string, std::string, std::less<>>& variants() {
    static std::map<std::string, std::string, std::less<>> v;
    return v;
}
}  // namespace

// Registering a name again replaces its code.
void RegisterVertexVariant(std::string name, std::string glslCode) { variants()[std::move(name)] = std::move(glslCode); }
// Returns null for an unknown name. Map entries do not move, so the pointer survives later
// registrations, but it shows the new code if its own name is registered again.
const std::string* FindVertexVariant(std::string_view name) {
    auto it = variants().find(name);
    return it == variants().end() ? nullptr : &it->second;
}

}  // namespace engine
