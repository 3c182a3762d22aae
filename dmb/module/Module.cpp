#include "dmb/module/Module.h"

#include "API/KORVEL_API/io/Io.h"

namespace dmb {

bool API_SetDMBChannel(bool on)
{
    using namespace hw::Gpio;
    const CRegisterView gpio = IO_MapRegister(hw::kGpioBlock);
    if (!gpio)
        return false;
    gpio.SetBits(kSelect, kSelectTuner);
    on ? gpio.SetBits(kOutput, kOutputBit) : gpio.ClearBits(kOutput, kOutputBit);
    gpio.SetBits(kOutput, kOutputEnable);
    return true;
}

}
