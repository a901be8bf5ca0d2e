#pragma once
// A button's or toggle's event: handlers bound by name, the name being the operation
// they perform ("PlayGame"), so scripts and tests can find a button by what it does.
// Invoking calls the handlers present when it began, in order; a handler may add or
// remove handlers, or destroy the widget, meanwhile.
//
// Usually the handler is a method of a component, found by name in its method table
// (engine/core/Method.h, the table Invoke and SendMessage use):
//   restart->onClick.AddMethod("RestartGame", manager);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
// The method `name` of target, taking no argument; null (and one logged error naming
// the handler and the target's object) when target is null or has no such method.
const Method* FindClickMethod(std::string_view name, const Component* target);
// Calls the method on target while target lives.
void CallClickMethod(const Method& method, const Ref<Component>& target);
}  // namespace detail

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler under a name.
    void Add(std::string name, Handler handler) { Insert(std::move(name), nullptr, std::move(handler)); }
    // Adds a handler that is skipped (and dropped) once owner is destroyed.
    void Add(std::string name, Object* owner, Handler handler) { Insert(std::move(name), owner, std::move(handler)); }
    // Adds target's method of this name (no argument) as the handler, under that
    // name. The name is resolved now: a missing one is logged and nothing is added.
    // The handler holds a handle, so it does nothing once target is destroyed.
    // Returns whether it was added.
    bool AddMethod(std::string name, Component* target)
        requires(sizeof...(Args) == 0)
    {
        const Method* method = detail::FindClickMethod(name, target);
        if (!method) return false;
        Insert(std::move(name), target,
               [method, ref = Ref<Component>(target)] { detail::CallClickMethod(*method, ref); });
        return true;
    }
    // Removes every handler with this name.
    void Remove(std::string_view name) {
        for (auto& e : entries_)
            if (e->name == name) e->removed = true;
        std::erase_if(entries_, [](auto& e) { return e->removed; });
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    bool Has(std::string_view name) const {
        for (auto& e : entries_)
            if (e->name == name && e->Live()) return true;
        return false;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e->Live();
        return n;
    }
    // The names of the live handlers, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : entries_)
            if (e->Live()) out.push_back(e->name);
        return out;
    }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        auto snapshot = entries_;  // shared entries: removal during the call is seen
        for (auto& e : snapshot)
            if (e->Live()) e->handler(args...);
        std::erase_if(entries_, [](auto& e) { return e->removed || (e->owned && !e->owner); });
    }

private:
    struct Entry {
        std::string name;
        Handler handler;
        Ref<Object> owner;
        bool owned = false;
        bool removed = false;
        bool Live() const { return !removed && handler && (!owned || owner); }
    };
    void Insert(std::string name, Object* owner, Handler handler) {
        auto e = std::make_shared<Entry>();
        e->name = std::move(name);
        e->handler = std::move(handler);
        e->owner = Ref<Object>(owner);
        e->owned = owner != nullptr;
        entries_.push_back(std::move(e));
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
