#pragma once

#include "host/board/Wiring.h"

namespace host {

// The AC97 controller and the codec's registers.
class Codec {
public:
    explicit Codec(Wiring& wiring);

    // As factors; 1 is flat.
    float BassGain() const;
    float TrebleGain() const;
    bool IsLineInMuted() const;

    Signal<> changed;

private:
    void Reset();
    void Transfer();

    Bus& m_bus;
    Health m_health = Health::Ok;
    std::array<std::uint16_t, 128> m_registers{};
};

}
