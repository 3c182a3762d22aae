#include "API/KORVEL_API/DeviceApiApp.h"
#include "API/KORVEL_API/KORVEL_API.h"
#include "API/KORVEL_API/io/Ac97.h"
#include "platform/Device.h"

CDeviceApiApp g_api;

int KORVEL_Init()
{
    g_api.registers.IO_MapAllRegisters();
    const std::lock_guard guard(g_api.volumeLock);
    g_api.volumeEvent.emplace(hw::kVolumeEvent);
    Trace(21, "KORVEL_Init");
    return 1;
}

int KORVEL_DeInit()
{
    const std::lock_guard guard(g_api.volumeLock);
    g_api.volumeEvent.reset();
    Trace(33, "KORVEL_DeInit");
    return 1;
}

int KORVEL_SetVolume(unsigned long level)
{
    using hw::DriverGlobals::kVolumeTaken;
    const std::lock_guard guard(g_api.volumeLock);
    const CRegisterView& page = g_api.registers.driverGlobals;
    if (!g_api.volumeEvent || !page)
        return 0;

    page.Write(kVolumeTaken, 0);
    g_api.volumeEvent->SetEventData(static_cast<DWORD>(level));
    g_api.volumeEvent->SetEvent();
    const bool taken = PollUntil([&] { return page.Read(kVolumeTaken) == 1; }, 101, 10);
    if (!taken)
        Trace(59, "Korvel_API : ulVolumeSet = {:x}", page.Read(kVolumeTaken));
    page.Write(kVolumeTaken, 0);
    return taken;
}

int KORVEL_SetAudioMute(int bMute)
{
    Trace(70, "bMute = {}", bMute);
    const CRegisterView& gpio = g_api.registers.gpio;
    if (gpio)
        gpio.Write(hw::Gpio::kOutput, bMute ? ~hw::Gpio::kOutputBit : hw::Gpio::kOutputBit);
    return static_cast<bool>(gpio);
}

// The tuner's sound comes in on the codec's line input.
int KORVEL_SetDMBMute(int bMute)
{
    using namespace hw::Ac97;
    const auto level = AC97_Read(kLineIn);
    const bool done = (level || !bMute) && AC97_Write(kLineIn, bMute ? *level | kLineInMuted : kLineInNormal);
    IO_DelayUs(1000);
    return done;
}

int KORVEL_SetDMBPower(int bOn)
{
    Trace(104, "DMB Power = {}", bOn);
    const CRegisterView& gpio = g_api.registers.gpio;
    if (!gpio)
        return 0;
    gpio.Write(hw::Gpio::kSelect, hw::Gpio::kSelectTuner);
    gpio.Write(hw::Gpio::kOutput, bOn ? hw::Gpio::kOutputBit : ~hw::Gpio::kOutputBit);
    return 1;
}

int KORVEL_SetBrightness(int level)
{
    return CDevice(hw::kBacklightDriver)
        .DeviceIoControl(hw::kSetBacklightLevel, BytesOf(static_cast<DWORD>(level)))
        .has_value();
}

int KORVEL_SetGPSPower(int)
{
    return 1;
}

int KORVEL_SetBackLight(int)
{
    return 1;
}
