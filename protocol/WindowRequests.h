#pragma once

#include "protocol/Replies.h"

// Windows, their messages and their timers. Only a window's own process may change it.
namespace wire {

// Top-level windows lie in layers. An overlay is seen but neither touched, found nor activated.
enum class Layer : std::uint8_t { Normal, Topmost, Overlay };

struct CreateWindow { // its id (0: refused), and its surface; it starts hidden
    using Reply = Number;
    WindowId parent;
    Text className;
    Text caption;
    Rect rect;
    Layer layer;
    WIRE_FIELDS(parent, className, caption, rect, layer)
};

struct DestroyWindow {
    using Reply = Done;
    WindowId window;
    WIRE_FIELDS(window)
};

struct MoveWindow {
    using Reply = Done;
    WindowId window;
    Rect rect;
    WIRE_FIELDS(window, rect)
};

struct StackWindow {
    enum class Place : std::uint8_t { Top, Topmost, Bottom };
    using Reply = Done;
    WindowId window;
    Place place;
    WIRE_FIELDS(window, place)
};

struct ShowWindow {
    using Reply = Done;
    WindowId window;
    bool visible;
    WIRE_FIELDS(window, visible)
};

struct EnableWindow {
    using Reply = Done;
    WindowId window;
    bool enabled;
    WIRE_FIELDS(window, enabled)
};

struct SetOwner { // a dialog stays in front of its owner, and is activated in its place
    using Reply = Done;
    WindowId window;
    WindowId owner;
    WIRE_FIELDS(window, owner)
};

struct ShapeWindow {
    using Reply = Done;
    WindowId window;
    std::vector<Rect> region;
    WIRE_FIELDS(window, region)
};

struct SetCaption {
    using Reply = Done;
    WindowId window;
    Text caption;
    WIRE_FIELDS(window, caption)
};

struct GetCaption { // no text at all when there is no such window
    using Reply = Texts;
    WindowId window;
    WIRE_FIELDS(window)
};

struct FindWindow { // an empty text matches any
    using Reply = Number;
    Text className;
    Text caption;
    WIRE_FIELDS(className, caption)
};

struct SetForeground {
    using Reply = Done;
    WindowId window;
    WIRE_FIELDS(window)
};

struct GetForeground {
    using Reply = Number;
};

struct SetFocus {
    using Reply = Done;
    WindowId window;
    WIRE_FIELDS(window)
};

struct Damage { // these pixels of the surface were drawn
    using Reply = Unanswered;
    WindowId window;
    Rect rect;
    WIRE_FIELDS(window, rect)
};

struct SetPaintDue { // whether a paint was due before
    using Reply = Number;
    WindowId window;
    bool due;
    WIRE_FIELDS(window, due)
};

struct ShowWaitCursor {
    using Reply = Done;
    bool shown;
    WIRE_FIELDS(shown)
};

struct SetTimer { // a period of kForever kills it
    using Reply = Done;
    WindowId window;
    std::uint32_t id;
    std::uint32_t milliseconds;
    WIRE_FIELDS(window, id, milliseconds)
};

struct RegisterMessage {
    using Reply = Number;
    Text name;
    WIRE_FIELDS(name)
};

struct PostMessage {
    using Reply = Number;
    Message message;
    WIRE_FIELDS(message)
};

struct PostQuit {
    using Reply = Done;
    std::int32_t exitCode;
    WIRE_FIELDS(exitCode)
};

struct SendMessage { // then waits as NextMessage does for a Result
    using Reply = Delivery;
    Message message;
    WIRE_FIELDS(message)
};

struct NextMessage { // messages sent to the thread come first, whatever it waits for
    enum class Until : std::uint8_t { Message, Result };
    using Reply = Delivery;
    Until until;
    bool answers = false;
    std::int64_t answer = 0;
    WIRE_FIELDS(until, answers, answer)
};

}
