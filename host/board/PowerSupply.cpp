#include "host/board/PowerSupply.h"

#include "protocol/Messages.h"

namespace host {
namespace {

constexpr std::uint32_t kExternalPower = kDriverPage + hw::DriverGlobals::kExternalPower;
constexpr std::uint32_t kChargerPower = kDriverPage + hw::DriverGlobals::kChargerPower;

}

PowerSupply::PowerSupply(Wiring& wiring) : m_wiring(wiring)
{
    wiring.lines.AddSwitch("ac", m_external, [this] { Publish(); });
    wiring.lines.AddNumber("battery", m_percent, 0, 255, [this] { Publish(); });
    wiring.kernel.scheduler.Serve<wire::OpenPowerPage>(
        [this](Thread& thread, const auto&) { thread.Attach(m_pageMemory.Duplicate()); });
    Publish();
}

void PowerSupply::Publish()
{
    m_page.As<wire::PowerPage>()->status = (m_external ? wire::PowerPage::kExternal : 0) | (m_percent & 0xFF);
    m_wiring.bus.Write(kExternalPower, m_external);
    m_wiring.bus.Write(kChargerPower, m_external);
    m_wiring.kernel.events.NotifyPower(PBT_POWERSTATUSCHANGE);
}

}
