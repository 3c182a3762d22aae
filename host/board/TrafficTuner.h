#pragma once

#include "host/board/SerialPort.h"

#include <array>

namespace host {

// The traffic module's test side, at 38400 baud: an FM tuner that steps and seeks over a band with five stations,
// and passes on the RDS groups that carry their names.
class TrafficTuner : public SerialModule {
public:
    TrafficTuner(Wiring& wiring, SerialPort& port);

    void Receive(ByteView bytes) override;
    void PortChanged() override;

private:
    using Frame = std::array<std::uint8_t, 8>;

    void Obey(std::uint8_t command, std::uint8_t first, std::uint8_t second);
    void Seek(int step, int leastStrength);
    void Listen();
    void SendNameSegment();
    void ReportChannel(std::uint8_t kind);
    void SendFrame(const Frame& frame);

    Alarm m_tick;
    Bytes m_command;
    int m_channel = 0;
    int m_segment = 0;
};

}
