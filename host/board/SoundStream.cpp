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

void SoundStream::AddTo(Mixer::Samples mix)
{
    const std::size_t frames = m_looped ? mix.size() / 2 : std::min(mix.size() / 2, Queued());
    const float factor = gain * m_waveGain;
    const SoundFrame* ring = Ring().Frames();
    for (std::size_t i = 0, at = m_played % m_capacity; i < frames; ++i, at = at + 1 == m_capacity ? 0 : at + 1) {
        mix[2 * i] += factor * ring[at].left;
        mix[2 * i + 1] += factor * ring[at].right;
    }
    Advance(frames);
}

}
