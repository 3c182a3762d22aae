#include "dmb/module/Module.h"

#include "API/KORVEL_API/io/Io.h"

namespace dmb {

bool API_SetDMBChannel(bool on)
{
    constexpr DWORD kOutputEnable = 0x20;
    const CRegisterView gpio = IO_MapRegister(kGpioBlock);
    if (!gpio)
        return false;
    gpio.SetBits(Gpio::kSelect, Gpio::kSelectTuner);
    on ? gpio.SetBits(Gpio::kOutput, Gpio::kOutputBit) : gpio.ClearBits(Gpio::kOutput, Gpio::kOutputBit);
    gpio.SetBits(Gpio::kOutput, kOutputEnable);
    return true;
}

}
