#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

#include <string>
#include <variant>

// Lists the fields of a request or reply in the order in which they travel.
#define WIRE_FIELDS(...)                                                                                               \
    template <class Archive>                                                                                           \
    void serialize(Archive& archive)                                                                                   \
    {                                                                                                                  \
        archive(__VA_ARGS__);                                                                                          \
    }

namespace wire {

using Handle = std::uint32_t; // of an object that the calling process holds; 0 is none
using WindowId = std::uint32_t;
using Text = std::u16string;

inline constexpr std::uint32_t kForever = 0xFFFFFFFF;

struct Done {};

// Of a request that gets no reply: the thread goes on at once, and the host takes the request before its next.
struct Unanswered {};

struct Number {
    std::int64_t value = 0;
    WIRE_FIELDS(value)
};

struct Data {
    bool ok = false;
    Bytes bytes;
    std::uint32_t type = 0;
    WIRE_FIELDS(ok, bytes, type)
};

struct Texts {
    std::vector<Text> texts;
    WIRE_FIELDS(texts)
};

struct Time {
    std::int64_t ticks = 0; // milliseconds since the device booted, not counting suspension
    std::int64_t local = 0; // milliseconds since 1970 on the local clock
    WIRE_FIELDS(ticks, local)
};

struct TimeZone {
    std::int32_t bias = 0;
    Text standardName;
    bool daylight = false;
    WIRE_FIELDS(bias, standardName, daylight)
};

struct OverlayCaps {
    bool overlays = false;
    bool videoMemory = false; // there is room for a surface
    bool videoPort = false;
    std::int32_t alignment = 0;
    std::int32_t leastStretch = 0;
    WIRE_FIELDS(overlays, videoMemory, videoPort, alignment, leastStretch)
};

// What the driver of a serial port keeps from one opening to the next.
struct PortSettings {
    std::uint32_t baud = 9600;
    std::uint8_t dataBits = 8;
    bool dtr = true; // the modem lines, which are raised only while the port is open
    bool rts = true;
    std::uint32_t readInterval = 0; // the time-outs, as the programs give them
    std::uint32_t readMultiplier = 0;
    std::uint32_t readConstant = 0;
    std::uint32_t writeMultiplier = 0;
    std::uint32_t writeConstant = 0;
    std::uint32_t inQueue = 16 * 1024; // bytes
    std::uint32_t outQueue = 16 * 1024;
    WIRE_FIELDS(baud, dataBits, dtr, rts, readInterval, readMultiplier, readConstant, writeMultiplier, writeConstant,
                inQueue, outQueue)
};

struct ProcessEnd {
    bool normal = false; // it ended by itself: it neither crashed nor was terminated
    std::uint32_t code = 0;
    WIRE_FIELDS(normal, code)
};

struct ProcessList {
    std::vector<std::uint32_t> ids;
    std::vector<Text> names;
    WIRE_FIELDS(ids, names)
};

struct Message {
    WindowId window = 0;
    std::uint32_t number = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    WIRE_FIELDS(window, number, wParam, lParam)
};

struct Delivery {
    enum class Kind : std::uint8_t {
        Nothing,
        Posted,
        Sent,  // its sender waits: the next NextMessage must carry the answer
        Result // of the message that this thread sent last
    };
    Kind kind = Kind::Nothing;
    Message message;
    std::int64_t result = 0;
    WIRE_FIELDS(kind, message, result)
};

using AnyReply = std::variant<Done, Number, Data, Texts, Time, TimeZone, OverlayCaps, PortSettings, ProcessEnd,
                              ProcessList, Delivery>;

}
