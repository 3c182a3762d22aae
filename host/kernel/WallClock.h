#pragma once

#include "base/SharedMemory.h"
#include "host/kernel/Registry.h"
#include "host/kernel/Scheduler.h"
#include "protocol/Memory.h"

namespace host {

// The tick count, and the battery-backed clock: local time and zone. Setting it stores an offset in the
// registry and never touches the machine's time. A manual clock starts on 1 June 2026 at 14:05.
class WallClock {
public:
    WallClock(Scheduler& scheduler, Clock& clock, Registry& registry);

    Milliseconds Local() const { return Unadjusted() + m_offset; }
    bool SetLocal(Milliseconds local);

    void RestartTicks();
    const wire::ClockPage& TickPage() const { return Page(); } // what programs read the tick count from

    // Time that passes on a manual clock while the device is suspended.
    void Skip(Milliseconds time) { m_skipped += time; }

private:
    Milliseconds Unadjusted() const;
    void BeginTicks();
    void PublishTicks();
    wire::ClockPage& Page() const { return *m_page.As<wire::ClockPage>(); }

    Clock& m_clock;
    Registry& m_registry;
    Duration m_bootedAt{};
    Milliseconds m_offset{};
    Milliseconds m_skipped{};
    UniqueFd m_pageMemory = SharedMemory::Create("clock", sizeof(wire::ClockPage));
    SharedMemory m_page{m_pageMemory, sizeof(wire::ClockPage)};
};

}
