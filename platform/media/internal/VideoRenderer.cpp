#include "platform/media/internal/VideoRenderer.h"

namespace media {
namespace {

using namespace std::chrono_literals;

// For the last picture, and for one that comes without a time.
constexpr REFERENCE_TIME kUsualPeriod = 40ms;

// Pictures later than this are passed over to catch up, but the screen never stands still for long.
constexpr REFERENCE_TIME kTooLate = 50ms;
constexpr REFERENCE_TIME kLongestStill = 500ms;

constexpr REFERENCE_TIME kLongestWait = 1s;

// Asking where the sound is costs a call, and it moves with the clock unless the sound falters, so the picture
// follows it only this often.
constexpr DWORD kFollowSoundEvery = 200; // milliseconds

}

VideoRenderer::VideoRenderer(std::unique_ptr<Decoder> decoder, EventQueue& events, CWnd& owner,
                             const AudioRenderer* sound)
    : m_decoder(std::move(decoder)), m_events(events), m_sound(sound), m_scaler(owner.GetClientRect().Size())
{
    m_window.Create(u"Video", WS_CHILD | WS_VISIBLE | WS_EX_OVERLAY, owner.GetClientRect(), &owner);
}

void VideoRenderer::Cue(REFERENCE_TIME position)
{
    m_clock.Set(position);
    m_soundFollowed = std::nullopt;
    m_thread = CWinThread([this, position] { Stream(position); });
}

void VideoRenderer::SetRunning(bool running)
{
    m_clock.SetRunning(running);
    m_soundFollowed = std::nullopt;
    m_runChanged.SetEvent();
}

void VideoRenderer::Halt()
{
    m_clock.SetRunning(false);
    m_thread.Stop();
}

void VideoRenderer::Stream(REFERENCE_TIME from)
{
    m_decoder->Seek(from);
    REFERENCE_TIME time = from;
    std::optional<REFERENCE_TIME> shown;
    while (const AVFrame* frame = m_decoder->NextFrame()) {
        time = TimeOf(*frame, time);
        const bool beforeCue = time + kUsualPeriod <= from;
        const bool late = shown && time + kTooLate < m_clock.Now() && time < *shown + kLongestStill;
        if (beforeCue || late)
            continue;
        // The first one does not wait, so that a seek shows while paused too.
        if (shown && !WaitUntil(time))
            return;
        Show(*frame);
        shown = time;
    }
    if (WaitUntil(time + kUsualPeriod))
        m_events.EndOfStream(m_decoder->HasFailed());
}

// A damaged time must not hold the video up beyond its end.
REFERENCE_TIME VideoRenderer::TimeOf(const AVFrame& frame, REFERENCE_TIME previous) const
{
    const auto time = m_decoder->TimeOf(frame);
    const REFERENCE_TIME duration = m_decoder->Duration();
    const bool plausible = time && (duration == 0s || *time <= duration + kLongestWait);
    return plausible ? *time : previous + kUsualPeriod;
}

// False when the thread is asked to stop. Until a picture's time it sleeps, which on the real clock costs the host
// nothing: a pause is seen when the time comes, and the picture then waits for play; a seek stops the thread, which
// ends the sleep at once.
bool VideoRenderer::WaitUntil(REFERENCE_TIME time)
{
    while (!CWinThread::StopRequested()) {
        if (!m_clock.IsRunning()) {
            WaitForSingleObject(m_runChanged);
            continue;
        }
        FollowSound();
        const REFERENCE_TIME left = time - m_clock.Now();
        if (left <= 0s)
            return true;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min(left, kLongestWait));
        if (!Sleep(static_cast<DWORD>(wait.count())) || (wait >= left && m_clock.IsRunning()))
            break;
    }
    return !CWinThread::StopRequested();
}

void VideoRenderer::FollowSound()
{
    const DWORD now = GetTickCount();
    const auto followed = m_soundFollowed.load();
    if (!m_sound || m_sound->HasEnded() || (followed && now - *followed < kFollowSoundEvery))
        return;
    m_clock.Set(m_sound->Position());
    m_soundFollowed = now;
}

// The picture is converted only now, as it goes straight into the window. The host hears of it as the thread next
// waits, just before the wait, and takes both at once.
void VideoRenderer::Show(const AVFrame& frame)
{
    const CRect place = m_scaler.Prepare(frame, m_decoder->PixelShape());
    CClientDC dc(m_window);
    if (std::exchange(m_place, place) != place)
        dc.FillSolidRect(m_window.GetClientRect(), RGB(0, 0, 0));
    if (!m_scaler.Draw(frame, dc) && std::exchange(m_place, {}) != CRect())
        dc.FillSolidRect(m_window.GetClientRect(), RGB(0, 0, 0));
}

}
