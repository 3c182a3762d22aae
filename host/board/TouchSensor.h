#pragma once

#include "host/board/Wiring.h"

namespace host {

// The controller of the touch keys and sliders. It tells its version while its download line is held.
class TouchSensor {
public:
    explicit TouchSensor(Wiring& wiring);

private:
    void TellVersion();

    Bus& m_bus;
    Alarm m_answer;
    Health m_health = Health::Ok;
    bool m_locked = false;
};

}
