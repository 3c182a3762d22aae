#include "API/KORVEL_API/io/Io.h"

#include "platform/Debug.h"

#include <array>

bool IO_IsActive(const CRegisterView& gpio, DWORD input)
{
    return gpio && !(gpio.Read(input) & hw::Gpio::kInputBit);
}

CRegisterView IO_MapRegister(const hw::Block& block)
{
    CRegisterView view = VirtualCopy(block.address, block.size);
    if (!view)
        DebugPrint("ERROR: {} line {}: VirtualCopy failed! {} : addr={:#x}\r\n", __FILE_NAME__, __LINE__, block.label,
                   block.address);
    return view;
}

bool IoRegisterMap::IO_MapAllRegisters()
{
    constexpr std::array kNeeded{hw::kDriverGlobalsBlock, hw::kGpioBlock,  hw::kCameraBlock, hw::kResizerBlock,
                                 hw::kPowerBlock,         hw::kResetBlock, hw::kSerialBlock, hw::kTimerBlock};
    if (IO_IsMapped())
        return true;
    std::vector<CRegisterView> views;
    for (const hw::Block& block : kNeeded)
        if (!views.emplace_back(IO_MapRegister(block)))
            return false;
    driverGlobals = views[0];
    gpio = views[1];
    timer = views.back();
    lcd = IO_MapRegister(hw::kLcdBlock);
    m_others = std::move(views);
    return true;
}

DWORD IO_LatchTimer(const CRegisterView& timer)
{
    timer.Write(hw::Timer::kLatch, 1);
    return timer.Read(hw::Timer::kCountLow);
}

void IO_DelayUs(DWORD microseconds)
{
    if (microseconds == 0)
        return;
    const CRegisterView timer = StaticRegisters(hw::kTimerBlock.address);
    const DWORD hertz = StaticRegisters(hw::kDriverGlobalsBlock.address).Read(hw::DriverGlobals::kSystemClock);
    const DWORD ticks = microseconds * (hertz / 2'000'000);
    for (const DWORD start = IO_LatchTimer(timer); IO_LatchTimer(timer) - start < ticks;) {
    }
}
