/*
 * Reads timed input events from text and plays them as time passes. The parser cuts the text into
 * lines, turns each into an event, sorts the events by time and then checks that presses and
 * releases pair up. The first problem ends the parse with an error and no events. The player walks
 * the sorted list with one index, sending touches and keys to the input system and clicks and
 * screenshots to callbacks. Its gestures and the finger of a down draw their numbers from the same
 * runner.
 */
#include "engine/input/Script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"

namespace engine {

namespace {
using Kind = ScriptEvent::Kind;

struct Verb {
    std::string_view name;
    Kind kind;
    std::string_view usage;  // the arguments, for messages
};
// A new event needs a row here, its argument count in ParseLine, its case in ScriptPlayer::Update
// and its name in the unknown event message, which is written out by hand.
constexpr Verb kVerbs[] = {
    {"tap", Kind::Tap, "X Y"},
    {"down", Kind::Down, "X Y"},
    {"move", Kind::Move, "X Y"},
    {"up", Kind::Up, "[X Y]"},
    {"hold", Kind::Hold, "X Y SECONDS"},
    {"swipe", Kind::Swipe, "X1 Y1 X2 Y2 SECONDS"},
    {"click", Kind::Click, "NAME"},
    {"key", Kind::Key, "NAME"},
    {"back", Kind::Back, ""},
    {"screenshot", Kind::Screenshot, "FILE"},
};

// '\r' counts as a space, so files with Windows line ends parse the same. '\n' is absent because
// the lines are already split.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the first word of s; s keeps the rest, trimmed.
std::string_view NextWord(std::string_view& s) {
    // An empty s gives an empty word, which is how ParseLine notices that the event is missing.
    size_t n = 0;
    while (n < s.size() && !IsSpace(s[n])) ++n;
    std::string_view word = s.substr(0, n);
    s = Trim(s.substr(n));
    return word;
}

// The whole word must be used up, so "1.5s" fails although from_chars reads 1.5 from it.
// from_chars also accepts "inf" and "nan", hence the finite test: such a time would break the
// sorting and the due test. It ignores the locale, so the decimal sign is a point everywhere.
bool ParseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// One line, without its comment, already known to be non-empty. Returns the problem,
// or an empty string when the line is good.
std::string ParseLine(std::string_view line, ScriptEvent& ev) {
    std::string_view rest = line;
    std::string_view timeText = NextWord(rest);
    if (!ParseNumber(timeText, ev.time)) return fmt::format("time '{}' is not a number", timeText);
    if (ev.time < 0) return fmt::format("time {} is negative", timeText);

    std::string_view verbText = NextWord(rest);
    if (verbText.empty()) return "missing event after the time";
    const Verb* verb = nullptr;
    for (auto& v : kVerbs)
        if (v.name == verbText) verb = &v;
    if (!verb)
        return fmt::format("unknown event '{}' (expected tap, down, move, up, hold, swipe, click, key, back or screenshot)",
                           verbText);
    ev.kind = verb->kind;
    auto usage = [&] {
        return fmt::format("{} takes {}", verb->name, verb->usage.empty() ? "no arguments" : verb->usage);
    };

    // Click and screenshot take the rest of the line, spaces included.
    if (ev.kind == Kind::Click || ev.kind == Kind::Screenshot) {
        if (rest.empty()) return fmt::format("{}: missing {}", verb->name, verb->usage);
        ev.text = std::string(rest);
        return {};
    }

    std::vector<std::string_view> args;
    while (!rest.empty()) args.push_back(NextWord(rest));

    if (ev.kind == Kind::Key) {
        if (args.size() != 1) return usage();
        ev.key = KeyFromName(args[0]);
        // Mouse buttons are refused here by their place in the enum, so keyboard keys must stay
        // before Mouse0.
        if (ev.key == Key::None || ev.key >= Key::Mouse0)
            return fmt::format("unknown key '{}' (Space, Return, Escape, Left, Right, Up, Down, A..Z, 0..9, ...)",
                               args[0]);
        return {};
    }

    size_t wanted = 0;
    switch (ev.kind) {
        case Kind::Tap: case Kind::Down: case Kind::Move: wanted = 2; break;
        // A bare up releases where the finger is; one coordinate alone still fails the count check
        // below.
        case Kind::Up: wanted = args.empty() ? 0 : 2; break;
        case Kind::Hold: wanted = 3; break;
        case Kind::Swipe: wanted = 5; break;
        default: wanted = 0; break;
    }
    if (args.size() != wanted) return usage();

    // Only a swipe has five arguments, and its fifth is the duration, so the index into these
    // names stops at 3. For a hold, the third argument is named SECONDS instead of X2.
    static constexpr std::string_view kPointNames[] = {"X", "Y", "X2", "Y2"};
    double v[5] = {};
    for (size_t i = 0; i < args.size(); ++i) {
        bool isDuration = i + 1 == args.size() && (ev.kind == Kind::Hold || ev.kind == Kind::Swipe);
        std::string_view name = isDuration ? "SECONDS" : kPointNames[i];
        if (!ParseNumber(args[i], v[i])) return fmt::format("{}: {} '{}' is not a number", verb->name, name, args[i]);
        if (isDuration && v[i] < 0) return fmt::format("{}: SECONDS {} is negative", verb->name, args[i]);
    }
    ev.hasPosition = wanted > 0;
    ev.position = Vec2(float(v[0]), float(v[1]));
    if (ev.kind == Kind::Hold) ev.seconds = v[2];
    if (ev.kind == Kind::Swipe) {
        ev.end = Vec2(float(v[2]), float(v[3]));
        ev.seconds = v[4];
    }
    return {};
}
}  // namespace

InputScript ParseInputScript(std::string_view text, std::string_view fileName) {
    InputScript script;
    script.file = std::string(fileName);
    // Dropping the events already read keeps a caller that ignores the error from playing half a
    // script.
    auto fail = [&](int line, std::string_view problem) {
        script.events.clear();
        script.error = fmt::format("{}:{}: {}", fileName, line, problem);
        return script;
    };

    int lineNumber = 0;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNumber;
        // The comment is cut before the line is parsed, so a click or screenshot name cannot
        // contain '#'.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        ScriptEvent ev;
        ev.line = lineNumber;
        std::string problem = ParseLine(line, ev);
        if (!problem.empty()) return fail(lineNumber, problem);
        script.events.push_back(std::move(ev));
    }
    // Stable, so a down and a move with the same time keep their file order.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });

