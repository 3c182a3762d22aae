#include "platform/Thread.h"

#include "platform/internal/Link.h"

#include <thread>

namespace {

thread_local const std::atomic<bool>* t_stopRequested = nullptr;

const void* ThisThread()
{
    return &t_stopRequested;
}

void WaitWithoutStopping(const CHandle& object)
{
    hostlink::Await(wire::Wait{object.Get(), INFINITE, false});
}

}

bool Sleep(DWORD milliseconds)
{
    return hostlink::Await(wire::Sleep{milliseconds}).value;
}

struct CWinThread::State {
    CHandle handle;
    std::atomic<bool> stopRequested = false;
    std::atomic<bool> running = true;
    std::thread thread;
};

CWinThread::CWinThread() = default;

CWinThread::CWinThread(std::function<void()> body) : m_state(std::make_unique<State>())
{
    UniqueFd socket;
    m_state->handle = CHandle(hostlink::Call(wire::StartThread{}, &socket).value);
    m_state->thread = std::thread([&state = *m_state, socket = std::move(socket), body = std::move(body)]() mutable {
        const hostlink::ThreadScope scope(std::move(socket));
        t_stopRequested = &state.stopRequested;
        std::exchange(body, {})();
        state.running = false;
    });
}

CWinThread::CWinThread(CWinThread&&) noexcept = default;

CWinThread& CWinThread::operator=(CWinThread&& other) noexcept
{
    Stop();
    m_state = std::move(other.m_state);
    return *this;
}

CWinThread::~CWinThread()
{
    Stop();
}

bool CWinThread::StopRequested()
{
    return t_stopRequested && *t_stopRequested;
}

bool CWinThread::IsRunning() const
{
    return m_state && m_state->running;
}

void CWinThread::RequestStop() const
{
    if (m_state && !m_state->stopRequested.exchange(true))
        hostlink::Call(wire::StopThread{m_state->handle.Get()});
}

void CWinThread::Join()
{
    if (!m_state)
        return;
    WaitWithoutStopping(m_state->handle);
    m_state->thread.join();
    m_state.reset();
}

void CWinThread::Stop()
{
    RequestStop();
    Join();
}

void CCriticalSection::lock()
{
    if (m_owner != ThisThread()) {
        if (m_contenders++ > 0)
            WaitWithoutStopping(Handover());
        m_owner = ThisThread();
    }
    ++m_depth;
}

void CCriticalSection::unlock()
{
    if (--m_depth > 0)
        return;
    m_owner = nullptr;
    if (--m_contenders > 0)
        Handover().SetEvent();
}

const CEvent& CCriticalSection::Handover()
{
    std::call_once(m_contended, [this] { m_handover.emplace(); });
    return *m_handover;
}
