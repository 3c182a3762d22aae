#include "platform/media/FilterGraph.h"

#include "platform/media/internal/AudioRenderer.h"
#include "platform/media/internal/EventQueue.h"
#include "platform/media/internal/VideoRenderer.h"

#include <algorithm>

namespace media {
namespace {

class FilterGraph : public IGraphBuilder {
public:
    ~FilterGraph() override { Halt(); }

    bool RenderFile(CStringView path) override
    {
        const std::lock_guard guard(m_lock);
        if (!m_renderers.empty())
            return false;
        if (auto decoder = Decoder::Open(path, AVMEDIA_TYPE_AUDIO)) {
            m_duration = decoder->Duration();
            m_renderers.push_back(&m_audio.emplace(std::move(decoder), m_events, m_owner != nullptr));
            m_audio->SetVolume(m_volume);
        }
        if (auto decoder = m_owner ? Decoder::Open(path, AVMEDIA_TYPE_VIDEO) : nullptr) {
            m_duration = decoder->Duration();
            m_video.emplace(std::move(decoder), m_events, *m_owner, m_audio ? &*m_audio : nullptr);
            m_renderers.insert(m_renderers.begin(), &*m_video);
        }
        return !m_renderers.empty();
    }

    void Run() override { Enter(State_Running); }
    void Pause() override { Enter(State_Paused); }
    void Stop() override { Enter(State_Stopped); }
    FILTER_STATE GetState() override { return m_state; }

    REFERENCE_TIME GetDuration() override
    {
        const std::lock_guard guard(m_lock);
        return m_duration;
    }

    REFERENCE_TIME GetCurrentPosition() override
    {
        const std::lock_guard guard(m_lock);
        return m_state == State_Stopped ? m_stoppedAt : m_renderers.front()->Position();
    }

    void SetPositions(REFERENCE_TIME current) override
    {
        const std::lock_guard guard(m_lock);
        m_stoppedAt = std::max(current, REFERENCE_TIME::zero());
        if (m_state == State_Stopped)
            return;
        Halt();
        Cue();
        SetRunning(m_state == State_Running);
    }

    void put_Volume(int volume) override
    {
        const std::lock_guard guard(m_lock);
        m_volume = volume;
        if (m_audio)
            m_audio->SetVolume(volume);
    }

    void put_Owner(CWnd& owner) override
    {
        const std::lock_guard guard(m_lock);
        m_owner = &owner;
    }

    void SetNotifyWindow(HWND window, UINT message) override { m_events.SetNotifyWindow(window, message); }

    std::optional<MediaEvent> GetEvent() override { return m_events.Take(); }

private:
    void Enter(FILTER_STATE state)
    {
        const std::lock_guard guard(m_lock);
        if (state == m_state || m_renderers.empty())
            return;
        if (m_state == State_Stopped)
            Cue();
        SetRunning(state == State_Running);
        if (state == State_Stopped) {
            m_stoppedAt = GetCurrentPosition();
            Halt();
        }
        m_state = state;
        if (state == State_Paused)
            m_events.Post(EC_PAUSED);
        else if (state == State_Running && m_owner)
            m_events.Post(EC_VIDEO_RUNNING);
    }

    void Cue()
    {
        m_events.ExpectStreams(m_renderers.size());
        for (Renderer* renderer : m_renderers)
            renderer->Cue(m_stoppedAt);
    }

    void SetRunning(bool running)
    {
        for (Renderer* renderer : m_renderers)
            renderer->SetRunning(running);
    }

    void Halt()
    {
        for (Renderer* renderer : m_renderers)
            renderer->Halt();
        m_events.ForgetCompletion();
    }

    CCriticalSection m_lock; // never taken by a renderer's thread, which is joined under it
    std::atomic<FILTER_STATE> m_state = State_Stopped;
    REFERENCE_TIME m_duration{};
    REFERENCE_TIME m_stoppedAt{};
    int m_volume = 0;
    CWnd* m_owner = nullptr;
    EventQueue m_events;
    std::optional<AudioRenderer> m_audio;
    std::optional<VideoRenderer> m_video;
    std::vector<Renderer*> m_renderers; // the first one tells the graph's position
};

}
}

std::unique_ptr<IGraphBuilder> CreateFilterGraph()
{
    return std::make_unique<media::FilterGraph>();
}
