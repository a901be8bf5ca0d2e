/*
 * Gives the core tests one journal and a component that writes its lifecycle callbacks to it, in
 * the order they run. Tests clear the journal, act, then compare it whole or search it by index.
 */
#pragma once
// A call journal for lifecycle tests: components append "<name>.<Callback>" lines.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace coretest {

// An inline function's static is one object across the program, so components and tests in
// different sources share it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Records every lifecycle call under its object's name.
class Recorder : public engine::Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted rather than journalled, so running frames does not disturb comparisons of the whole
    // journal.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;

private:
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

inline bool Contains(const std::vector<std::string>& v, const std::string& s) {
    for (auto& x : v)
        if (x == s) return true;
    return false;
}
// Gives the first match, or -1 when there is none.
inline int IndexOf(const std::vector<std::string>& v, const std::string& s) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == s) return int(i);
    return -1;
}

}  // namespace coretest
