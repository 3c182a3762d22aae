#include "platform/media/internal/AudioRenderer.h"

#include "platform/media/internal/Resampler.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kSampleRate>>;

// Long enough to ride out a slow card. The decoder waits for half of it to be free, so that it, and the host that
// tells it of the room, wake only every two seconds.
constexpr Frames kBuffered = std::chrono::seconds(4);

// Decoders need a run-up before they give clean sound.
constexpr REFERENCE_TIME kRunUp = std::chrono::milliseconds(200);

// Less is the jitter of a file's times, and more is damage.
constexpr Frames kShortestGap{kSampleRate / 25};
constexpr Frames kLongestGap = std::chrono::seconds(30);

}

AudioRenderer::AudioRenderer(std::unique_ptr<Decoder> decoder, EventQueue& events, bool fillsGaps)
    : m_decoder(std::move(decoder)), m_events(events), m_fillsGaps(fillsGaps), m_output(kBuffered.count())
{
}

void AudioRenderer::Cue(REFERENCE_TIME position)
{
    m_cuedAt = position;
    m_ended = false;
    m_framesBeforeCue = m_output.FramesWritten();
    m_thread = CWinThread([this, position] { Stream(position); });
}

void AudioRenderer::SetRunning(bool running)
{
    m_running = running;
    m_output.Control(m_running, m_gain);
}

void AudioRenderer::Halt()
{
    SetRunning(false);
    m_thread.Stop();
    m_output.Flush();
}

REFERENCE_TIME AudioRenderer::Position() const
{
    return m_cuedAt + std::chrono::duration_cast<REFERENCE_TIME>(Frames(m_output.FramesPlayed() - m_framesBeforeCue));
}

void AudioRenderer::SetVolume(int volume)
{
    m_gain = volume <= IBasicAudio::kSilence ? 0 : std::pow(10.0F, static_cast<float>(volume) / 2000);
    m_output.Control(m_running, m_gain);
}

void AudioRenderer::Stream(REFERENCE_TIME from)
{
    m_decoder->Seek(std::max(from - kRunUp, REFERENCE_TIME::zero()));
    Resampler resampler;
    std::optional<Frames> early; // what is still to be dropped before the position
    while (const AVFrame* frame = m_decoder->NextFrame()) {
        if (!early)
            early = std::chrono::round<Frames>(from - m_decoder->TimeOf(*frame).value_or(from));
        const auto sound = resampler.Convert(*frame);
        const Frames dropped = std::clamp(*early, Frames::zero(), Frames(sound.size()));
        *early -= dropped;
        if ((m_fillsGaps && !FillGapBefore(*frame)) || !m_output.Write(sound.subspan(dropped.count())))
            return;
    }
    if (!m_output.WaitUntilQueued(0) || CWinThread::StopRequested())
        return;
    m_ended = true;
    m_events.EndOfStream(m_decoder->HasFailed());
}

// False when the thread is asked to stop.
bool AudioRenderer::FillGapBefore(const AVFrame& frame)
{
    const Frames written(m_output.FramesWritten() - m_framesBeforeCue);
    const Frames gap = std::chrono::round<Frames>(m_decoder->TimeOf(frame).value_or(m_cuedAt) - m_cuedAt) - written;
    const Frames shortest = written == Frames::zero() ? Frames::zero() : kShortestGap;
    return gap <= shortest || gap > kLongestGap || m_output.Write(Sound(gap.count()));
}

}
