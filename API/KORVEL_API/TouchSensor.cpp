#include "API/KORVEL_API/DeviceApiApp.h"
#include "API/KORVEL_API/KORVEL_API.h"

namespace {

bool TouchSensor_SetDownLoad(bool on)
{
    const CRegisterView& gpio = g_api.registers.gpio;
    if (!gpio)
        return false;
    Trace(96, "TouchSensor_SetDownLoad = {:d}", on);
    using namespace hw::Gpio;
    gpio.Write(kSelect, kSelectTouchSensor);
    on ? gpio.Write(kDownloadOn, kOutputBit) : gpio.Write(kDownloadOff, ~kOutputBit);
    return true;
}

}

int TOUCHSENSOR_Init()
{
    g_api.registers.IO_MapAllRegisters();
    Trace(16, "TOUCHSENSOR_Init");
    return 1;
}

int TOUCHSENSOR_DeInit()
{
    return 1;
}

int TOUCHSENSOR_GetVersion(unsigned long* pVersion)
{
    using namespace hw::DriverGlobals;
    const CRegisterView& page = g_api.registers.driverGlobals;
    if (!TouchSensor_SetDownLoad(true))
        return 0;

    Sleep(10);
    const bool answered = PollUntil(
        [&] {
            return g_api.registers.gpio.Read(hw::Gpio::kDownloadOn) == 0 && page.Read(kTouchReady) == kTouchAnswered;
        },
        255, 2);
    if (answered) {
        *pVersion = page.Read(kTouchVersion);
        for (DWORD offset = kTouchVersion; offset <= kTouchLast; offset += 4)
            page.Write(offset, 0);
    }
    TouchSensor_SetDownLoad(false);
    Trace(74, "dwVersion = {:x}", answered ? *pVersion : 0);
    return answered;
}

int TOUCHSENSOR_DownLoad()
{
    return TouchSensor_SetDownLoad(true) && TouchSensor_SetDownLoad(false);
}

int TOUCHSENSOR_Status()
{
    using namespace hw::DriverGlobals;
    const CRegisterView& page = g_api.registers.driverGlobals;
    return page && page.Read(kTouchVersion) == kTouchLocked;
}
