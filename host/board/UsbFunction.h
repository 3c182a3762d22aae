#pragma once

#include "host/board/Wiring.h"

namespace host {

// "OTG1:": what the device is to a USB host, now and after the next boot.
class UsbFunction : public Driver {
public:
    explicit UsbFunction(Wiring& wiring);

    std::optional<Bytes> Control(std::uint32_t code, ByteView input) override;

private:
    std::string m_default = "Serial_Class";
    std::string m_current = m_default;
};

}