    // A move or an up needs a finger held by an earlier down, in play order.
    int heldSince = 0;  // the line of the down that holds the finger, 0 = none
    for (const ScriptEvent& ev : script.events) {
        if (ev.kind == Kind::Down) {
            if (heldSince) return fail(ev.line, fmt::format("down while the down of line {} is still held", heldSince));
            heldSince = ev.line;
        } else if (ev.kind == Kind::Move || ev.kind == Kind::Up) {
            if (!heldSince)
                return fail(ev.line, fmt::format("{} with no finger down (needs an earlier down)",
                                                 ev.kind == Kind::Move ? "move" : "up"));
            if (ev.kind == Kind::Up) heldSince = 0;
        }
    }
    return script;
}

InputScript LoadInputScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        InputScript script;
        script.file = path;
        script.error = fmt::format("{}: cannot read the input script: {}", path, std::strerror(errno));
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until the parse returns, and the events copy their text, so
    // nothing points into it afterwards.
    return ParseInputScript(text.str(), path);
}

// ---- the player ----------------------------------------------------------------

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}

void ScriptPlayer::Update(double now, InputSystem& input) {
    // Gestures already pressed move first, so none moves in the call that pressed it.
    gestures_.Update(now, input);

    // Summed frame times can fall just short: ten steps of 0.1 give 0.9999999999999999, and
    // without the slack an event at 1.0 would wait another frame.
    constexpr double kTimeSlack = 1e-9;
    for (; next_ < script_.events.size() && script_.events[next_].time <= now + kTimeSlack; ++next_) {
        const ScriptEvent& ev = script_.events[next_];
        switch (ev.kind) {
            case Kind::Tap:
                // The scheduled time is passed rather than now, so a late frame does not shift the
                // gesture's timeline.
                gestures_.Start(ev.time, {ev.position}, 0, input);
                break;
            case Kind::Hold:
                gestures_.Start(ev.time, {ev.position}, ev.seconds, input);
                break;
            case Kind::Swipe:
                gestures_.Start(ev.time, {ev.position, ev.end}, ev.seconds, input);
                break;
            case Kind::Down:
                manualFinger_ = gestures_.AllocateFinger();
                input.PushTouchDown(manualFinger_, ev.position);
                break;
            case Kind::Move:
                if (manualFinger_ >= 0) input.PushTouchMove(manualFinger_, ev.position);
                break;
            case Kind::Up:
                if (manualFinger_ < 0) break;
                // The finger moves to the given point first, so the release happens there.
                if (ev.hasPosition) input.PushTouchMove(manualFinger_, ev.position);
                input.PushTouchUp(manualFinger_);
                gestures_.FreeFinger(manualFinger_);
                manualFinger_ = -1;
                break;
            case Kind::Key:
                input.PushKeyPress(ev.key);
                break;
            case Kind::Back:
                input.PushBack();
                break;
            case Kind::Click:
                if (onClick)
                    onClick(ev.text);
                else
                    LogWarning("{}:{}: click {}: nothing to click with in this run", script_.file, ev.line, ev.text);
                break;
            case Kind::Screenshot:
                if (onScreenshot)
                    onScreenshot(ev.text);
                else
                    LogWarning("{}:{}: screenshot {}: needs a renderer; skipped", script_.file, ev.line, ev.text);
                break;
        }
    }
}

bool ScriptPlayer::Finished() const {
    // A finger still held by a down counts as unfinished, even with no events left.
    return next_ >= script_.events.size() && !gestures_.Busy() && manualFinger_ < 0;
}

double ScriptPlayer::EndTime() const {
    double end = 0;
    // The last event to start need not end last: a hold at 1.0 for 5 s ends at 6.0, after a tap at
    // 2.0. An empty script gives 0.
    for (const ScriptEvent& ev : script_.events) end = std::max(end, ev.time + ev.seconds);
    return end;
}

}  // namespace engine
