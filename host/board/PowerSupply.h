#pragma once

#include "base/SharedMemory.h"
#include "host/board/Wiring.h"

namespace host {

// The battery and the power cable. A battery reading of 255 is the platform's "unknown".
class PowerSupply {
public:
    explicit PowerSupply(Wiring& wiring);

    bool IsExternal() const { return m_external; }

private:
    void Publish();

    Wiring& m_wiring;
    bool m_external = true;
    int m_percent = 100;
    UniqueFd m_pageMemory = SharedMemory::Create("power", sizeof(wire::PowerPage));
    SharedMemory m_page{m_pageMemory, sizeof(wire::PowerPage)};
};

}
