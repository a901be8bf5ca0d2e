#pragma once
// Art and sounds made in code (meshes, materials, sprites, textures, audio clips, the
// faces of 3D collision shapes), shared by name: the first Get of a name makes the object, later ones return the same
// one. The cache belongs to the running app: the Runtime clears it as it shuts down
// (after its scene is gone, before its systems and their GPU and audio backends), so
// nothing made here is left to static destruction. Tests may Clear it. An object still
// held elsewhere after a clear lives on; the next Get of its name makes a fresh one.
// Main thread only.
//
//   MeshRef box = engine::Resources::Get<Mesh>("branches.box", [] { return Meshes::Box(); });
//   SpriteRef dot = engine::Resources::Get<const Sprite>("ui.dot", [] { return MakeDot(); });
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {
namespace detail {
// Names are per type: a mesh and a sprite may share one.
std::shared_ptr<void> FindResource(std::type_index type, std::string_view name);
void StoreResource(std::type_index type, std::string_view name, std::shared_ptr<void> object);
}  // namespace detail

namespace Resources {

// The object of this type and name, made by make() (returning a shared pointer to T,
// or to something that converts to it) when the cache has none. A null result is not
// kept: the next Get tries again.
template <class T, class Make>
std::shared_ptr<T> Get(std::string_view name, Make&& make) {
    using Stored = std::remove_const_t<T>;
    std::type_index type(typeid(Stored));
    if (std::shared_ptr<void> found = detail::FindResource(type, name)) return std::static_pointer_cast<Stored>(found);
    std::shared_ptr<T> made = make();
    if (made) detail::StoreResource(type, name, std::const_pointer_cast<Stored>(made));
    return made;
}

// True when the cache holds this type and name.
template <class T>
bool Contains(std::string_view name) {
    return detail::FindResource(std::type_index(typeid(std::remove_const_t<T>)), name) != nullptr;
}

// How many objects the cache holds.
size_t Count();

// Lets go of every object (each is freed unless held elsewhere). Runs as the Runtime
// shuts down; tests call it for a clean slate.
void Clear();

}  // namespace Resources
}  // namespace engine
