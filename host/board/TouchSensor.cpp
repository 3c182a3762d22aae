#include "host/board/TouchSensor.h"

namespace host {
namespace {

using hw::DriverGlobals::kTouchAnswered, hw::DriverGlobals::kTouchLocked;

constexpr std::uint32_t kDownloadOn = kGpioBlock + hw::Gpio::kDownloadOn;
constexpr std::uint32_t kDownloadOff = kGpioBlock + hw::Gpio::kDownloadOff;
constexpr std::uint32_t kData = kDriverPage + hw::DriverGlobals::kTouchVersion;
constexpr std::uint32_t kDataReady = kDriverPage + hw::DriverGlobals::kTouchReady;

constexpr std::uint32_t kVersion = 0x23;

}

TouchSensor::TouchSensor(Wiring& wiring) : m_bus(wiring.bus), m_answer(wiring.kernel.clock)
{
    wiring.lines.AddHealth("touch-sensor", m_health);
    wiring.lines.AddSwitch("touch-lock", m_locked, [this] { m_bus.Write(kData, m_locked ? kTouchLocked : 0); });
    m_bus.OnWrite(kDownloadOn, [this](std::uint32_t) { m_answer.After(15ms, [this] { TellVersion(); }); });
    m_bus.OnWrite(kDownloadOff, [this](std::uint32_t) { m_answer.Cancel(); });
}

void TouchSensor::TellVersion()
{
    if (m_health != Health::Ok)
        return;
    m_bus.Write(kData, kVersion);
    m_bus.Write(kDataReady, kTouchAnswered);
    m_bus.Write(kDownloadOn, 0);
}

}
