#pragma once

#include "platform/Types.h"

#include <array>

namespace mp3 {

// MP3.cfg, byte for byte.
struct Mp3Config {
    static constexpr int kLoudest = 20;
    enum Repeat : std::int32_t { kRepeatOff = 0, kRepeatAll = 2 };

    std::int32_t volume = 6;
    std::int32_t preset = 0;
    BYTE shuffle = 0;
    std::array<BYTE, 3> unused{}; // written back as they were read
    Repeat repeat = kRepeatOff;

    // What a short file lacks keeps its default, and every value is brought into its range.
    static Mp3Config Parse(ByteView file);
};
static_assert(sizeof(Mp3Config) == 16);

}
