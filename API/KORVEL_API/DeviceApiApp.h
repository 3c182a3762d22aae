#pragma once

#include "API/KORVEL_API/io/Io.h"
#include "API/KORVEL_API/tmc/TmcPort.h"
#include "platform/Debug.h"
#include "platform/Thread.h"

// All that the library keeps for a process. The threads come last, so at unload they stop before the views go.
struct CDeviceApiApp {
    IoRegisterMap registers;
    std::optional<CEvent> volumeEvent;
    CCriticalSection volumeLock;
    std::atomic<HWND> navigationWindow = 0;
    std::atomic<HWND> dimmingWindow = 0;
    std::atomic<bool> dimming = false;

    std::vector<CWinThread> dimmingThreads;
    CTmcPort tmc;
};

extern CDeviceApiApp g_api;

// A debug line in the system's form. Service staff know these lines by their numbers, so those are fixed.
template <class... Arguments>
void Trace(int line, formatting::Pattern<Arguments...> pattern, const Arguments&... arguments)
{
    DebugPrint("<LINE {:04}> {}\r\n", line, Format(pattern, arguments...));
}

// Tests up to `pauses` + 1 times.
bool PollUntil(auto condition, int pauses, DWORD milliseconds)
{
    while (!condition())
        if (pauses-- == 0 || !Sleep(milliseconds))
            return false;
    return true;
}
