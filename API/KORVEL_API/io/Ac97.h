#pragma once

#include "API/KORVEL_API/io/Io.h"

// The codec's registers, through the AC97 controller at its static address.

struct Ac97Pace {
    void (*pause)(DWORD microseconds) = IO_DelayUs;
    int attempts = 1'000'000;
};

std::optional<WORD> AC97_Read(BYTE index, const Ac97Pace& pace = {});
bool AC97_Write(BYTE index, WORD value, const Ac97Pace& pace = {});
