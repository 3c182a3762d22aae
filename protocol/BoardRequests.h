#pragma once

#include "protocol/Replies.h"

// Registers, drivers, serial ports and sound.
namespace wire {

struct MapRegisters { // 1, and the bus's memory, when the block may be mapped
    using Reply = Number;
    std::uint32_t address;
    std::uint32_t size;
    WIRE_FIELDS(address, size)
};

struct WriteRegister { // changes the bits of the mask, all at once
    using Reply = Done;
    std::uint32_t address;
    std::uint32_t value;
    std::uint32_t mask;
    WIRE_FIELDS(address, value, mask)
};

struct OpenPowerPage { // with its memory: a wire::PowerPage
    using Reply = Done;
};

struct OpenDevice {
    using Reply = Number;
    Text name;
    WIRE_FIELDS(name)
};

struct ControlDevice {
    using Reply = Data;
    Handle device;
    std::uint32_t code;
    Bytes input;
    WIRE_FIELDS(device, code, input)
};

struct GetPortSettings {
    using Reply = PortSettings;
    Handle port;
    WIRE_FIELDS(port)
};

struct ConfigurePort { // 1 when the port takes all of the settings
    using Reply = Number;
    Handle port;
    PortSettings settings;
    WIRE_FIELDS(port, settings)
};

struct ReadPort { // as the port's read time-outs say
    using Reply = Data;
    Handle port;
    std::uint32_t count;
    WIRE_FIELDS(port, count)
};

struct WritePort { // 1 once all of the bytes are on their way, 0 when the write time-outs ended it first
    using Reply = Number;
    Handle port;
    Bytes bytes;
    WIRE_FIELDS(port, bytes)
};

struct WaitPort { // 1 when a byte is there
    using Reply = Number;
    Handle port;
    std::uint32_t milliseconds;
    WIRE_FIELDS(port, milliseconds)
};

struct PurgePort { // drops what has come in and what still waits to go out
    using Reply = Done;
    Handle port;
    WIRE_FIELDS(port)
};

struct OpenSound { // a handle, and its SoundRing; a looped ring plays round and round once it is full
    using Reply = Number;
    std::uint32_t frames;
    bool looped;
    WIRE_FIELDS(frames, looped)
};

struct ControlSound {
    using Reply = Done;
    Handle sound;
    bool running;
    float gain;
    WIRE_FIELDS(sound, running, gain)
};

struct FlushSound { // drops what has not been played
    using Reply = Done;
    Handle sound;
    WIRE_FIELDS(sound)
};

struct WaitSound { // 1 when no more than `queued` frames are left to play
    using Reply = Number;
    Handle sound;
    std::uint32_t queued;
    std::uint32_t milliseconds;
    WIRE_FIELDS(sound, queued, milliseconds)
};

struct SetWaveVolume {
    using Reply = Done;
    std::uint32_t volume;
    WIRE_FIELDS(volume)
};

struct ReloadAudioSettings {
    using Reply = Done;
};

}
