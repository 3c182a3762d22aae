#include "host/board/SoundQueue.h"

namespace host {
namespace {

// A card that has fallen this far behind the device's time catches up, and one that has fallen further skips.
constexpr std::int64_t kLatest = kSampleRate / 5;
constexpr std::int64_t kFarTooLate = kSampleRate;

// A card takes a period at once, so it may hold that much before the device's time and a little more.
constexpr std::int64_t kSlack = kSampleRate / 50;

// A card whose pace is not quite the clock's is brought back to it by playing one frame in this many twice, or not
// at all: a change of pitch too small to hear, where a gap or a jump would be heard.
constexpr std::uint32_t kSlipEvery = 64;

}

// Frames that the card has already been given are not given again, and a short gap between two sounds is silence.
void SoundQueue::Queue(std::int64_t now, std::int64_t first, const Sound& sound)
{
    std::span<const SoundFrame> frames = sound;
    if (first < End()) {
        frames = frames.subspan(std::min(frames.size(), static_cast<std::size_t>(End() - first)));
    } else if (m_held == 0 || first - End() > kLatest) {
        m_held = 0;
        m_first = first;
        m_slip = 0;
    } else {
        Append(Sound(static_cast<std::size_t>(first - End())));
    }
    Append(frames);
    Steer(now);
}

// Once its slips are made, the card plays next the frame m_first - m_slip.
void SoundQueue::Steer(std::int64_t now)
{
    const std::int64_t next = m_first - m_slip;
    if (const std::int64_t late = now - next; late > kFarTooLate) {
        Drop(static_cast<std::size_t>(std::min<std::int64_t>(now - m_first, static_cast<std::int64_t>(m_held))));
        m_slip = 0;
    } else if (late > kLatest) {
        m_slip -= late - kLatest / 2;
    } else if (const std::int64_t early = -late; early > m_period + kSlack) {
        m_slip += early - m_period / 2;
    }
}

std::int64_t SoundQueue::TakeBack(std::int64_t from, std::int64_t step)
{
    std::int64_t back = from;
    if (back < m_first)
        back += (m_first - back + step - 1) / step * step;
    if (back < End())
        m_held = static_cast<std::size_t>(back - m_first);
    return back;
}

void SoundQueue::Take(std::span<SoundFrame> into)
{
    std::size_t taken = 0;
    if (m_slip == 0) {
        taken = std::min(into.size(), m_held);
        CopyFront(into.first(taken));
        Drop(taken);
        if (taken > 0)
            m_last = into[taken - 1];
    }
    for (; taken < into.size() && m_held > 0; ++taken) {
        if (m_slip != 0 && ++m_sinceSlip % kSlipEvery == 0) {
            if (m_slip > 0) {
                into[taken] = m_last;
                --m_slip;
                continue;
            }
            if (m_held > 1) {
                Drop(1);
                ++m_slip;
            }
        }
        CopyFront(into.subspan(taken, 1));
        m_last = into[taken];
        Drop(1);
    }
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(taken), into.end(), SoundFrame{});
}

// The ring is laid out afresh, front first, when it has to grow.
void SoundQueue::Append(std::span<const SoundFrame> frames)
{
    if (m_held + frames.size() > m_ring.size()) {
        Sound grown(std::max(2 * m_ring.size(), m_held + frames.size()));
        CopyFront(std::span(grown).first(m_held));
        m_ring = std::move(grown);
        m_front = 0;
    }
    for (std::size_t done = 0; done < frames.size();) {
        const std::size_t at = (m_front + m_held) % m_ring.size();
        const std::size_t run = std::min(frames.size() - done, m_ring.size() - at);
        std::copy_n(frames.begin() + static_cast<std::ptrdiff_t>(done), run,
                    m_ring.begin() + static_cast<std::ptrdiff_t>(at));
        m_held += run;
        done += run;
    }
}

// In at most two runs, since the ring wraps round.
void SoundQueue::CopyFront(std::span<SoundFrame> into) const
{
    for (std::size_t done = 0; done < into.size();) {
        const std::size_t at = (m_front + done) % m_ring.size();
        const std::size_t run = std::min(into.size() - done, m_ring.size() - at);
        std::copy_n(m_ring.begin() + static_cast<std::ptrdiff_t>(at), run,
                    into.begin() + static_cast<std::ptrdiff_t>(done));
        done += run;
    }
}

void SoundQueue::Drop(std::size_t frames)
{
    m_front = m_ring.empty() ? 0 : (m_front + frames) % m_ring.size();
    m_held -= frames;
    m_first += static_cast<std::int64_t>(frames);
}

}
