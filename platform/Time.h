#pragma once

#include "platform/Types.h"

#include <chrono>

// Milliseconds since the boot; it wraps, so compare differences.
DWORD GetTickCount();

struct SYSTEMTIME {
    int wYear = 1970;
    int wMonth = 1;
    int wDay = 1;
    int wHour = 0;
    int wMinute = 0;
    int wSecond = 0;
    int wMilliseconds = 0;
};

SYSTEMTIME operator+(const SYSTEMTIME& time, std::chrono::milliseconds shift);

SYSTEMTIME GetLocalTime();
// False when the time could not be stored; the clock then keeps its time.
bool SetLocalTime(const SYSTEMTIME& time);

// A record only: changing it does not move the local time.
struct TIME_ZONE_INFORMATION {
    int Bias = 0; // UTC = local time + bias, in minutes
    CString StandardName;
    bool DaylightSaving = false;
};

TIME_ZONE_INFORMATION GetTimeZoneInformation();
// False when the record could not be stored; the old one then stays.
bool SetTimeZoneInformation(const TIME_ZONE_INFORMATION& zone);
