#include "host/board/Codec.h"

#include <cmath>

namespace host {
namespace {

using hw::Ac97::kLineIn, hw::Ac97::kLineInMuted, hw::Ac97::kLineInNormal, hw::Ac97::kReadCommand, hw::Ac97::kTone;

constexpr std::uint32_t kControl = kAc97Block + hw::Ac97::kControl;
constexpr std::uint32_t kCommand = kAc97Block + hw::Ac97::kCommand;
constexpr std::uint32_t kReadData = kAc97Block + hw::Ac97::kReadData;
constexpr std::uint32_t kReadStatus = kAc97Block + hw::Ac97::kReadStatus;

// Steps of 1.5 dB, from +10.5 dB at 0 to -10.5 dB at 14; 15 bypasses the filter.
float ToneGain(int step)
{
    return step == 15 ? 1.0F : std::pow(10.0F, static_cast<float>(7 - step) * 1.5F / 20);
}

}

Codec::Codec(Wiring& wiring) : m_bus(wiring.bus)
{
    wiring.lines.AddHealth("codec", m_health);
    wiring.lines.Add("tone", [this] { return fmt::format("{:#06x}", m_registers[kTone]); });
    wiring.lines.Add("line-in", [this] { return fmt::format("{:#06x}", m_registers[kLineIn]); });
    wiring.kernel.reset.Listen([this] { Reset(); });
    m_bus.OnWrite(kControl, [this](std::uint32_t) { Transfer(); });
    m_bus.OnWrite(kReadStatus, [this](std::uint32_t) { m_bus.Write(kReadStatus, 0); });
    Reset();
}

float Codec::BassGain() const
{
    return ToneGain(m_registers[kTone] >> 8 & 0xF);
}

float Codec::TrebleGain() const
{
    return ToneGain(m_registers[kTone] & 0xF);
}

bool Codec::IsLineInMuted() const
{
    return m_registers[kLineIn] & kLineInMuted;
}

void Codec::Reset()
{
    m_registers = {};
    m_registers[kTone] = 0x0F0F;
    m_registers[kLineIn] = kLineInNormal;
    changed();
}

void Codec::Transfer()
{
    if (m_health != Health::Ok)
        return;
    const std::uint32_t command = m_bus.Read(kCommand);
    const std::uint32_t index = command >> 8 & 0x7F;
    if (command & kReadCommand) {
        m_bus.Write(kReadData, index << 8 | std::uint32_t{m_registers[index]} << 16);
        m_bus.Write(kReadStatus, 1);
    } else {
        m_registers[index] = command >> 16;
        changed();
    }
    m_bus.Write(kControl, 0);
}

}
