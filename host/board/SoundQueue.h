#pragma once

#include "host/board/Mixer.h"

namespace host {

// What a sound card has been given and not yet played, in the device's frames. The card takes from the front as it
// plays; the mixer adds at the back, ahead of time, and takes back what a change has made stale. It keeps the card
// near the device's time, so that a change is heard when it is made and not a growing while after: a card that plays
// faster or slower than the clock now and then plays a frame twice or leaves one out.
class SoundQueue : public Mixer::Player {
public:
    // The card takes this many frames at a time.
    explicit SoundQueue(std::size_t period) : m_period(static_cast<std::int64_t>(period)) {}

    void Queue(std::int64_t now, std::int64_t first, const Sound& sound) override;
    std::int64_t TakeBack(std::int64_t from, std::int64_t step) override;

    // What the card plays next, silence where it has nothing.
    void Take(std::span<SoundFrame> into);

private:
    void Steer(std::int64_t now);
    std::int64_t End() const { return m_first + static_cast<std::int64_t>(m_held); }
    void Append(std::span<const SoundFrame> frames);
    void CopyFront(std::span<SoundFrame> into) const;
    void Drop(std::size_t frames);

    std::int64_t m_period;
    Sound m_ring; // grows to the most that it ever holds
    std::size_t m_front = 0;
    std::size_t m_held = 0;
    std::int64_t m_first = 0; // the frame at the front
    std::int64_t m_slip = 0;  // frames still to be played twice, or left out where it is below 0
    std::uint32_t m_sinceSlip = 0;
    SoundFrame m_last{}; // the one played last
};

}
