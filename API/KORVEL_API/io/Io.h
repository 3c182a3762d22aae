#pragma once

#include "platform/Registers.h"

struct IoBlock {
    const char* label;
    DWORD address;
    DWORD size;
};

inline constexpr IoBlock kDriverGlobalsBlock{"RTC:DRIVER_GLOBALS ", 0xAC002000, 8192};
inline constexpr IoBlock kGpioBlock{"GPIO registers", 0xAB090000, 1536};
inline constexpr IoBlock kTimerBlock{"Timer registers", 0xAA050000, 60};

// The page that the platform's drivers share with the programs.
namespace RtcDriverGlobals {
inline constexpr DWORD kPulseMeasuring = 0x24C; // a byte
inline constexpr DWORD kExternalPower = 0x258;
inline constexpr DWORD kVolumeTaken = 0x25C;
inline constexpr DWORD kPulsePeriods = 0x260; // the last ten, in timer ticks
inline constexpr DWORD kLastPulse = 0x288;
inline constexpr DWORD kTouchVersion = 0x28C;
inline constexpr DWORD kTouchReady = 0x29C;
inline constexpr DWORD kTouchLast = 0x2A0;
inline constexpr DWORD kChargerPower = 0x2A4;
inline constexpr DWORD kVideoPending = 0x2B4;
inline constexpr DWORD kVideoFormat = 0x2B8;
inline constexpr DWORD kSystemClock = 0xA10; // in hertz; the timer counts at half that
}

namespace Gpio {
inline constexpr DWORD kCardDetect = 0x00C;
inline constexpr DWORD kDimming = 0x358;
inline constexpr DWORD kDownloadOff = 0x36C;
inline constexpr DWORD kDownloadOn = 0x56C;
inline constexpr DWORD kFactory = 0x574;
inline constexpr DWORD kOutput = 0x57C;
inline constexpr DWORD kSelect = 0x584;

inline constexpr DWORD kOutputBit = 0x40;
inline constexpr DWORD kSelectTuner = 0x80000000;
inline constexpr DWORD kSelectTouchSensor = 0x08000000;

// The inputs are active low. Without a view, all are inactive.
bool IsActive(const CRegisterView& gpio, DWORD input);
}

// Empty, with a line in the debug output, when the block cannot be mapped.
CRegisterView IO_MapRegister(const IoBlock& block);

// One process's views of the nine blocks.
class IoRegisterMap {
public:
    // All or, but for the LCD block, nothing.
    bool IO_MapAllRegisters();
    bool IO_IsMapped() const { return static_cast<bool>(driverGlobals); }
    bool IO_IsExternalPower() const { return driverGlobals && driverGlobals.Read(RtcDriverGlobals::kExternalPower); }

    CRegisterView driverGlobals;
    CRegisterView gpio;
    CRegisterView timer;
    CRegisterView lcd;

private:
    std::vector<CRegisterView> m_others;
};

// The low word of the timer's count.
DWORD IO_LatchTimer(const CRegisterView& timer);

// A busy wait.
void IO_DelayUs(DWORD microseconds);
