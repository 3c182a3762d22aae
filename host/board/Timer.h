#pragma once

#include "host/board/Wiring.h"

namespace host {

// The free-running counter, and the speed pulse driver that measures the car's pulses with it.
class Timer {
public:
    explicit Timer(Wiring& wiring);

private:
    void Latch();
    void PublishPulses();

    Wiring& m_wiring;
    std::uint64_t m_count = 0;
    int m_pulsesPerSecond = 0;
};

}
