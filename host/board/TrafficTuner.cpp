#include "host/board/TrafficTuner.h"

namespace host {
namespace {

constexpr std::uint32_t kBaud = 38400;
constexpr std::uint8_t kCommandStart = 0xFF;
constexpr std::size_t kCommandSize = 5;
constexpr int kChannels = 206; // from 87.5 to 108.0 MHz

struct Station {
    int channel;
    int strength;
    std::uint16_t programme; // 0: without RDS
    std::string_view name;
};

constexpr Station kStations[] = {{18, 3, 0xD3C2, "TRAFFIC1"},
                                 {49, 1, 0xD3C5, "VALLEY  "},
                                 {88, 2, 0xD3C7, "CLASSIC "},
                                 {125, 3, 0xD3C9, "COAST FM"},
                                 {171, 2, 0, {}}};

// The strength at which a seek stops, by its sensitivity: default, high, medium, low.
constexpr std::array kSeekStrength{2, 1, 2, 3};

Station StationOn(int channel)
{
    const auto* found = std::ranges::find(kStations, channel, &Station::channel);
    return found == std::end(kStations) ? Station{channel} : *found;
}

constexpr std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

}

TrafficTuner::TrafficTuner(Wiring& wiring, SerialPort& port) : SerialModule(port), m_tick(wiring.kernel.clock) {}

// Opening the port resets the module.
void TrafficTuner::PortChanged()
{
    m_tick.Cancel();
    m_command.clear();
    m_channel = 0;
}

void TrafficTuner::Receive(ByteView bytes)
{
    for (const std::uint8_t byte : bytes) {
        if (!m_command.empty() || byte == kCommandStart)
            m_command.push_back(byte);
        if (m_command.size() < kCommandSize)
            continue;
        const Bytes command = std::exchange(m_command, {});
        if (command[1] == command[4] && m_port.Baud() == kBaud)
            Obey(command[1], command[2], command[3]);
    }
}

void TrafficTuner::Obey(std::uint8_t command, std::uint8_t first, std::uint8_t second)
{
    if (command == 's' && first < kChannels) {
        m_channel = first;
        ReportChannel(command);
        Listen();
    } else if ((command == 'X' || command == 'Y') && second < kSeekStrength.size()) {
        SendFrame({0, 0, command});
        Seek(command == 'X' ? -1 : 1, kSeekStrength[second]);
    } else {
        SendFrame({0, 0, 0, command, 'E', 'r', 'r'});
    }
}

void TrafficTuner::Seek(int step, int leastStrength)
{
    m_tick.After(20ms, [=, this] {
        m_channel = (m_channel + step + kChannels) % kChannels;
        ReportChannel('f');
        StationOn(m_channel).strength >= leastStrength ? Listen() : Seek(step, leastStrength);
    });
}

void TrafficTuner::Listen()
{
    constexpr auto kGroupTime = 88ms;
    m_segment = 0;
    StationOn(m_channel).programme ? m_tick.Every(kGroupTime, [this] { SendNameSegment(); }) : m_tick.Cancel();
}

// A group 0A, without alternative frequencies.
void TrafficTuner::SendNameSegment()
{
    const Station station = StationOn(m_channel);
    const std::string_view letters = station.name.substr(2 * m_segment, 2);
    SendFrame({Byte(station.programme >> 8), Byte(station.programme), 0x04, Byte(0x08 | m_segment), 0xE0, 0xCD,
               Byte(letters[0]), Byte(letters[1])});
    m_segment = (m_segment + 1) % 4;
}

void TrafficTuner::ReportChannel(std::uint8_t kind)
{
    const Station station = StationOn(m_channel);
    SendFrame({0, 0, kind, Byte(m_channel), Byte(station.strength), Byte(station.programme ? 'U' : 0)});
}

void TrafficTuner::SendFrame(const Frame& frame)
{
    Bytes bytes{'?'};
    Append(bytes, frame);
    bytes.push_back('?');
    Send(bytes);
}

}
