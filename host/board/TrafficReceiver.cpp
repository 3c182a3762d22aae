#include "host/board/TrafficReceiver.h"

namespace host {
namespace {

constexpr std::uint32_t kStartBaud = 4800;
constexpr std::uint32_t kWorkingBaud = 9600;

constexpr std::uint16_t kCommandStart = 0x174;
constexpr std::uint16_t kReplyStart = 0x17C;
constexpr std::uint16_t kFrameEnd = 0x14F;

constexpr std::uint16_t kBaudRequest = 0x48;
constexpr std::uint16_t kControl = 0xE0;
constexpr std::uint16_t kScan = 0xE1;
constexpr std::uint16_t kStationName = 0xE3;
constexpr std::uint16_t kGroup = 0xE4;

constexpr std::size_t kLongestCommand = 8;

}

TrafficReceiver::TrafficReceiver(Wiring& wiring, SerialPort& port, const PowerSupply& power)
    : SerialModule(port), m_power(power), m_tick(wiring.kernel.clock)
{
}

void TrafficReceiver::PortChanged()
{
    m_channelOn = false;
    m_port.IsOpen() ? m_tick.Every(1s, [this] { Tick(); }) : m_tick.Cancel();
}

void TrafficReceiver::Tick()
{
    if (!m_power.IsExternal())
        m_channelOn = false;
    else if (m_port.Baud() == kStartBaud)
        Reply(kBaudRequest, {0x02});
    else if (m_channelOn) // an 8A group of the station D3C2, "stationary traffic", at a location that counts up
        Reply(kGroup, {0xD3, 0xC2, 0x80, 0x08, 0x00, 0x65, 0x30, ++m_groups});
}

// The words between commands are the echoes of its own replies.
void TrafficReceiver::Receive(ByteView bytes)
{
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto word = ReadAt<std::uint16_t>(bytes, at);
        if (word == kCommandStart)
            m_command.emplace();
        else if (m_command && word == kFrameEnd)
            Obey(*std::exchange(m_command, std::nullopt));
        else if (m_command && m_command->size() < kLongestCommand)
            m_command->push_back(word);
    }
}

void TrafficReceiver::Obey(const Words& command)
{
    if (!m_power.IsExternal() || m_port.Baud() != kWorkingBaud || command.size() < 3 ||
        command.size() != command[0] + 2U)
        return;
    if (command[1] == kControl) {
        m_channelOn = command.back() == 0x01;
        Reply(kControl, {command.back()});
    } else if (command[1] == kScan) {
        Reply(kScan, {command.back()});
        Reply(kStationName, {'T', 'R', 'A', 'F', 'F', 'I', 'C', '1'});
    }
}

void TrafficReceiver::Reply(std::uint16_t code, const Words& data)
{
    Bytes frame;
    for (const std::uint16_t word : {kReplyStart, static_cast<std::uint16_t>(data.size()), code})
        Append(frame, word);
    for (const std::uint16_t word : data)
        Append(frame, word);
    Append(frame, kFrameEnd);
    Send(frame);
}

}
