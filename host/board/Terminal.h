#pragma once

#include "host/board/SerialPort.h"

#include <deque>

namespace host {

// A real serial device of the machine in place of a simulated module. It gets the port's rate and modem lines,
// and what programs write waits in the port's output queue until the device takes it.
class Terminal : public SerialModule {
public:
    Terminal(EventLoop& loop, SerialPort& port, const std::string& path);

    void Receive(ByteView bytes) override;
    std::size_t Room() const override;
    void Purge() override;
    void PortChanged() override;

private:
    void Forward();
    void Drain();
    void SetModemLine(int line, bool raised) const;

    EventLoop& m_loop;
    UniqueFd m_device;
    UniqueFd m_writer;
    EventLoop::Subscription m_readable;
    EventLoop::Subscription m_writable;
    std::deque<std::uint8_t> m_output;
};

}
