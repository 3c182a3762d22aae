#pragma once

#include "host/board/Lines.h"
#include "host/kernel/Kernel.h"
#include "protocol/Hardware.h"

namespace host {

inline constexpr std::uint32_t kLcdBlock = hw::kLcdBlock.address;
inline constexpr std::uint32_t kTimerBlock = hw::kTimerBlock.address;
inline constexpr std::uint32_t kAc97Block = hw::kAc97Controller;
inline constexpr std::uint32_t kGpioBlock = hw::kGpioBlock.address;
inline constexpr std::uint32_t kDriverPage = hw::kDriverGlobalsBlock.address;

// The memory behind all register blocks and the driver globals page. Programs read it directly; their
// writes come through here, so that the chip at that address can answer before the program goes on.
class Bus {
public:
    Bus(Kernel& kernel, Lines& lines);

    std::uint32_t Read(std::uint32_t address) const { return Word(address).load(); }
    void Write(std::uint32_t address, std::uint32_t value, std::uint32_t mask = ~0U);

    // After a program's write, with the bits that it drove.
    void OnWrite(std::uint32_t address, std::function<void(std::uint32_t mask)> listener);

private:
    std::atomic_ref<std::uint32_t> Word(std::uint32_t address) const;

    UniqueFd m_memory = SharedMemory::Create("registers", wire::kBusBytes);
    SharedMemory m_words{m_memory, wire::kBusBytes};
    std::map<std::uint32_t, Signal<std::uint32_t>> m_written;
    std::uint32_t m_unmappable = 0;
};

}
