#pragma once

#include "host/board/Bus.h"
#include "host/board/Drivers.h"

namespace host {

// What every part of the board is connected to.
struct Wiring {
    Kernel& kernel;
    Lines lines;
    Bus bus{kernel, lines};
    Drivers drivers{kernel};
};

}
