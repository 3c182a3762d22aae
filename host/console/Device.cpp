#include "host/console/Device.h"

namespace host {

Device::Device(const Options& options, const StateFolder& state)
    : kernel(loop, state, options.manualClock ? Clock::Kind::Manual : Clock::Kind::Real, options.memoryMegabytes)
{
    kernel.processes.trustsCards = options.trustCards;
    if (options.card.empty())
        InsertSampleCard();
    else if (options.card != "none")
        InsertCard(options.card);
    if (!options.stick.empty())
        kernel.storage.Mount(Volume::Stick, options.stick);
    for (const auto& [port, path] : options.terminals)
        board.ConnectTerminal(port, path);
    for (const auto& [name, value] : options.lines) {
        try {
            board.wiring.lines.Set(name, value);
        } catch (const Refusal& refusal) {
            throw Refusal("--set {}={}: {}", name, value, refusal.what());
        }
    }
    state.RefreshFlash();
}

void Device::InsertCard(const fs::path& folder)
{
    kernel.storage.Mount(Volume::Card, folder);
    m_lastCard = folder;
}

void Device::InsertSampleCard()
{
    kernel.storage.Mount(Volume::Card, kernel.state.RefreshSampleCard());
    m_lastCard.clear();
}

void Device::ToggleCard()
{
    if (kernel.storage.IsMounted(Volume::Card))
        kernel.storage.Unmount(Volume::Card);
    else
        m_lastCard.empty() ? InsertSampleCard() : InsertCard(m_lastCard);
}

void Device::PowerOff()
{
    kernel.registry.Flush();
    kernel.processes.KillAll();
    loop.Stop();
}

}
