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

// The runs of `count` places from `start` on in a ring of `size`, at most two since it wraps round: each as where
// it begins in the ring, how many places come before it, and its length.
template <class Each>
void ForEachRun(std::size_t start, std::size_t count, std::size_t size, Each each)
{
    for (std::size_t done = 0; done < count;) {
        const std::size_t at = (start + done) % size;
        const std::size_t run = std::min(count - done, size - at);
        each(static_cast<std::ptrdiff_t>(at), static_cast<std::ptrdiff_t>(done), run);
        done += run;
    }
}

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

// Whole runs are copied at once, between the frames where it slips.
void SoundQueue::Take(std::span<SoundFrame> into)
{
    std::size_t taken = 0;
    const auto copy = [&](std::size_t frames) {
        frames = std::min({frames, into.size() - taken, m_held});
        CopyFront(into.subspan(taken, frames));
        Drop(frames);
        taken += frames;
        if (frames > 0)
            m_last = into[taken - 1];
        return frames;
    };
    while (taken < into.size() && m_held > 0) {
        if (m_slip == 0) {
            copy(into.size());
            break;
        }
        m_sinceSlip += static_cast<std::uint32_t>(copy(kSlipEvery - 1 - m_sinceSlip));
        if (taken == into.size() || m_held == 0)
            break;
        m_sinceSlip = 0;
        if (m_slip > 0) {
            into[taken++] = m_last;
            --m_slip;
        } else if (m_held > 1) {
            Drop(1);
            ++m_slip;
        }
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
    ForEachRun(m_front + m_held, frames.size(), m_ring.size(),
               [&](std::ptrdiff_t at, std::ptrdiff_t done, std::size_t run) {
                   std::copy_n(frames.begin() + done, run, m_ring.begin() + at);
               });
    m_held += frames.size();
}

void SoundQueue::CopyFront(std::span<SoundFrame> into) const
{
    ForEachRun(m_front, into.size(), m_ring.size(), [&](std::ptrdiff_t at, std::ptrdiff_t done, std::size_t run) {
        std::copy_n(m_ring.begin() + at, run, into.begin() + done);
    });
}

void SoundQueue::Drop(std::size_t frames)
{
    m_front = m_ring.empty() ? 0 : (m_front + frames) % m_ring.size();
    m_held -= frames;
    m_first += static_cast<std::int64_t>(frames);
}

}
