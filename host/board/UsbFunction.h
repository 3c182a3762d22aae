#pragma once

#include "host/board/Wiring.h"

namespace host {

// "OTG1:": what the device is to a USB host, now and after the next boot.
class UsbFunction : public Driver {
public:
    explicit UsbFunction(Wiring& wiring);

    std::optional<Bytes> Control(std::uint32_t code, ByteView input) override;

private:
    void TakeDefault();

    Registry& m_registry;
    std::size_t m_current = 0;
};

}
