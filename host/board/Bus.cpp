#include "host/board/Bus.h"

namespace host {
namespace {

bool IsOnBus(std::uint64_t address, std::uint64_t size)
{
    return address >= wire::kBusStart && address + size <= std::uint64_t{wire::kBusStart} + wire::kBusBytes;
}

}

Bus::Bus(Kernel& kernel, Lines& lines)
{
    lines.Add(
        "unmappable-block", [this] { return fmt::format("{:#x}", m_unmappable); },
        [this](const std::string& text) { m_unmappable = ParseNumber(text, 0, UINT32_MAX); });

    kernel.scheduler.Serve<wire::MapRegisters>([this](Thread& thread, const auto& request) {
        const bool refused = request.address == m_unmappable && request.size != wire::kBusBytes;
        if (!IsOnBus(request.address, request.size) || refused)
            return false;
        thread.Attach(m_memory.Duplicate());
        return true;
    });
    kernel.scheduler.Serve<wire::WriteRegister>([this](Thread&, const auto& request) {
        Write(request.address, request.value, request.mask);
        if (const auto chip = m_written.find(request.address); chip != m_written.end())
            chip->second(request.mask);
    });
}

void Bus::Write(std::uint32_t address, std::uint32_t value, std::uint32_t mask)
{
    Word(address).store((Read(address) & ~mask) | (value & mask));
}

void Bus::OnWrite(std::uint32_t address, std::function<void(std::uint32_t)> listener)
{
    m_written[address].Listen(std::move(listener));
}

std::atomic_ref<std::uint32_t> Bus::Word(std::uint32_t address) const
{
    if (!IsOnBus(address, 4) || address % 4 != 0)
        throw Refusal("there is no register at {:#x}", address);
    return std::atomic_ref(m_words.As<std::uint32_t>()[(address - wire::kBusStart) / 4]);
}

}
