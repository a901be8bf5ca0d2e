#pragma once
// A stable sort for the short lists a frame sorts (cameras, canvases): insertion
// sort in place, so that, unlike std::stable_sort, it never allocates.
#include <iterator>
#include <utility>

namespace engine {

template <class It, class Less>
void StableSortInPlace(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        while (j != first && less(value, *std::prev(j))) {
            *j = std::move(*std::prev(j));
            --j;
        }
        *j = std::move(value);
    }
}

}  // namespace engine
