#include "host/board/UsbFunction.h"

#include "base/Unicode.h"

namespace host {
namespace {

// The registry keeps the default as an index into these.
constexpr std::array<std::string_view, 3> kClasses{"Serial_Class", "Mtp_Class", "Mass_Storage_Class"};
constexpr Registry::Name kKey = u"HKLM\\Drivers\\OTG";
constexpr Registry::Name kDefault = u"DefaultFunction";

}

UsbFunction::UsbFunction(Wiring& wiring) : m_kernel(wiring.kernel), m_registry(wiring.kernel.registry)
{
    wiring.drivers.Add(u"OTG1:", *this);
    wiring.lines.AddHealth("usb-driver", health);
    wiring.lines.Add("usb-function", [this] { return std::string(ReachesStorage() ? kClasses[m_current] : "none"); });
    wiring.kernel.reset.Listen([this] { TakeDefault(); });
    TakeDefault();
}

void UsbFunction::TakeDefault()
{
    const std::uint32_t stored = m_registry.GetNumber(kKey, kDefault).value_or(0);
    m_current = stored < kClasses.size() ? stored : 0;
}

std::optional<Bytes> UsbFunction::Control(std::uint32_t code, ByteView input)
{
    constexpr std::uint32_t kSetCurrent = 0x220010;
    constexpr std::uint32_t kSetDefault = 0x220018;
    const std::size_t index = std::ranges::find(kClasses, ToUtf8(FromWideBytes(input))) - kClasses.begin();
    if (index == kClasses.size())
        return std::nullopt;
    if (code == kSetCurrent)
        m_current = index;
    else if (code != kSetDefault || !m_registry.SetNumber(kKey, kDefault, index))
        return std::nullopt;
    return Bytes();
}

}
