#include "host/board/SoundStream.h"

namespace host {

SoundStream::SoundStream(const UniqueFd& memory, std::size_t frames, bool looped, const float& waveGain)
    : m_memory(memory, wire::SoundRing::BytesFor(frames)), m_capacity(frames), m_looped(looped), m_waveGain(waveGain)
{
}

// The program's counter is not trusted beyond the size of the ring.
std::size_t SoundStream::Queued() const
{
    return m_looped ? m_capacity : std::min<std::uint64_t>(Ring().written - m_played, m_capacity);
}

// In at most two runs, since the ring wraps round, so that neither needs the wrap in its loop.
void SoundStream::AddTo(Mixer::Samples mix, std::size_t ahead) const
{
    const std::size_t queued = Queued();
    if (!m_looped && ahead >= queued)
        return;
    const std::size_t frames = m_looped ? mix.size() / 2 : std::min(mix.size() / 2, queued - ahead);
    const float factor = gain * m_waveGain;
    const SoundFrame* ring = Ring().Frames();
    for (std::size_t done = 0; done < frames;) {
        const std::size_t at = (m_played + ahead + done) % m_capacity;
        const std::size_t run = std::min(frames - done, m_capacity - at);
        const SoundFrame* from = ring + at;
        float* to = mix.data() + 2 * done;
        for (std::size_t i = 0; i < run; ++i) {
            to[2 * i] += factor * from[i].left;
            to[2 * i + 1] += factor * from[i].right;
        }
        done += run;
    }
}

}
