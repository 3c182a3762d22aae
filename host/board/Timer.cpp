#include "host/board/Timer.h"

namespace host {
namespace {

constexpr std::uint32_t kLatch = kTimerBlock + hw::Timer::kLatch;
constexpr std::uint32_t kCountLow = kTimerBlock + hw::Timer::kCountLow;
constexpr std::uint32_t kCountHigh = kTimerBlock + hw::Timer::kCountHigh;

constexpr std::uint32_t kPulseMeasuring = kDriverPage + hw::DriverGlobals::kPulseMeasuring;
constexpr std::uint32_t kPulsePeriods = kDriverPage + hw::DriverGlobals::kPulsePeriods;
constexpr std::uint32_t kLastPulse = kDriverPage + hw::DriverGlobals::kLastPulse;
constexpr std::uint32_t kSystemClock = kDriverPage + hw::DriverGlobals::kSystemClock;

constexpr std::uint32_t kSystemHertz = 200'000'000;
constexpr std::uint64_t kTicksPerSecond = kSystemHertz / 2;
constexpr std::uint64_t kTicksPerMicrosecond = kTicksPerSecond / 1'000'000;

// A latch takes time on the bus. That lets a busy wait end even while the manual clock stands still.
constexpr std::uint64_t kLatchTicks = 50 * kTicksPerMicrosecond;

}

Timer::Timer(Wiring& wiring) : m_wiring(wiring)
{
    wiring.lines.AddNumber("speed-pulse", m_pulsesPerSecond, 0, 100'000);
    wiring.bus.Write(kSystemClock, kSystemHertz);
    wiring.bus.OnWrite(kLatch, [this](std::uint32_t) { Latch(); });
    wiring.kernel.reset.Listen([this] { m_wiring.bus.Write(kPulseMeasuring, 0); });
}

void Timer::Latch()
{
    m_count = std::max(m_count + kLatchTicks, m_wiring.kernel.clock.Now().count() * kTicksPerMicrosecond);
    m_wiring.bus.Write(kCountLow, m_count);
    m_wiring.bus.Write(kCountHigh, m_count >> 32);
    PublishPulses();
}

// The pulses matter only beside a latched count, so they are worked out then instead of being generated.
void Timer::PublishPulses()
{
    Bus& bus = m_wiring.bus;
    if (m_pulsesPerSecond == 0 || bus.Read(kPulseMeasuring) == 0)
        return bus.Write(kLastPulse, m_count - 2 * kTicksPerSecond);
    const std::uint64_t period = kTicksPerSecond / m_pulsesPerSecond;
    for (std::uint32_t i = 0; i < hw::DriverGlobals::kPulsePeriodCount; ++i)
        bus.Write(kPulsePeriods + 4 * i, period);
    bus.Write(kLastPulse, m_count - m_count % period);
}

}
