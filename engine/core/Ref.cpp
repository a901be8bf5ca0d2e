#include "engine/core/Ref.h"

#include <atomic>

#include "engine/core/Event.h"
#include "engine/core/RecycledMemory.h"
#include "engine/core/StructureVersion.h"

namespace engine {
namespace detail {
namespace {
std::vector<uint32_t>& freeSlots() {
    // Room for a busy scene's worth of freed slots, so the list rarely grows in play.
    static std::vector<uint32_t> f = [] {
        std::vector<uint32_t> slots;
        slots.reserve(4096);
        return slots;
    }();
    return f;
}
size_t& liveCount() {
    static size_t n = 0;
    return n;
}
}  // namespace

std::vector<Slot>& HandleTable::slots() {
    // Slot 0 stays unused so that a zero handle never matches.
    static std::vector<Slot> s(1);
    return s;
}

uint32_t HandleTable::Acquire(Object* object, uint32_t& generationOut) {
    auto& s = slots();
    uint32_t slot;
    if (!freeSlots().empty()) {
        slot = freeSlots().back();
        freeSlots().pop_back();
    } else {
        slot = uint32_t(s.size());
        s.push_back({});
    }
    s[slot].object = object;
    generationOut = s[slot].generation;
    ++liveCount();
    return slot;
}

void HandleTable::Release(uint32_t slot) {
    auto& s = slots();
    s[slot].object = nullptr;
    // Generations never repeat for a slot; 0 is reserved for "no handle".
    if (++s[slot].generation == 0) s[slot].generation = 1;
    freeSlots().push_back(slot);
    --liveCount();
}

size_t HandleTable::LiveCount() { return liveCount(); }

EventToken NextEventToken() {
    static std::atomic<EventToken> next{1};
    return next++;
}
}  // namespace detail

Object::Object() {
    slot_ = detail::HandleTable::Acquire(this, generation_);
    detail::StructureChanged();
}

Object::~Object() { ReleaseHandle(); }

void* Object::operator new(std::size_t size) { return detail::TakeRecycled(size); }

void Object::operator delete(void* block, std::size_t size) noexcept { detail::GiveRecycled(block, size); }

void Object::ReleaseHandle() {
    if (!alive_) return;
    alive_ = false;
    detail::HandleTable::Release(slot_);
    detail::StructureChanged();
}

}  // namespace engine
