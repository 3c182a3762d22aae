#pragma once

#include "platform/Handle.h"
#include "protocol/Messages.h"

inline constexpr BYTE AC_LINE_ONLINE = 1;

struct SYSTEM_POWER_STATUS_EX {
    BYTE ACLineStatus;
    BYTE BatteryLifePercent; // 255: unknown
};

SYSTEM_POWER_STATUS_EX GetSystemPowerStatusEx();

// A message queue that receives all power notifications from its creation on.
class CPowerQueue {
public:
    explicit CPowerQueue(DWORD capacity);

    // The notification's PBT_ bits; nothing when time is up.
    std::optional<DWORD> ReadMsgQueue(DWORD milliseconds = INFINITE) const;

private:
    CHandle m_queue;
};

inline constexpr DWORD IOCTL_HAL_REBOOT = 0x0101003C;

// Returns only when it does not know the code.
void KernelIoControl(DWORD code);
