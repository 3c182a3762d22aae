#pragma once

#include "host/board/Mixer.h"

namespace host {

// Sound that a program puts into a ring of shared memory.
class SoundStream : public Mixer::Source {
public:
    SoundStream(const UniqueFd& memory, std::size_t frames, bool looped, const float& waveGain);

    bool IsSounding() const override { return running && Queued() > 0; }
    void AddTo(Mixer::Samples mix, std::size_t ahead) const override;
    void PassOver(std::size_t frames) override { Advance(Playable(frames)); }
    std::optional<std::size_t> FramesLeft() const override { return m_looped ? std::nullopt : std::optional(Queued()); }

    std::size_t Queued() const;
    void Flush() { Advance(Queued()); }

    bool running = false;
    float gain = 1;

private:
    wire::SoundRing& Ring() const { return *m_memory.As<wire::SoundRing>(); }
    std::size_t Playable(std::size_t frames) const { return m_looped ? frames : std::min(frames, Queued()); }
    void Advance(std::size_t frames) { Ring().played = m_played += frames; }

    SharedMemory m_memory;
    std::size_t m_capacity;
    bool m_looped;
    const float& m_waveGain;
    std::uint64_t m_played = 0;
};

}
