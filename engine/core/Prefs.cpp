/*
 * Answers preference reads from one in-memory map and passes each change to the store first when
 * one is open. The map and the store sit in a single shared state, and nothing here locks it, so
 * calls must not overlap across threads. Open refills the map, while Close detaches the file and
 * leaves the map alone.
 */
#include "engine/core/Prefs.h"

#include <utility>

#include "engine/core/PrefsStore.h"

namespace engine::Prefs {
namespace {
using prefs_detail::PrefMap;
using prefs_detail::PrefValue;

struct State {
    PrefMap values;  // what every getter reads; the file's rows, once Open has loaded them
    prefs_detail::PrefsStore store;
};
State& state() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static State s;
    return s;
}

// Null means either a missing key or a value of another type; nothing is converted. After
// SetInt("speed", 5), GetFloat("speed", 1.0f) gives 1.0f.
template <class T>
const T* Find(std::string_view key) {
    const PrefMap& values = state().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// The file first: memory changes only once the write is durable, so a refused write
// leaves the earlier value readable.
bool Set(std::string_view key, PrefValue value) {
    State& s = state();
    // With no store open the write is skipped, and changing memory alone counts as success.
    if (s.store.IsOpen() && !s.store.Write(key, value)) return false;
    if (auto it = s.values.find(key); it != s.values.end()) {
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    return true;
}
}  // namespace

void Open(const std::string& filePath) {
    State& s = state();
    // The store clears the map before loading, so values set before Open are lost even when
    // opening fails.
    s.store.Open(filePath, s.values);
}

void Close() { state().store.Close(); }

const std::string& FilePath() { return state().store.Path(); }

int GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    // Copies at once, so the result outlives later writes, unlike the view it is made from.
    return std::string(GetStringView(key, defaultValue));
}

std::string_view GetStringView(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? std::string_view(*v) : defaultValue;
}

// The index passed here is also the type number Write puts in the file and the one All casts to
// PrefType. Reordering the alternatives would make existing files load wrongly.
bool SetInt(std::string_view key, int value) { return Set(key, PrefValue(std::in_place_index<0>, value)); }
bool SetFloat(std::string_view key, float value) { return Set(key, PrefValue(std::in_place_index<1>, value)); }
bool SetString(std::string_view key, std::string_view value) {
    return Set(key, PrefValue(std::in_place_index<2>, value));
}

// True for a value of any type, so GetInt can still return its default for a key that exists.
bool HasKey(std::string_view key) {
    const PrefMap& values = state().values;
    return values.find(key) != values.end();
}

void DeleteKey(std::string_view key) {
    State& s = state();
    auto it = s.values.find(key);
    // A missing key returns before the store is touched.
    if (it == s.values.end()) return;
    // A refused delete keeps the key, so memory still matches the file.
    if (s.store.IsOpen() && !s.store.Delete(key)) return;
    s.values.erase(it);
}

void DeleteAll() {
    State& s = state();
    if (s.store.IsOpen() && !s.store.DeleteAll()) return;
    s.values.clear();
}

void Save() {}

std::vector<PrefEntry> All() {
    std::vector<PrefEntry> entries;
    entries.reserve(state().values.size());
    for (const auto& [key, value] : state().values) {
        PrefEntry e;
        e.key = key;
        e.type = PrefType(value.index());
        // Just the field matching the type is filled: a stored 2.5f gives floatValue 2.5, with
        // intValue 0 and textValue empty.
        if (auto* i = std::get_if<int>(&value)) e.intValue = *i;
        if (auto* f = std::get_if<float>(&value)) e.floatValue = *f;
        if (auto* t = std::get_if<std::string>(&value)) e.textValue = *t;
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace engine::Prefs

namespace engine::PrefsTesting {
// Swaps the connection under the live state and leaves the values in memory as they are. False
// when no store is open or the reopening fails.
bool ReopenReadOnly() { return Prefs::state().store.ReopenReadOnly(); }
}  // namespace engine::PrefsTesting
