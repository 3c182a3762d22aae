#include "host/board/VideoInput.h"

namespace host {
namespace {

constexpr std::uint32_t kRequestPending = kDriverPage + hw::DriverGlobals::kVideoPending;
constexpr std::uint32_t kFormat = kDriverPage + hw::DriverGlobals::kVideoFormat;
constexpr std::uint32_t kApply = hw::DriverGlobals::kVideoApply;

}

VideoInput::VideoInput(Wiring& wiring) : m_bus(wiring.bus)
{
    wiring.lines.AddHealth("video-driver", m_health);
    wiring.lines.AddReading("video-format", [this] { return m_format; });
    wiring.lines.Add("video-window", [this] {
        using namespace hw::Lcd;
        const auto edge = [&](std::uint32_t offset) { return m_bus.Read(kLcdBlock + offset); };
        return fmt::format("{} {} {} {}", edge(kWindowLeft), edge(kWindowTop), edge(kWindowRight), edge(kWindowBottom));
    });
    m_bus.OnWrite(kFormat, [this](std::uint32_t) { Answer(); });
}

void VideoInput::Answer()
{
    if (m_health != Health::Ok || m_bus.Read(kRequestPending) == 0)
        return;
    if (const std::uint32_t request = m_bus.Read(kFormat); request & kApply)
        m_format = request & ~kApply;
    m_bus.Write(kFormat, m_format);
    m_bus.Write(kRequestPending, 0);
}

}
