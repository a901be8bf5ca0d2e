#pragma once
// Input scripts: a text file of timed events that a headless run plays, one event
// per line, `#` starts a comment, times in seconds from the start of the run:
//
//   0.5  tap 540 900               press and release at pixel (x, y), origin bottom left
//   1.0  down 540 900              press; later `move X Y` and `up` (or `up X Y`)
//   1.2  hold 540 900 0.8          press for 0.8 s
//   2.0  swipe 300 900 800 900 0.2 press, move to (800, 900) over 0.2 s, release
//   2.5  click PlayGame            click a button by object name or handler name
//   3.0  key Space                 press and release a key (Space, Return, Escape, Left, A, 1...);
//                                  a scene's TouchKeys may turn it into a touch
//   3.5  back                      the device's back key
//   4.0  screenshot shot.png       save a picture of the frame (with a renderer)
//
// Lines may come in any order; events are played in time order, lines with equal
// times in file order. A malformed line is an error naming the file, the line and
// the problem; the run should not start.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gesture.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem;

struct ScriptEvent {
    enum class Kind { Tap, Down, Move, Up, Hold, Swipe, Click, Key, Back, Screenshot };
    double time = 0;         // seconds from the start of the run
    Kind kind = Kind::Tap;
    Vec2 position{0};        // tap, down, move, hold, swipe's start, up's when given (pixels)
    Vec2 end{0};             // swipe's end (pixels)
    bool hasPosition = true; // false for `up` without X Y
    double seconds = 0;      // hold and swipe: how long, seconds
    engine::Key key = engine::Key::None;  // key
    std::string text;        // click: the button's name; screenshot: the file
    int line = 0;            // line in the script, from 1
};

struct InputScript {
    std::string file;                // as named when loaded, for messages
    std::vector<ScriptEvent> events; // in time order
    // The first problem, "FILE:LINE: what is wrong"; empty when the script is good.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Parses script text; fileName only names the script in the error.
InputScript ParseInputScript(std::string_view text, std::string_view fileName);
// Reads and parses a script file; a file that cannot be read is an error too.
InputScript LoadInputScript(const std::string& path);

// Plays a script into the input system as virtual time passes. Touch gestures and keys
// become raw input events; clicks and screenshots go to the app's callbacks, so the
// player knows nothing of UI or rendering.
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script);

    // Called with the button's name for `click NAME` (the UI clicks it).
    std::function<void(const std::string& name)> onClick;
    // Called with the file for `screenshot FILE` (the renderer saves it).
    std::function<void(const std::string& file)> onScreenshot;

    // Once per frame, before the frame samples input: pushes every event due by now
    // (seconds since the start of the run) and moves the gestures in progress.
    void Update(double now, InputSystem& input);
    // True once every event is played and every gesture has lifted.
    bool Finished() const;
    // The time of the last event's end (a hold's or swipe's release included).
    double EndTime() const;

private:
    InputScript script_;
    size_t next_ = 0;
    detail::GestureRunner gestures_;
    int manualFinger_ = -1;  // the finger a `down` holds until its `up`
};

}  // namespace engine
