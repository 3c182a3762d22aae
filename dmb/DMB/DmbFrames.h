#pragma once

#include "platform/Types.h"

#include <array>

namespace dmb {

// A command, four parameters and their checksum. What a command does is the business of the module's firmware.
using DmbCommandFrame = std::array<BYTE, 6>;
using Parameters = std::array<BYTE, 4>;

DmbCommandFrame CommandFrame(BYTE command, const Parameters& parameters = {});

// The parameters of the touch command, by the part of the module's menu that was touched.
namespace touch {
inline constexpr Parameters kMenu{0x00, 0x00, 0xE0, 0x10}; // opens the menu, or closes it
inline constexpr Parameters kScan{0x01, 0xA0, 0x00, 0xCB};
inline constexpr Parameters kExit{0x01, 0x2B, 0x00, 0xCB};
inline constexpr Parameters kUp{0x01, 0xA0, 0x00, 0x3B};
inline constexpr Parameters kDown{0x01, 0xA0, 0x00, 0x78};
inline constexpr std::array<Parameters, 4> kRows{
    {{0x00, 0x8C, 0x00, 0x3B}, {0x00, 0x8C, 0x00, 0x59}, {0x00, 0x8C, 0x00, 0x76}, {0x00, 0x8C, 0x00, 0x93}}};
}

// The last of a status frame's four bytes. Other codes come too, and mean nothing to the viewer.
enum class DmbStatus : BYTE {
    MenuShown = 7,
    MenuClosed = 8,
    MenuLeft = 10,
    State81Off = 14,
    State81On = 15,
    PendingEnded = 16,
};

// Puts status frames together from whatever pieces arrive.
class CStatusFramer {
public:
    static constexpr DWORD kFrameSize = 4;

    std::vector<DmbStatus> Take(ByteView bytes);
    DWORD Missing() const { return kFrameSize - m_count; }
    bool IsInFrame() const { return m_count > 0; }

    // Nothing marks the start of a frame, so only a pause on the line gets the count right again after noise.
    void DropPartialFrame() { m_count = 0; }

private:
    DWORD m_count = 0;
};

}
