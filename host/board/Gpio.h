#pragma once

#include "host/board/Wiring.h"

namespace host {

// The general-purpose lines. The inputs are active low. The audio mute line and the tuner's power share one
// output bit: it drives the tuner when the write before it selected the tuner, and else the mute line.
class Gpio {
public:
    explicit Gpio(Wiring& wiring);

    bool IsMuted() const { return m_muted; }
    bool IsTunerPowered() const { return m_tunerPowered; }

    Signal<> outputsChanged;

private:
    void PublishInputs();
    void DriveOutput();

    Wiring& m_wiring;
    bool m_dimming = false;
    bool m_factory = false;
    bool m_tunerSelected = false;
    bool m_muted = false;
    bool m_tunerPowered = false;
};

}
