#include "platform/Thread.h"

#include "base/SharedMemory.h"
#include "platform/internal/Link.h"
#include "platform/internal/SinceBoot.h"
#include "protocol/Memory.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono;

// Not 0 once the thread has been asked to stop; a word, so that a sleep can wait on it.
using StopWord = std::atomic<std::uint32_t>;

const StopWord kNeverStopped = 0; // the first thread's
thread_local const StopWord* t_stopRequested = &kNeverStopped;

const void* ThisThread()
{
    return &t_stopRequested;
}

void WaitWithoutStopping(const CHandle& object)
{
    hostlink::Await(wire::Wait{object.Get(), INFINITE, false});
}

// Until the word is no longer 0, or the machine's time is `until`.
void AwaitChange(const StopWord& word, steady_clock::time_point until)
{
    const auto sinceEpoch = duration_cast<nanoseconds>(until.time_since_epoch());
    const timespec deadline{static_cast<time_t>(sinceEpoch.count() / 1'000'000'000),
                            static_cast<long>(sinceEpoch.count() % 1'000'000'000)};
    syscall(SYS_futex, &word, FUTEX_WAIT_BITSET_PRIVATE, 0, &deadline, nullptr, FUTEX_BITSET_MATCH_ANY);
}

void WakeWaiters(const StopWord& word)
{
    syscall(SYS_futex, &word, FUTEX_WAKE_PRIVATE, INT32_MAX, nullptr, nullptr, 0);
}

// This thread's slot of its process's sleep page.
std::atomic<std::uint32_t>& AsleepSlot()
{
    thread_local std::atomic<std::uint32_t>* slot = nullptr;
    if (!slot) {
        UniqueFd memory;
        const std::uint32_t index = hostlink::Call(wire::OpenSleepPage{}, &memory).value;
        // Never unmapped: threads still sleep while the program's global objects are destroyed.
        static const SharedMemory* const page = new SharedMemory(memory, sizeof(wire::SleepPage));
        slot = &page->As<wire::SleepPage>()->asleep.at(index);
    }
    return *slot;
}

// The host counts the time whenever the clock does not keep the machine's pace, from then on.
bool SleepUntil(microseconds until)
{
    for (;;) {
        if (*t_stopRequested != 0)
            return false;
        const auto due = MachineTimeAt(until);
        if (!due) {
            const auto left = std::max(ceil<milliseconds>(until - SinceBoot()), milliseconds::zero());
            return hostlink::Await(wire::Sleep{static_cast<std::uint32_t>(left.count())}).value;
        }
        if (steady_clock::now() >= *due)
            return true;
        // As a call to the host would, it tells what it drew, so that this shows while it sleeps; once it says that
        // it sleeps, so that the host composes at once.
        std::atomic<std::uint32_t>& asleep = AsleepSlot();
        asleep = 1;
        hostlink::FlushDrawing();
        AwaitChange(*t_stopRequested, *due);
        asleep = 0;
    }
}

}

// On its own while the clock keeps the machine's pace, for the host would only set an alarm and answer when it
// rang; through the host otherwise, since only the host knows when a clock that moves by steps reaches a time.
bool Sleep(DWORD milliseconds)
{
    const microseconds until = SinceBoot() + std::chrono::milliseconds(milliseconds);
    if (!MachineTimeAt(until))
        return hostlink::Await(wire::Sleep{milliseconds}).value;
    return SleepUntil(until);
}

struct CWinThread::State {
    CHandle handle;
    StopWord stopRequested = 0;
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
    return *t_stopRequested != 0;
}

bool CWinThread::IsRunning() const
{
    return m_state && m_state->running;
}

void CWinThread::RequestStop() const
{
    if (m_state && m_state->stopRequested.exchange(1) == 0) {
        WakeWaiters(m_state->stopRequested);
        hostlink::Call(wire::StopThread{m_state->handle.Get()});
    }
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
