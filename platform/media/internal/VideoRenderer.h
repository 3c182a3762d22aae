#pragma once

#include "platform/Wnd.h"
#include "platform/media/internal/AudioRenderer.h"
#include "platform/media/internal/Scaler.h"
#include "platform/media/internal/StreamClock.h"

namespace media {

// Shows each picture at its time, in a window of its own that covers the owner.
//
// While there is sound, the time is that of what is being heard. The sound must therefore be halted after this
// renderer, and be cued before this one runs.
class VideoRenderer : public Renderer {
public:
    VideoRenderer(std::unique_ptr<Decoder> decoder, EventQueue& events, CWnd& owner, const AudioRenderer* sound);

    void Cue(REFERENCE_TIME position) override;
    void SetRunning(bool running) override;
    void Halt() override;
    REFERENCE_TIME Position() const override { return m_clock.Now(); }

private:
    void Stream(REFERENCE_TIME from);
    REFERENCE_TIME TimeOf(const AVFrame& frame, REFERENCE_TIME previous) const;
    bool WaitUntil(REFERENCE_TIME time);
    void FollowSound();
    void Show(const AVFrame& frame);

    std::unique_ptr<Decoder> m_decoder;
    EventQueue& m_events;
    const AudioRenderer* m_sound;
    CWnd m_window;
    Scaler m_scaler;
    CRect m_place;
    StreamClock m_clock;
    std::atomic<std::optional<DWORD>> m_soundFollowed; // the tick count; none when it must follow at once
    CEvent m_runChanged;                               // waited on while paused
    CWinThread m_thread;
};

}
