#pragma once
// A list that holds its first N items in place and moves to the heap only past them:
// the cached UI node of a usual object fills without allocating, whichever cache slot
// it lands in. Items stay contiguous, so it iterates as a plain array.
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

template <class T, size_t N>
class InlineList {
public:
    // Empties the list; a heap buffer it grew is kept for the next fill.
    void clear() {
        size_ = 0;
        spill_.clear();
    }
    void push_back(const T& item) {
        if (size_ < N) {
            items_[size_++] = item;
            return;
        }
        if (size_ == N) spill_.assign(items_.begin(), items_.end());
        spill_.push_back(item);
        ++size_;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* begin() const { return size_ <= N ? items_.data() : spill_.data(); }
    const T* end() const { return begin() + size_; }
    const T& operator[](size_t i) const { return begin()[i]; }

private:
    std::array<T, N> items_{};
    std::vector<T> spill_;  // every item, once there are more than N
    size_t size_ = 0;
};

}  // namespace engine
