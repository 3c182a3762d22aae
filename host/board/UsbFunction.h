#pragma once

#include "host/board/Wiring.h"

namespace host {

// "OTG1:": what the device is to a USB host, now and after the next boot. While the start-up lock holds, a
// host gets no function at all, whatever the owner chose, and so reaches no storage; the choice holds again
// once the lock has been passed.
class UsbFunction : public Driver {
public:
    explicit UsbFunction(Wiring& wiring);

    std::optional<Bytes> Control(std::uint32_t code, ByteView input) override;
    bool ReachesStorage() const { return !m_kernel.IsLocked(); }

private:
    void TakeDefault();

    const Kernel& m_kernel;
    Registry& m_registry;
    std::size_t m_current = 0;
};

}
