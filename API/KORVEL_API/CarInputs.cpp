#include "API/KORVEL_API/DeviceApiApp.h"
#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Messages.h"

namespace {

void AcceptDimming(bool state)
{
    g_api.dimming = state; // first, because the window may ask for it
    if (const HWND window = g_api.dimmingWindow)
        PostMessage(window, UM_DIM_STATE, state);
}

// A change counts on the second poll that reads it, whatever the polls between them read.
void DIM_WatchThread(const CRegisterView& gpio)
{
    bool candidate = IO_IsActive(gpio, hw::Gpio::kDimming);
    AcceptDimming(candidate);
    while (Sleep(100)) {
        const bool state = IO_IsActive(gpio, hw::Gpio::kDimming);
        if (state != g_api.dimming && std::exchange(candidate, state) == state)
            AcceptDimming(state);
    }
}

bool SetPulseMeasuring(bool on)
{
    const CRegisterView& page = g_api.registers.driverGlobals;
    if (page)
        page.WriteByte(hw::DriverGlobals::kPulseMeasuring, on);
    return static_cast<bool>(page);
}

}

int DIM_Init(HWND hWnd)
{
    // The watch threads never end, and a process may run only so many threads.
    constexpr std::size_t kMostWatchThreads = 16;
    g_api.registers.IO_MapAllRegisters();
    g_api.dimmingWindow = hWnd;
    if (g_api.dimmingThreads.size() < kMostWatchThreads)
        g_api.dimmingThreads.emplace_back([gpio = g_api.registers.gpio] { DIM_WatchThread(gpio); });
    else
        AcceptDimming(g_api.dimming);
    return 1;
}

int DIM_DeInit()
{
    return 1;
}

int DIM_GetStatus()
{
    return g_api.dimming;
}

int PULSE_Init()
{
    g_api.registers.IO_MapAllRegisters();
    SetPulseMeasuring(true);
    Trace(18, "PULSE_Init");
    return 1;
}

int PULSE_DeInit()
{
    Trace(27, "PULSE_DeInit");
    return SetPulseMeasuring(false);
}

int PULSE_GetFrequency(int* pHz)
{
    using namespace hw::DriverGlobals;
    const CRegisterView& page = g_api.registers.driverGlobals;
    if (!page)
        return 0;

    const DWORD now = IO_LatchTimer(g_api.registers.timer);
    const DWORD clock = page.Read(kSystemClock);
    const bool standing = now - page.Read(kLastPulse) > clock / 2'000'000 * 1'000'000;
    std::uint64_t sum = 0;
    for (DWORD i = 0; i < kPulsePeriodCount; ++i)
        sum += page.Read(kPulsePeriods + 4 * i);
    *pHz = standing || sum < kPulsePeriodCount ? 0 : static_cast<int>(clock / 2 / (sum / kPulsePeriodCount));
    return g_api.registers.IO_IsExternalPower();
}
