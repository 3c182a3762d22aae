#pragma once

#include "platform/Types.h"

#include <array>

namespace dmb {

// DMB.cfg, as it lies in the file. What is not used is written back as it was read.
struct DmbConfig {
    static constexpr int kLoudest = 10;

    std::array<BYTE, 20> unused{};
    std::int32_t firstValue = 5;
    std::int32_t firstStep = 5;
    std::int32_t volumeValue = 5;
    std::int32_t volumeStep = 5;
    std::array<BYTE, 4> unusedEnd{};

    // Takes as much as the file has, and keeps the rest.
    void Parse(ByteView file);

    // Brings the steps into their range, and sets each value from its step.
    void Clamp();

    // A missing file leaves the record as it was.
    bool Load();
    bool Save();
};

static_assert(sizeof(DmbConfig) == 40);

}
