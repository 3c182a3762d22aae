#include "host/board/Microcontroller.h"

namespace host {
namespace {

constexpr std::uint32_t kVersion = 0x0112;

bool Fails(int& failuresLeft)
{
    return failuresLeft > 0 && failuresLeft--;
}

}

Microcontroller::Microcontroller(Wiring& wiring) : m_state(wiring.kernel.state)
{
    wiring.drivers.Add(hw::kMicrocontrollerDriver, *this);
    wiring.lines.AddHealth("mcu", health);
    wiring.lines.AddNumber("mcu-read-failures", m_readFailures, 0, 1'000'000);
    wiring.lines.AddNumber("mcu-write-failures", m_writeFailures, 0, 1'000'000);
}

std::optional<Bytes> Microcontroller::Control(std::uint32_t code, ByteView input)
{
    switch (code) {
    case hw::kGetMicrocontrollerVersion: return BytesOf(kVersion);
    case hw::kReadPinRecord: return ReadRecord();
    case hw::kWritePinRecord: return WriteRecord(input);
    case hw::kMicrocontrollerCommand: return Bytes();
    default: return std::nullopt;
    }
}

std::optional<Bytes> Microcontroller::ReadRecord()
{
    if (Fails(m_readFailures))
        return std::nullopt;
    Bytes record = m_state.Read(kRecordFile);
    record.resize(hw::kPinRecordSize, 0xFF);
    return record;
}

std::optional<Bytes> Microcontroller::WriteRecord(ByteView block)
{
    if (block.size() != hw::kPinRecordBlockSize || Fails(m_writeFailures) ||
        !m_state.Write(kRecordFile, block.first(hw::kPinRecordSize)))
        return std::nullopt;
    return Bytes(hw::kPinRecordBlockSize);
}

}
