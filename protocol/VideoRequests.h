#pragma once

#include "protocol/Replies.h"

// The display's overlays and its video port. An overlay itself is a window of the overlay layer.
namespace wire {

struct GetOverlayCaps {
    using Reply = OverlayCaps;
};

struct OpenVideoPort { // a handle; there is one port, and only one may hold it
    using Reply = Number;
    Size field;
    std::uint32_t microsecondsPerField;
    WIRE_FIELDS(field, microsecondsPerField)
};

struct StartVideo { // 1 when it runs; nothing is seen of it until it is placed
    using Reply = Number;
    Handle port;
    WindowId overlay;
    Rect crop;
    Size prescale;
    std::int32_t vbiHeight;
    WIRE_FIELDS(port, overlay, crop, prescale, vbiHeight)
};

struct StopVideo {
    using Reply = Number;
    Handle port;
    WIRE_FIELDS(port)
};

struct PlaceVideo { // where the whole picture lies within the overlay, whose edges may cut it
    using Reply = Done;
    WindowId overlay;
    Rect picture;
    WIRE_FIELDS(overlay, picture)
};

}
