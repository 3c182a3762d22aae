#pragma once

#include "platform/Power.h"
#include "platform/Time.h"

// The battery icon and the clock at the top of the screens.

class CBatteryGauge {
public:
    static constexpr int kCharging = 4;
    static constexpr int kFrames = 5;

    explicit CBatteryGauge(int level) : m_nLevel(level) {}

    // The icon's frame: 0 to 3 by quarters, or kCharging. A reading of 0 or "unknown" keeps the last level.
    int Read(const SYSTEM_POWER_STATUS_EX& status = GetSystemPowerStatusEx());

private:
    int m_nLevel;
};

// In the 12-hour form the noon and midnight hours read 00.
CString ClockText(const SYSTEMTIME& time, bool twentyFourHours);

// Now, in the owner's form.
CString ClockText();
