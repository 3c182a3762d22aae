#pragma once

#include "platform/Types.h"

#include <numeric>

namespace dmb {

inline constexpr CStringView kModulePort = u"COM4:";
inline constexpr DWORD kModuleBaud = 115200;

// Every frame and block to the module ends in this sum.
inline BYTE Checksum(ByteView bytes)
{
    return static_cast<BYTE>(std::accumulate(bytes.begin(), bytes.end(), 0U));
}

// The DMB channel line, which powers the module. False when the GPIO block cannot be mapped.
bool API_SetDMBChannel(bool on);

}
