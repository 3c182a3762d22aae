#include "host/board/UsbFunction.h"

#include "base/Unicode.h"

namespace host {
namespace {

// The registry keeps the default as an index into these.
constexpr std::array kClasses{hw::kSerialUsbClass, hw::kMtpUsbClass, hw::kMassStorageUsbClass};
constexpr Registry::Name kKey = u"HKLM\\Drivers\\OTG";
constexpr Registry::Name kDefault = u"DefaultFunction";

}

UsbFunction::UsbFunction(Wiring& wiring) : m_kernel(wiring.kernel), m_registry(wiring.kernel.registry)
{
    wiring.drivers.Add(hw::kUsbDriver, *this);
    wiring.lines.AddHealth("usb-driver", health);
    wiring.lines.Add("usb-function", [this] { return ReachesStorage() ? ToUtf8(kClasses[m_current]) : "none"; });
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
    const std::size_t index = std::ranges::find(kClasses, FromWideBytes(input)) - kClasses.begin();
    if (index == kClasses.size())
        return std::nullopt;
    if (code == hw::kSetCurrentUsbFunction)
        m_current = index;
    else if (code != hw::kSetDefaultUsbFunction || !m_registry.SetNumber(kKey, kDefault, index))
        return std::nullopt;
    return Bytes();
}

}
