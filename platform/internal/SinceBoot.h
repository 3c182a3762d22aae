#pragma once

#include <chrono>

// The device's time since its boot, as the tick count reads it: from a page that the host shares, without a call.
std::chrono::microseconds SinceBoot();
