#include "host/board/VideoInput.h"

namespace host {
namespace {

constexpr std::uint32_t kRequestPending = kDriverPage + 0x2B4;
constexpr std::uint32_t kFormat = kDriverPage + 0x2B8;
constexpr std::uint32_t kApply = 0x1000;

}

VideoInput::VideoInput(Wiring& wiring) : m_bus(wiring.bus)
{
    wiring.lines.AddHealth("video-driver", m_health);
    wiring.lines.AddReading("video-format", [this] { return m_format; });
    wiring.lines.Add("video-window", [this] {
        const auto edge = [&](std::uint32_t index) { return m_bus.Read(kLcdBlock + 4 * index); };
        return fmt::format("{} {} {} {}", edge(0), edge(1), edge(2), edge(3));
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
