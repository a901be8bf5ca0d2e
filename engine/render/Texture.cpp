/*
 * Keeps the CPU copy of every texture in one process-wide store, keyed by id. Creation takes the
 * next id from a counter, and later changes raise the texture's version, either for the whole
 * texture or, through ChangedPart, for one rectangle. Destroying a texture drops its data at once
 * and queues its id until TakeDestroyedTextures collects it.
 */
#include "engine/render/Texture.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Store {
    std::unordered_map<TextureId, detail::TextureData> textures;
    std::vector<TextureId> destroyed;
    TextureId next = 1;
    // Id 0 holds the white pixel and next starts at 1, so creators can return 0 for failure
    // without clashing with a made texture.
    Store() { textures[0] = detail::TextureData{.width = 1, .height = 1, .pixels = {255, 255, 255, 255}, .smooth = false}; }
};

// Never destroyed: a texture may be destroyed in a static destructor, after any
// function static of this file would have been.
Store& store() {
    static Store* s = new Store;
    return *s;
}

bool ValidSize(int width, int height) { return width > 0 && height > 0 && width <= 16384 && height <= 16384; }

// A new texture of this size and filtering in the store, with its id; null (and the
// caller's name logged) for a bad size.
detail::TextureData* NewTexture(const char* caller, int width, int height, bool smooth, TextureId& id) {
    if (!ValidSize(width, height)) {
        LogError("{}: bad size {} x {}", caller, width, height);
        id = 0;
        return nullptr;
    }
    Store& s = store();
    id = s.next++;
    // An unordered_map keeps its elements in place when it rehashes, so the returned pointer holds
    // until this texture is erased.
    detail::TextureData& t = s.textures[id];
    t.width = width;
    t.height = height;
    t.smooth = smooth;
    return &t;
}

}  // namespace

TextureId CreateTexture(int width, int height, const uint8_t* rgba, bool smooth) {
    TextureId id;
    detail::TextureData* t = NewTexture("CreateTexture", width, height, smooth, id);
    if (!t) return 0;
    // Null rgba gives transparent black pixels.
    if (rgba)
        t->pixels.assign(rgba, rgba + size_t(width) * height * 4);
    else
        t->pixels.assign(size_t(width) * height * 4, 0);
    return id;
}

void UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba) {
    Store& s = store();
    auto it = s.textures.find(id);
    if (id == 0 || it == s.textures.end()) {
        LogError("UpdateTexture: unknown texture {}", id);
        return;
    }
    if (it->second.renderTarget) {
        LogError("UpdateTexture: texture {} is a render texture; cameras draw it", id);
        return;
    }
    if (!ValidSize(width, height)) {
        LogError("UpdateTexture: bad size {} x {}", width, height);
        return;
    }
    it->second.width = width;
    it->second.height = height;
    // The new pixels take four bytes each, so a texture that was Alpha8 has to change format with
    // them.
    it->second.format = detail::TextureFormat::Rgba8;
    if (rgba)
        it->second.pixels.assign(rgba, rgba + size_t(width) * height * 4);
    else
        it->second.pixels.assign(size_t(width) * height * 4, 0);
    // A plain bump leaves changedPartVersion behind, which makes ChangeSincePrevious report the
    // whole texture as changed.
    ++it->second.version;
}

void DestroyTexture(TextureId id) {
    Store& s = store();
    if (id == 0) return;
    // Queued only if the id was in the store, so destroying a texture twice reports it once.
    if (s.textures.erase(id)) s.destroyed.push_back(id);
}

glm::ivec2 TextureSize(TextureId id) {
    const detail::TextureData* t = detail::FindTexture(id);
    return t ? glm::ivec2(t->width, t->height) : glm::ivec2(0);
}

namespace detail {
const TextureData* FindTexture(TextureId id) {
    Store& s = store();
    auto it = s.textures.find(id);
    return it == s.textures.end() ? nullptr : &it->second;
}
TextureId CreateSparseTexture(int width, int height, bool smooth, TextureFormat format) {
    TextureId id;
    TextureData* t = NewTexture("CreateSparseTexture", width, height, smooth, id);
    if (!t) return 0;
    t->format = format;
    // An empty part, unlike an unset one, says that no texel is sampled yet.
    t->sampledPart = glm::ivec4(0);
    return id;
}
TextureData* MutableTexture(TextureId id) {
    auto it = store().textures.find(id);
    if (id == 0 || it == store().textures.end() || it->second.renderTarget) return nullptr;
    return &it->second;
}
TextureId CreateTargetTexture(int width, int height) {
    Store& s = store();
    detail::TextureData& t = s.textures[s.next];
    t.width = width;
    t.height = height;
    t.renderTarget = true;
    return s.next++;
}
void ResizeTargetTexture(TextureId id, int width, int height) {
    auto it = store().textures.find(id);
    // Ids of ordinary textures are ignored here, as their pixels would no longer match the new
    // size.
    if (it == store().textures.end() || !it->second.renderTarget) return;
    it->second.width = width;
    it->second.height = height;
    ++it->second.version;
}
void ChangedPart(TextureData& texture, glm::ivec4 rect) {
    texture.changedPart = rect;
    // Both numbers must end up equal: version 4 becomes 5 and changedPartVersion 5. A later plain
    // bump to 6 leaves 5 behind, and the stale rectangle is ignored.
    texture.changedPartVersion = ++texture.version;
}
std::optional<glm::ivec4> ChangeSincePrevious(const TextureData& texture) {
    if (texture.changedPartVersion != texture.version) return std::nullopt;
    return texture.changedPart;
}
std::vector<TextureId> TakeDestroyedTextures() {
    std::vector<TextureId> out;
    // The swap empties the queue, so each destroyed id is handed out once.
    out.swap(store().destroyed);
    return out;
}
}  // namespace detail

}  // namespace engine
