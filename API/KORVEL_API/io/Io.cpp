#include "API/KORVEL_API/io/Io.h"

#include "platform/Debug.h"

#include <array>

bool Gpio::IsActive(const CRegisterView& gpio, DWORD input)
{
    constexpr DWORD kInputBit = 0x80;
    return gpio && !(gpio.Read(input) & kInputBit);
}

CRegisterView IO_MapRegister(const IoBlock& block)
{
    CRegisterView view = VirtualCopy(block.address, block.size);
    if (!view)
        DebugPrint("ERROR: {} line {}: VirtualCopy failed! {} : addr={:#x}\r\n", __FILE_NAME__, __LINE__, block.label,
                   block.address);
    return view;
}

bool IoRegisterMap::IO_MapAllRegisters()
{
    constexpr std::array<IoBlock, 8> kNeeded{{kDriverGlobalsBlock,
                                              kGpioBlock,
                                              {"in CamMapRegisters of v_pCameraReg", 0xAB080000, 152},
                                              {"in CamMapRegisters of v_pRscRegs", 0xAA030000, 16},
                                              {"Power Register Space", 0xAA060000, 84},
                                              {"Reset controller registers", 0xAA070000, 8},
                                              {"Serial registers", 0xAB030000, 316},
                                              kTimerBlock}};
    if (IO_IsMapped())
        return true;
    std::vector<CRegisterView> views;
    for (const IoBlock& block : kNeeded)
        if (!views.emplace_back(IO_MapRegister(block)))
            return false;
    driverGlobals = views[0];
    gpio = views[1];
    timer = views.back();
    lcd = IO_MapRegister({"LCD Register Space", 0xA7000000, 4096});
    m_others = std::move(views);
    return true;
}

DWORD IO_LatchTimer(const CRegisterView& timer)
{
    constexpr DWORD kLatch = 0x30;
    constexpr DWORD kCountLow = 0x34;
    timer.Write(kLatch, 1);
    return timer.Read(kCountLow);
}

void IO_DelayUs(DWORD microseconds)
{
    if (microseconds == 0)
        return;
    const CRegisterView timer = StaticRegisters(kTimerBlock.address);
    const DWORD hertz = StaticRegisters(kDriverGlobalsBlock.address).Read(RtcDriverGlobals::kSystemClock);
    const DWORD ticks = microseconds * (hertz / 2'000'000);
    for (const DWORD start = IO_LatchTimer(timer); IO_LatchTimer(timer) - start < ticks;) {
    }
}
