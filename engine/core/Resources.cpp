#include "engine/core/Resources.h"

#include <map>
#include <string>
#include <utility>

namespace engine {
namespace {

using Key = std::pair<std::type_index, std::string>;
struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return a.first != b.first ? a.first < b.first : std::string_view(a.second) < std::string_view(b.second);
    }
};
using Store = std::map<Key, std::shared_ptr<void>, KeyLess>;

// Never destroyed: the Runtime empties it at shutdown, and anything a static
// destructor asks of it afterwards still finds a live map.
Store& store() {
    static Store* s = new Store;
    return *s;
}

}  // namespace

namespace detail {
std::shared_ptr<void> FindResource(std::type_index type, std::string_view name) {
    Store& s = store();
    auto it = s.find(std::pair<std::type_index, std::string_view>(type, name));
    return it == s.end() ? nullptr : it->second;
}
void StoreResource(std::type_index type, std::string_view name, std::shared_ptr<void> object) {
    store()[Key(type, std::string(name))] = std::move(object);
}
}  // namespace detail

namespace Resources {
size_t Count() { return store().size(); }
void Clear() {
    // Released outside the map: a destructor may ask the cache for something.
    Store released;
    released.swap(store());
}
}  // namespace Resources

}  // namespace engine
