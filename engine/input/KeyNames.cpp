/*
 * Converts between Key values and their names. KeyName indexes a table by the enum's value;
 * KeyFromName searches that table and then a short alias list, ignoring case, so what KeyName
 * returns converts back to the same key.
 */
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
constexpr std::string_view kNames[] = {
    "None", "Space", "Return", "Escape", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "LeftControl", "RightControl", "LeftShift", "RightShift", "Mouse0", "Mouse1", "Mouse2",
};
// Checks the count but not the order: a name in the wrong position would still compile and label
// the wrong key.
static_assert(std::size(kNames) == size_t(Key::Count), "one name per key");

struct Alias {
    std::string_view name;
    Key key;
};
constexpr Alias kAliases[] = {
    {"Enter", Key::Return}, {"Esc", Key::Escape}, {"Ctrl", Key::LeftControl}, {"Shift", Key::LeftShift},
};

// The casts matter because tolower is undefined for negative char values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string_view KeyName(Key key) {
    int i = int(key);
    return i >= 0 && i < int(Key::Count) ? kNames[i] : kNames[0];
}

Key KeyFromName(std::string_view name) {
    // A lone digit maps by offset, "7" to Alpha7, which needs Alpha0 to Alpha9 to stay
    // consecutive.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key(int(Key::Alpha0) + (name[0] - '0'));
    for (int i = 1; i < int(Key::Count); ++i)
        if (SameIgnoringCase(name, kNames[i])) return Key(i);
    for (auto& a : kAliases)
        if (SameIgnoringCase(name, a.name)) return a.key;
    // The name "None" ends up here too, so callers can't tell it from an unknown name.
    return Key::None;
}

}  // namespace engine
