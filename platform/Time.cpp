#include "platform/Time.h"

#include "base/SharedMemory.h"
#include "platform/internal/Link.h"
#include "platform/internal/SinceBoot.h"
#include "protocol/Memory.h"

#include <algorithm>

namespace {

using namespace std::chrono;

milliseconds SinceEpoch(const SYSTEMTIME& time)
{
    return sys_days(year(time.wYear) / time.wMonth / time.wDay).time_since_epoch() + hours(time.wHour) +
           minutes(time.wMinute) + seconds(time.wSecond) + milliseconds(time.wMilliseconds);
}

SYSTEMTIME FromEpoch(milliseconds since)
{
    const year_month_day date{sys_days(floor<days>(since))};
    const hh_mm_ss time(since - floor<days>(since));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

// Read so often, by players above all, that a call each time would cost more than everything else they do.
const wire::ClockPage& TheClockPage()
{
    static const SharedMemory memory = [] {
        UniqueFd page;
        hostlink::Call(wire::OpenClockPage{}, &page);
        return SharedMemory(page, sizeof(wire::ClockPage), SharedMemory::Access::Read);
    }();
    return *memory.As<wire::ClockPage>();
}

}

microseconds SinceBoot()
{
    return TheClockPage().Read();
}

microseconds SinceHostStart()
{
    return TheClockPage().Read() + microseconds(TheClockPage().bootedAt);
}

std::optional<steady_clock::time_point> MachineTimeAt(microseconds sinceBoot)
{
    return TheClockPage().MachineTimeAt(sinceBoot);
}

// Never less than it returned before, in any thread of the program.
DWORD GetTickCount()
{
    static std::atomic<std::int64_t> latest = 0;
    const std::int64_t now = floor<milliseconds>(SinceBoot()).count();
    std::int64_t seen = latest;
    while (seen < now && !latest.compare_exchange_weak(seen, now)) {
    }
    return static_cast<DWORD>(std::max(seen, now));
}

SYSTEMTIME operator+(const SYSTEMTIME& time, milliseconds shift)
{
    return FromEpoch(SinceEpoch(time) + shift);
}

SYSTEMTIME GetLocalTime()
{
    return FromEpoch(milliseconds(hostlink::Call(wire::GetTime{}).local));
}

bool SetLocalTime(const SYSTEMTIME& time)
{
    return hostlink::Call(wire::SetLocalTime{SinceEpoch(time).count()}).value != 0;
}

TIME_ZONE_INFORMATION GetTimeZoneInformation()
{
    const auto zone = hostlink::Call(wire::GetTimeZone{});
    return {zone.bias, zone.standardName, zone.daylight};
}

bool SetTimeZoneInformation(const TIME_ZONE_INFORMATION& zone)
{
    return hostlink::Call(wire::SetTimeZone{{zone.Bias, zone.StandardName, zone.DaylightSaving}}).value != 0;
}
