#include "API/KORVEL_API/DeviceApiApp.h"
#include "API/KORVEL_API/KORVEL_API.h"

int VIP_Check(int)
{
    return 1;
}

int VIP_Format(int bSet, unsigned long* pFormat)
{
    using namespace hw::DriverGlobals;
    const CRegisterView& page = g_api.registers.driverGlobals;
    if (!page)
        return 0;

    Trace(259, "VIP_Format Start({:x}, {:x})", bSet, *pFormat);
    page.Write(kVideoPending, 1);
    page.Write(kVideoFormat,
               bSet ? static_cast<DWORD>(*pFormat) | kVideoApply : LOWORD(page.Read(kVideoFormat)) & ~kVideoApply);
    const bool answered = PollUntil([&] { return page.Read(kVideoPending) == 0; }, 16, 100);
    if (!bSet)
        *pFormat = page.Read(kVideoFormat);
    page.Write(kVideoPending, 0);
    Trace(272, "VIP_Format End ({:x},{:x})", *pFormat, page.Read(kVideoFormat));
    return answered;
}

int VIP_VHStart(int hStart, int vStart, int hExtra, int vExtra)
{
    const CRegisterView& lcd = g_api.registers.lcd;
    if (!lcd)
        return 0;
    using namespace hw::Lcd;
    const std::pair<DWORD, DWORD> writes[] = {{0x100, 0x801C0000},
                                              {0x184, 0},
                                              {0x30, hExtra + 320U},
                                              {0x34, 8},
                                              {0x38, vExtra + 364U},
                                              {0x3C, 0x802},
                                              {0x44, 0x52},
                                              {0x50, 0x1009},
                                              {kWindowLeft, hStart + 28U},
                                              {kWindowTop, vStart + 8U},
                                              {kWindowRight, hStart + 507U},
                                              {kWindowBottom, vStart + 280U}};
    for (const auto& [offset, value] : writes)
        lcd.Write(offset, value);
    return 1;
}
