#include "host/board/TouchSensor.h"

namespace host {
namespace {

constexpr std::uint32_t kDownloadOn = kGpioBlock + 0x56C;
constexpr std::uint32_t kDownloadOff = kGpioBlock + 0x36C;
constexpr std::uint32_t kData = kDriverPage + 0x28C;
constexpr std::uint32_t kDataReady = kDriverPage + 0x29C;

constexpr std::uint32_t kVersion = 0x23;
constexpr std::uint32_t kLocked = 0x11;

}

TouchSensor::TouchSensor(Wiring& wiring) : m_bus(wiring.bus), m_answer(wiring.kernel.clock)
{
    wiring.lines.AddHealth("touch-sensor", m_health);
    wiring.lines.AddSwitch("touch-lock", m_locked, [this] { m_bus.Write(kData, m_locked ? kLocked : 0); });
    m_bus.OnWrite(kDownloadOn, [this](std::uint32_t) { m_answer.After(15ms, [this] { TellVersion(); }); });
    m_bus.OnWrite(kDownloadOff, [this](std::uint32_t) { m_answer.Cancel(); });
}

void TouchSensor::TellVersion()
{
    if (m_health != Health::Ok)
        return;
    m_bus.Write(kData, kVersion);
    m_bus.Write(kDataReady, 0xFF);
    m_bus.Write(kDownloadOn, 0);
}

}
