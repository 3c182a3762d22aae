#pragma once

#include "platform/Sound.h"
#include "platform/Thread.h"
#include "platform/media/internal/Decoder.h"
#include "platform/media/internal/EventQueue.h"
#include "platform/media/internal/Renderer.h"

namespace media {

// Keeps the wave output filled. Its position is what has been heard, not what has been decoded.
class AudioRenderer : public Renderer {
public:
    // Sound that has to stay in step with a picture gets its gaps filled with silence.
    AudioRenderer(std::unique_ptr<Decoder> decoder, EventQueue& events, bool fillsGaps);

    void Cue(REFERENCE_TIME position) override;
    void SetRunning(bool running) override;
    void Halt() override;
    REFERENCE_TIME Position() const override;

    void SetVolume(int volume);

    // From then on its position stands still.
    bool HasEnded() const { return m_ended; }

private:
    void Stream(REFERENCE_TIME from);
    bool FillGapBefore(const AVFrame& frame);

    std::unique_ptr<Decoder> m_decoder;
    EventQueue& m_events;
    const bool m_fillsGaps;
    std::atomic<bool> m_ended = false;
    CWaveOut m_output;
    bool m_running = false;
    float m_gain = 1;
    REFERENCE_TIME m_cuedAt{};
    std::uint64_t m_framesBeforeCue = 0;
    CWinThread m_thread;
};

}
