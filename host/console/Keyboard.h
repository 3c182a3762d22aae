#pragma once

#include "host/console/Device.h"

namespace host {

// What each key of the machine does to the device, one line for each job, as `run` prints it.
std::string KeyboardMap();

// Does to the device what the SDL key stands for.
void WorkKey(Device& device, std::int32_t sdlKey, bool down, bool repeated);

}
