#pragma once
// Static events: lists of callbacks. Components subscribe when enabled and
// unsubscribe when disabled. Raising calls the listeners present when it began, in
// order; a listener may add or remove listeners or destroy objects meanwhile: one
// removed during the raise is not called, one added is called from the next raise.
// Raising allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Names one subscription; 0 is no subscription.
using EventToken = uint64_t;

namespace detail {
EventToken NextEventToken();
}

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a listener; keep the token to remove it.
    EventToken Add(Handler handler) { return Insert(std::move(handler), nullptr); }
    // Adds a listener that is skipped (and dropped) once owner is destroyed.
    EventToken Add(Object* owner, Handler handler) { return Insert(std::move(handler), owner); }
    // Removes a listener; unknown or zero tokens are ignored.
    void Remove(EventToken token) {
        for (auto& e : entries_)
            if (e->token == token) e->removed = true;
        Compact();
    }
    // Removes a listener and zeroes the token, for OnDisable.
    void RemoveAndClear(EventToken& token) {
        Remove(token);
        token = 0;
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += !e->removed;
        return n;
    }

    void Raise(Args... args) {
        ++raising_;
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            // The vector may grow while we raise, but entries stay put and are only
            // erased once no raise is running.
            Entry& e = *entries_[i];
            if (e.removed) continue;
            if (e.owned && !e.owner) {
                e.removed = true;
                continue;
            }
            if (e.handler) e.handler(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        Ref<Object> owner;
        bool owned = false;
        bool removed = false;
    };
    EventToken Insert(Handler handler, Object* owner) {
        EventToken t = detail::NextEventToken();
        entries_.push_back(std::make_unique<Entry>(Entry{t, std::move(handler), Ref<Object>(owner), owner != nullptr, false}));
        return t;
    }
    void Compact() {
        if (raising_) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }
    std::vector<std::unique_ptr<Entry>> entries_;
    int raising_ = 0;
};

}  // namespace engine
