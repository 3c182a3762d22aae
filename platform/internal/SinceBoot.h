#pragma once

#include <chrono>
#include <optional>

// The device's time since its boot, as the tick count reads it: from a page that the host shares, without a call.
std::chrono::microseconds SinceBoot();
// The same from the host's start, as the device's rings of sound count their frames.
std::chrono::microseconds SinceHostStart();

// The machine's steady time at which the tick count reaches `sinceBoot`; nothing while the clock stands or moves
// only by steps, as the manual clock does.
std::optional<std::chrono::steady_clock::time_point> MachineTimeAt(std::chrono::microseconds sinceBoot);
