#include "host/board/UsbFunction.h"

#include "base/Unicode.h"

namespace host {

UsbFunction::UsbFunction(Wiring& wiring)
{
    wiring.drivers.Add(u"OTG1:", *this);
    wiring.lines.AddHealth("usb-driver", health);
    wiring.lines.Add("usb-function", [this] { return m_current; });
    wiring.kernel.reset.Listen([this] { m_current = m_default; });
}

std::optional<Bytes> UsbFunction::Control(std::uint32_t code, ByteView input)
{
    constexpr std::uint32_t kSetCurrent = 0x220010;
    constexpr std::uint32_t kSetDefault = 0x220018;
    const std::string name = ToUtf8(FromWideBytes(input));
    const bool known = name == "Serial_Class" || name == "Mtp_Class" || name == "Mass_Storage_Class";
    if (!known || (code != kSetCurrent && code != kSetDefault))
        return std::nullopt;
    (code == kSetCurrent ? m_current : m_default) = name;
    return Bytes();
}

}
