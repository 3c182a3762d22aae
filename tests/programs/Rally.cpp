// Times SendMessage between two processes: "serve" answers, and "play" prints the microseconds for one.

#include "platform/Debug.h"
#include "platform/WinApp.h"

#include <chrono>

int WinMain(const CString& commandLine)
{
    if (commandLine == u"serve") {
        CWnd window;
        window.Create(u"Rally", 0, {});
        for (MSG message; GetMessage(message);)
            DispatchMessage(message);
        return 0;
    }
    constexpr int kRounds = 20'000;
    const HWND server = FindWindow({}, u"Rally");
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round)
        SendMessage(server, WM_USER);
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    DebugPrint("rally {}\n", time.count() / kRounds);
    return 0;
}
