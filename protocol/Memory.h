#pragma once

#include "base/Geometry.h"
#include "base/Volume.h"
#include "base/Wave.h"
#include "protocol/Hardware.h"

#include <array>
#include <atomic>
#include <chrono>
#include <optional>

// The layouts of the memory that the host shares with the programs.
namespace wire {

// A window's pixels: premultiplied ARGB, always of the screen's size so that resizing moves nothing.
// A pixel that was never drawn is 0 and shows what lies beneath.
inline constexpr std::size_t kSurfaceBytes = std::size_t{kScreenWidth} * kScreenHeight * 4;

// Lets a program see without a call that the volume under an open file has gone.
struct StoragePage {
    std::array<std::atomic<std::uint32_t>, kVolumeNames.size()> mounts; // 0: absent; changes with every mount
    std::atomic<bool> flashFull;
};

// The power supply, so that a program that shows the battery, every few seconds, reads it without a call.
struct PowerPage {
    static constexpr std::uint32_t kExternal = 0x100; // on the cable; the low byte is the battery's percent

    std::atomic<std::uint32_t> status;
};

// The tick count, so that a program can read it without a call: the microseconds since the boot at the
// steady-clock instant `since` (nanoseconds; -1 while the clock stands, or moves only by steps). The host writes it
// while `sequence` is odd, and makes it odd before it takes the time at which the clock stops.
struct ClockPage {
    std::atomic<std::uint32_t> sequence;
    std::atomic<std::int64_t> ticks;
    std::atomic<std::int64_t> since;
    // The microseconds from the host's start to the boot. A SoundRing counts its frames from the host's start.
    std::atomic<std::int64_t> bootedAt;

    // The microseconds since the boot, never past the count at which the clock stopped before this returned.
    std::chrono::microseconds Read() const;
    // The machine's steady time at which the count reaches `count`, while the clock keeps the machine's pace.
    std::optional<std::chrono::steady_clock::time_point> MachineTimeAt(std::chrono::microseconds count) const;
};

// While the clock keeps the machine's pace, a thread sleeps without a call, for the host would only set an alarm
// and answer when it rang. It says so in its slot, and the host counts it as waiting, so the device can settle
// while it sleeps. Each process has a page, and each of its threads a slot of its own.
struct SleepPage {
    static constexpr std::size_t kSlots = 64; // the most threads that a process may run

    std::array<std::atomic<std::uint32_t>, kSlots> asleep; // not 0 while the thread sleeps
};

// The register blocks, each at its address less kBusStart. Programs read here and write through the host.
inline constexpr std::uint32_t kBusStart = hw::kLcdBlock.address; // the lowest
inline constexpr std::uint32_t kBusBytes = 0x06000000;

// A ring of sound; its frames follow the counters. `written` and `played` only ever grow. So that a program can
// read how far it has been played without a call, the host says how `played` goes on with the device's time: it
// stood where it stands at the device's frame `countedAt`, and grows by one a frame from the frame `passesFrom` on,
// up to `written` unless the ring is looped; it stands while `passesFrom` is kStands. The host writes the three
// while `sequence` is odd.
struct SoundRing {
    static constexpr std::int64_t kStands = INT64_MAX;

    std::atomic<std::uint64_t> written;
    std::atomic<std::uint64_t> played;
    std::atomic<std::uint32_t> sequence;
    std::atomic<std::int64_t> countedAt;
    std::atomic<std::int64_t> passesFrom;

    // At the device's frame `now`.
    std::uint64_t PlayedAt(std::int64_t now, bool looped) const;

    SoundFrame* Frames() { return reinterpret_cast<SoundFrame*>(this + 1); }
    static std::size_t BytesFor(std::size_t frames) { return sizeof(SoundRing) + frames * sizeof(SoundFrame); }
};

}
