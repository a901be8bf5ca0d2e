#pragma once
// Methods by name: the per-class table behind delayed calls (Invoke) and messages
// (SendMessage). A class lists the methods that may be reached by name:
//
//   const engine::MethodTable* Methods() const override {
//       static const engine::MethodTable table{{
//           {"Damage", &BirdController::Damage},
//           {"SetSpeed", &BirdController::SetSpeed},   // void SetSpeed(float)
//       }, BaseClass::Methods()};
//       return &table;
//   }
//
// A method takes no argument or one: bool, int, float, text or scene object.
// A float sent to an int method is rounded to nearest (halves to even); any other
// mismatch is logged and the call skipped.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;

// The argument of a message: none, bool, int, float, text or a scene object.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, SceneObject*>;

enum class ArgKind { None, Bool, Int, Float, Text, Object };

namespace detail {
// Converts arg for a method taking kind; false when they do not fit.
bool ConvertArg(ArgKind kind, const MessageArg& arg, MessageArg& out);
template <class A>
constexpr ArgKind KindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::Text;
    else if constexpr (std::is_same_v<D, SceneObject*>) return ArgKind::Object;
    else static_assert(sizeof(D) == 0, "a method reached by name takes bool, int, float, text or SceneObject*");
}
template <class D>
D Extract(const MessageArg& a) {
    if constexpr (std::is_same_v<D, bool>) return std::get<bool>(a);
    else if constexpr (std::is_same_v<D, int>) return std::get<int>(a);
    else if constexpr (std::is_same_v<D, float>) return std::get<float>(a);
    else if constexpr (std::is_same_v<D, std::string>) return std::get<std::string>(a);
    else if constexpr (std::is_same_v<D, std::string_view>) return std::string_view(std::get<std::string>(a));
    else return std::get<SceneObject*>(a);
}
}  // namespace detail

class Method {
public:
    template <class T>
    Method(const char* name, void (T::*fn)()) : name_(name), kind_(ArgKind::None) {
        call_ = [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); };
    }
    template <class T, class A>
    Method(const char* name, void (T::*fn)(A)) : name_(name), kind_(detail::KindOf<A>()) {
        call_ = [fn](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*fn)(detail::Extract<std::remove_cvref_t<A>>(a));
        };
    }
    std::string_view name() const { return name_; }
    ArgKind kind() const { return kind_; }
    // Calls the method on target; logs and returns false when arg does not fit.
    bool Invoke(Component& target, const MessageArg& arg) const;

private:
    std::string name_;
    ArgKind kind_;
    std::function<void(Component&, const MessageArg&)> call_;
};

class MethodTable {
public:
    MethodTable(std::initializer_list<Method> methods, const MethodTable* base = nullptr)
        : methods_(methods), base_(base) {}
    // The method of this name (own methods first, then the base class's), or null.
    const Method* Find(std::string_view name) const;

private:
    std::vector<Method> methods_;
    const MethodTable* base_;
};

}  // namespace engine
