#pragma once

#include "host/console/Device.h"

namespace host {

extern const char* const kKeyboardMap;

// Does to the device what the SDL key stands for.
void WorkKey(Device& device, std::int32_t sdlKey, bool down, bool repeated);

}
