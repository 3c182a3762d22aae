#include "host/board/Microcontroller.h"

namespace host {
namespace {

constexpr std::uint32_t kGetVersion = 0x84D02EE0;
constexpr std::uint32_t kReadRecord = 0x84D02EEC;
constexpr std::uint32_t kWriteRecord = 0x84D02EF0;
constexpr std::uint32_t kCommand = 0x84D02EF4;

constexpr std::uint32_t kVersion = 0x0112;
constexpr std::size_t kRecordSize = 11;
constexpr std::size_t kWriteBlockSize = 13;

bool Fails(int& failuresLeft)
{
    return failuresLeft > 0 && failuresLeft--;
}

}

Microcontroller::Microcontroller(Wiring& wiring) : m_state(wiring.kernel.state)
{
    wiring.drivers.Add(u"MCU1:", *this);
    wiring.lines.AddHealth("mcu", health);
    wiring.lines.AddNumber("mcu-read-failures", m_readFailures, 0, 1'000'000);
    wiring.lines.AddNumber("mcu-write-failures", m_writeFailures, 0, 1'000'000);
}

std::optional<Bytes> Microcontroller::Control(std::uint32_t code, ByteView input)
{
    switch (code) {
    case kGetVersion: return BytesOf(kVersion);
    case kReadRecord: return ReadRecord();
    case kWriteRecord: return WriteRecord(input);
    case kCommand: return Bytes();
    default: return std::nullopt;
    }
}

std::optional<Bytes> Microcontroller::ReadRecord()
{
    if (Fails(m_readFailures))
        return std::nullopt;
    Bytes record = m_state.Read(kRecordFile);
    record.resize(kRecordSize, 0xFF);
    return record;
}

std::optional<Bytes> Microcontroller::WriteRecord(ByteView block)
{
    if (block.size() != kWriteBlockSize || Fails(m_writeFailures) ||
        !m_state.Write(kRecordFile, block.first(kRecordSize)))
        return std::nullopt;
    return Bytes(kWriteBlockSize);
}

}
