#pragma once

#include "host/board/Wiring.h"

namespace host {

// The analogue video decoder's driver, which takes its format through the driver globals page, and the
// input's window in the LCD controller.
class VideoInput {
public:
    explicit VideoInput(Wiring& wiring);

private:
    void Answer();

    Bus& m_bus;
    Health m_health = Health::Ok;
    std::uint32_t m_format = 1;
};

}
