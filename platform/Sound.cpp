#include "platform/Sound.h"

#include "platform/File.h"
#include "platform/Thread.h"
#include "platform/internal/Link.h"
#include "platform/internal/SinceBoot.h"
#include "protocol/Memory.h"

namespace {

constexpr std::size_t kLargestWaveFile = 8 << 20;
constexpr std::size_t kLongestWave = 60 * kSampleRate;

}

bool sndPlaySound(CStringView path, UINT flags)
{
    static std::mutex lock;
    static std::shared_ptr<CWaveOut> playing;
    const auto replace = [&](std::shared_ptr<CWaveOut> next) {
        const std::lock_guard guard(lock);
        if (playing)
            playing->Control(false);
        playing = std::move(next);
    };

    replace(nullptr);
    if (path.empty())
        return true;
    auto sound = DecodeWave(ReadFile(path, kLargestWaveFile).value_or(Bytes()));
    if (!sound || sound->empty())
        return false;
    sound->resize(std::min(sound->size(), kLongestWave));

    const auto output = std::make_shared<CWaveOut>(sound->size(), flags & SND_LOOP);
    output->Write(*sound);
    output->Control(true);
    replace(output);
    return (flags & SND_ASYNC) || output->WaitUntilQueued(0);
}

void waveOutSetVolume(DWORD volume)
{
    hostlink::Call(wire::SetWaveVolume{volume});
}

void AudioUpdateFromRegistry()
{
    hostlink::Call(wire::ReloadAudioSettings{});
}

CWaveOut::CWaveOut(DWORD bufferFrames, bool looped) : m_capacity(bufferFrames), m_looped(looped)
{
    UniqueFd memory;
    m_stream = CHandle(hostlink::Call(wire::OpenSound{bufferFrames, looped}, &memory).value);
    m_ring = SharedMemory(memory, wire::SoundRing::BytesFor(bufferFrames));
}

bool CWaveOut::Write(std::span<const SoundFrame> frames)
{
    wire::SoundRing& ring = *m_ring.As<wire::SoundRing>();
    while (!frames.empty()) {
        const std::uint64_t written = ring.written;
        const std::size_t room = m_capacity - (written - ring.played);
        // Waiting for half the ring wakes the writer seldom, and still long before the sound runs out.
        if (room == 0 && !WaitUntilQueued(m_capacity / 2))
            return false;
        const std::size_t count = std::min({room, frames.size(), m_capacity - written % m_capacity});
        std::copy_n(frames.begin(), count, ring.Frames() + written % m_capacity);
        ring.written = written + count;
        frames = frames.subspan(count);
        if (FramesPlayed() >= written)
            WaitUntilQueued(m_capacity, 0); // it had run dry: wake the mixer
    }
    return true;
}

void CWaveOut::Flush() const
{
    hostlink::Call(wire::FlushSound{m_stream.Get()});
}

void CWaveOut::Control(bool running, float gain) const
{
    hostlink::Call(wire::ControlSound{m_stream.Get(), running, gain});
}

bool CWaveOut::WaitUntilQueued(DWORD frames, DWORD milliseconds) const
{
    return hostlink::Await(wire::WaitSound{m_stream.Get(), frames, milliseconds}).value;
}

std::uint64_t CWaveOut::FramesWritten() const
{
    return m_ring.As<wire::SoundRing>()->written;
}

// As the host has said that it goes on, so that a player that follows its sound asks nothing for it.
std::uint64_t CWaveOut::FramesPlayed() const
{
    return m_ring.As<wire::SoundRing>()->PlayedAt(SinceHostStart().count() * kSampleRate / 1'000'000, m_looped);
}
