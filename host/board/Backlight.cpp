#include "host/board/Backlight.h"

namespace host {

Backlight::Backlight(Wiring& wiring)
{
    wiring.drivers.Add(hw::kBacklightDriver, *this);
    wiring.lines.AddHealth("backlight-driver", health);
    wiring.lines.AddReading("backlight", [this] { return m_level; });
    wiring.kernel.reset.Listen([this] { Set(kBrightest); });
    wiring.kernel.suspended.Listen([this](bool suspended) { suspended ? shines(0) : Set(m_level); });
}

std::optional<Bytes> Backlight::Control(std::uint32_t code, ByteView input)
{
    if (code != hw::kSetBacklightLevel || input.size() != 4)
        return std::nullopt;
    Set(std::clamp(ReadAt<std::int32_t>(input), 0, kBrightest));
    return Bytes();
}

void Backlight::Set(int level)
{
    m_level = level;
    shines(0.25 + 0.75 * level / kBrightest);
}

}
