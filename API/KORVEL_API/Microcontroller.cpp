#include "API/KORVEL_API/DeviceApiApp.h"
#include "API/KORVEL_API/KORVEL_API.h"
#include "platform/Device.h"

int MCU_Init()
{
    g_api.registers.IO_MapAllRegisters();
    Trace(15, "MCU_Init");
    return 1;
}

int MCU_DeInit()
{
    return 1;
}

int MCU_GetVersion(unsigned long* pVersion)
{
    const auto version =
        CDevice(hw::kMicrocontrollerDriver).DeviceIoControl(hw::kGetMicrocontrollerVersion, BytesOf(DWORD{0xD0}));
    Trace(48, "MCU_GetVersion = {:d}, {} bytes", version.has_value(), version ? version->size() : 0);
    if (version)
        *pVersion = ReadAt<DWORD>(*version);
    return version.has_value();
}

// Only the PIN programs touch the record.
int MCU_GetPinNumber(unsigned long*)
{
    return 0;
}

int MCU_WritePinNumber(unsigned long*)
{
    return 0;
}
