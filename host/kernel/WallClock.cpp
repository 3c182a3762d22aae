#include "host/kernel/WallClock.h"

#include "base/Unicode.h"

#include <algorithm>
#include <ctime>

namespace host {
namespace {

using namespace std::chrono;

constexpr auto kTimeKey = u"HKLM\\Time";
constexpr auto kManualStart = sys_days(2026y / June / 1) + 14h + 5min;
constexpr Milliseconds kLatest = years(500);

}

WallClock::WallClock(Scheduler& scheduler, Clock& clock, Registry& registry, const Storage& storage)
    : m_clock(clock), m_registry(registry), m_storage(storage)
{
    if (const auto stored = registry.Get(kTimeKey, u"Offset"))
        m_offset = std::clamp(Milliseconds(ReadAt<std::int64_t>(stored->bytes)), -kLatest, kLatest);

    scheduler.Serve<wire::GetTime>([this](Thread&, const auto&) {
        return wire::Time{floor<Milliseconds>(m_clock.Now() - m_bootedAt).count(), Local().count()};
    });
    scheduler.Serve<wire::OpenClockPage>(
        [this](Thread& thread, const auto&) { thread.Attach(m_pageMemory.Duplicate()); });
    clock.moving.Listen([this] { BeginTicks(); });
    clock.moved.Listen([this] { PublishTicks(); });
    PublishTicks();
    scheduler.Serve<wire::SetLocalTime>(
        [this](Thread&, const auto& request) { return SetLocal(Milliseconds(request.local)); });
    scheduler.Serve<wire::GetTimeZone>([this](Thread&, const auto&) {
        const auto name = m_registry.Get(kTimeKey, u"StandardName");
        return wire::TimeZone{static_cast<std::int32_t>(m_registry.GetNumber(kTimeKey, u"Bias").value_or(0)),
                              name ? FromWideBytes(name->bytes) : u"",
                              m_registry.GetNumber(kTimeKey, u"Daylight").value_or(0) != 0};
    });
    scheduler.Serve<wire::SetTimeZone>([this](Thread&, const wire::SetTimeZone& request) {
        return !m_storage.IsFlashFull() && m_registry.Together([&] {
            return m_registry.SetNumber(kTimeKey, u"Bias", request.zone.bias) &&
                   m_registry.Set(kTimeKey, u"StandardName",
                                  {Registry::kText, ToWideBytes(request.zone.standardName)}) &&
                   m_registry.SetNumber(kTimeKey, u"Daylight", request.zone.daylight);
        });
    });
}

void WallClock::RestartTicks()
{
    m_bootedAt = m_clock.Now();
    PublishTicks();
}

// From now on, until the ticks are published, no program reads them: so none counts on past the moment at which
// the clock stops.
void WallClock::BeginTicks()
{
    if (Page().sequence % 2 == 0)
        ++Page().sequence;
}

void WallClock::PublishTicks()
{
    BeginTicks();
    const auto since = m_clock.RunningSince();
    wire::ClockPage& page = Page();
    page.ticks = (m_clock.Counted() - m_bootedAt).count();
    page.bootedAt = duration_cast<microseconds>(m_bootedAt).count();
    page.since = since ? duration_cast<nanoseconds>(since->time_since_epoch()).count() : -1;
    ++page.sequence;
}

bool WallClock::SetLocal(Milliseconds local)
{
    const Milliseconds offset = std::clamp(local, Milliseconds::zero(), kLatest) - Unadjusted();
    // The clock keeps its time when the new one cannot be stored, so that it never shows one that a restart loses.
    if (m_storage.IsFlashFull() ||
        !m_registry.Set(kTimeKey, u"Offset", {Registry::kBinary, BytesOf<std::int64_t>(offset.count())}))
        return false;
    m_offset = offset;
    return true;
}

Milliseconds WallClock::Unadjusted() const
{
    if (m_clock.IsManual())
        return kManualStart.time_since_epoch() + floor<Milliseconds>(m_clock.Now()) + m_skipped;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    return floor<Milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff);
}

}
