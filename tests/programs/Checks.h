#pragma once

#include "platform/Debug.h"
#include "platform/Time.h"

#include <functional>
#include <map>

// Checks that can only be made on the device. Device::PassesChecks runs one scenario and reads the log.

#define CHECK(...) ((__VA_ARGS__) ? void() : DebugPrint("FAILED {}:{}: {}\n", __FILE_NAME__, __LINE__, #__VA_ARGS__))

using Scenarios = std::map<CString, std::function<void()>>;

inline int RunScenario(const Scenarios& scenarios, const CString& name)
{
    scenarios.at(name)();
    DebugPrint("checks done\n");
    return 0;
}

// In device time.
inline DWORD MillisecondsFor(const std::function<void()>& work)
{
    const DWORD start = GetTickCount();
    work();
    return GetTickCount() - start;
}
