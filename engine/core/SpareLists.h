#pragma once
// Emptied lists and strings kept with their room, for the next scene object that
// needs one: an object made from a template takes the room of one destroyed before
// it (its component list, its children, its name), so spawning takes nothing from
// the heap once a scene is warmed up. Main thread only.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine::detail {

template <class List>
class SpareLists {
public:
    // An empty list, with the room of one given back earlier when there is one.
    static List Take() {
        std::vector<List>& kept = Kept();
        if (kept.empty()) return List();
        List list = std::move(kept.back());
        kept.pop_back();
        return list;
    }
    // Empties the list and keeps its room, unless it has none or is unusually big.
    static void Give(List& list) {
        list.clear();
        std::vector<List>& kept = Kept();
        if (list.capacity() <= List().capacity() || list.capacity() > kMaxRoom || kept.size() == kMaxKept) return;
        kept.push_back(std::move(list));
    }

private:
    static constexpr std::size_t kMaxKept = 1024, kMaxRoom = 256;
    // Never destroyed, so an object freed during static destruction still finds it.
    static std::vector<List>& Kept() {
        static std::vector<List>* kept = [] {
            auto* k = new std::vector<List>;
            k->reserve(kMaxKept);
            return k;
        }();
        return *kept;
    }
};

}  // namespace engine::detail
