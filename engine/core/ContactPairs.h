#pragma once
// The contact bookkeeping both physics modules share: the pairs of colliders touching
// this step against those of the last step, which turns into enter, stay and exit
// reports. A pair is any record with a `uint64_t key` made by ContactPairKey from the
// two colliders' ids; what else it carries (contact points, which side listens) is
// the module's own.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// The key of the pair of two collider ids, the same whichever comes first.
constexpr uint64_t ContactPairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}
// Whether a pair key names this id on either side.
constexpr bool ContactPairNames(uint64_t key, uint32_t id) { return uint32_t(key >> 32) == id || uint32_t(key) == id; }

template <class Pair>
class ContactPairs {
public:
    // Starts a step: this step's list is emptied, to be filled with what touches now.
    void BeginStep() { current_.clear(); }
    void Add(const Pair& pair) { current_.push_back(pair); }
    // Sorts this step's pairs by key and keeps one record per key (several contacts may
    // name the same two colliders). Not needed when they were added in key order.
    void SortAndMerge() {
        std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
        current_.erase(std::unique(current_.begin(), current_.end(),
                                   [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                       current_.end());
    }

    // Ends a step: calls report(phase, pair) in key order, Enter and Stay with this
    // step's record and Exit with the last step's, then keeps this step's pairs as
    // the touching ones. The records stay where they are until the next BeginStep,
    // so report may keep pointers to them until then.
    template <class Report>
    void EndStep(Report&& report) {
        size_t i = 0, j = 0;
        while (i < previous_.size() || j < current_.size()) {
            if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
                report(ContactPhase::Exit, previous_[i++]);
            } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
                report(ContactPhase::Enter, current_[j++]);
            } else {
                report(ContactPhase::Stay, current_[j++]);
                ++i;
            }
        }
        previous_.swap(current_);
    }

    // The pairs touching at the end of the last step, sorted by key.
    const std::vector<Pair>& touching() const { return previous_; }
    // The touching pair with this key, or null.
    const Pair* Find(uint64_t key) const {
        auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        return it != previous_.end() && it->key == key ? &*it : nullptr;
    }
    // Drops every touching pair that names this id, with no exit: what it still
    // touches at the next step reports enter again.
    void Forget(uint32_t id) {
        std::erase_if(previous_, [id](const Pair& p) { return ContactPairNames(p.key, id); });
    }

private:
    std::vector<Pair> current_, previous_;  // this step's, the last step's; each sorted by key
};

}  // namespace engine
