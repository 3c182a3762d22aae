#pragma once

#include "host/board/SerialPort.h"

namespace host {

// A real serial device of the machine in place of a simulated module.
class Terminal : public SerialModule {
public:
    Terminal(EventLoop& loop, SerialPort& port, const std::string& path);

    void Receive(ByteView bytes) override;
    void PortChanged() override;

private:
    void Forward();

    UniqueFd m_device;
    EventLoop::Subscription m_readable;
};

}
