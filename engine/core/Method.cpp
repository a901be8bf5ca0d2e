/*
 * Calls component methods by name with a loosely typed argument. MethodTable::Find resolves the
 * name, and Method::Invoke then fits the argument to the kind recorded at registration before
 * running the stored callable. Conversion has to come first, because the callable reads the
 * variant with std::get, which throws when another type is held.
 */
#include "engine/core/Method.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {
// For None, out is left untouched, so the caller must pass a fresh MessageArg, as Invoke does.
bool ConvertArg(ArgKind kind, const MessageArg& arg, MessageArg& out) {
    switch (kind) {
        case ArgKind::None: return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Bool:
            if (!std::holds_alternative<bool>(arg)) return false;
            out = arg;
            return true;
        case ArgKind::Int:
            if (std::holds_alternative<int>(arg)) {
                out = arg;
                return true;
            }
            // Int is the one kind that accepts a second type: 2.5f becomes 2 and 3.5f becomes 4.
            // An int sent to a Float method is refused.
            if (auto* f = std::get_if<float>(&arg)) {
                out = int(std::nearbyint(*f));  // to nearest, halves to even
                return true;
            }
            return false;
        case ArgKind::Float:
            if (!std::holds_alternative<float>(arg)) return false;
            out = arg;
            return true;
        case ArgKind::Text:
            if (!std::holds_alternative<std::string>(arg)) return false;
            out = arg;
            return true;
        case ArgKind::Object:
            if (!std::holds_alternative<SceneObject*>(arg)) return false;
            out = arg;
            return true;
    }
    return false;
}

const char* ArgName(const MessageArg& a) {
    // Indexed by the variant's position, so the order must follow MessageArg's alternatives;
    // KindName's list follows ArgKind instead.
    static const char* names[] = {"no argument", "bool", "int", "float", "text", "object"};
    return names[a.index()];
}
const char* KindName(ArgKind k) {
    static const char* names[] = {"no argument", "bool", "int", "float", "text", "object"};
    return names[int(k)];
}
}  // namespace detail

bool Method::Invoke(Component& target, const MessageArg& arg) const {
    MessageArg converted;
    if (!detail::ConvertArg(kind_, arg, converted)) {
        LogWarning("message {} to {}: expects {}, got {}; skipped", name_, target.name(), detail::KindName(kind_),
                   detail::ArgName(arg));
        return false;
    }
    call_(target, converted);
    return true;
}

// A derived entry hides a base entry of the same name. The result points into the table's own
// vector, so it lives as long as that table.
const Method* MethodTable::Find(std::string_view name) const {
    for (auto& m : methods_)
        if (m.name() == name) return &m;
    return base_ ? base_->Find(name) : nullptr;
}

}  // namespace engine
