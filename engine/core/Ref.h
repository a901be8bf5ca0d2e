#pragma once
// Weak handles. Every scene object and component owns a slot in one table; a Ref
// holds the slot and the generation it saw, and reads null once the target is
// destroyed (the slot's generation moves on). Keep Refs across frames, never raw
// pointers.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The table behind every handle. Slots are reused; generations never repeat for a slot.
class HandleTable {
public:
    static uint32_t Acquire(Object* object, uint32_t& generationOut);
    static void Release(uint32_t slot);
    static Object* Lookup(uint32_t slot, uint32_t generation) {
        auto& s = slots();
        if (slot >= s.size()) return nullptr;
        const Slot& entry = s[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }
    static size_t LiveCount();

private:
    static std::vector<Slot>& slots();
};
}  // namespace detail

// Base of everything a handle can point to (scene objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return generation_; }
    // False once destruction has begun (handles already read null).
    bool IsAlive() const { return alive_; }

    // Objects and components are made and destroyed all through play (every spawn),
    // so their memory is kept and reused (engine/core/RecycledMemory.h). The
    // destructor is virtual, so delete passes the whole object's size.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // Over-aligned types go to the heap's aligned allocation.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(block, size, align);
    }

protected:
    // Invalidates every handle to this object; called when destruction begins.
    void ReleaseHandle();

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool alive_ = true;
};

// A weak handle to a T (a scene object or a component type). Null when empty or
// when its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && target->IsAlive()) {
            slot_ = target->HandleSlot();
            generation_ = target->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr once it is destroyed.
    T* Get() const {
        if (!generation_) return nullptr;
        return static_cast<T*>(detail::HandleTable::Lookup(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
