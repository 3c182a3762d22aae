#pragma once

#include "host/board/PowerSupply.h"
#include "host/board/SerialPort.h"

namespace host {

// The RDS-TMC module, on its port of 9-bit words. It runs on external power, asks a port at 4800 baud to go
// to 9600, obeys commands there, and sends a traffic group every second once its channel is on.
class TrafficReceiver : public SerialModule {
public:
    TrafficReceiver(Wiring& wiring, SerialPort& port, const PowerSupply& power);

    void Receive(ByteView bytes) override;
    void PortChanged() override;

private:
    using Words = std::vector<std::uint16_t>;

    void Tick();
    void Obey(const Words& command);
    void Reply(std::uint16_t code, const Words& data);

    const PowerSupply& m_power;
    Alarm m_tick;
    std::optional<Words> m_command;
    bool m_channelOn = false;
    std::uint8_t m_groups = 0;
};

}
