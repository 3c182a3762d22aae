#pragma once

#include "platform/Event.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// False when the calling thread has been asked to stop, so that a polling thread reads: while (Sleep(100)) ...
bool Sleep(DWORD milliseconds);

// A thread that is stopped and joined when this goes away; declare it after whatever it uses.
//
// Once it is asked to stop, each of its waits ends at once as if its time were up: sleeps, events, ports,
// queues, sound, SendMessage and GetMessage. Only entering a critical section and joining still wait.
class CWinThread {
public:
    CWinThread();
    explicit CWinThread(std::function<void()> body);
    CWinThread(CWinThread&&) noexcept;
    CWinThread& operator=(CWinThread&&) noexcept;
    ~CWinThread();

    // Whether the calling thread has been asked to stop.
    static bool StopRequested();

    bool IsRunning() const;
    void RequestStop() const;
    void Join();

    // Asks it to stop, and joins it.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A recursive lock for std::lock_guard. The host knows who waits for it, so unlike a std::mutex it may be held
// while sleeping or waiting.
class CCriticalSection {
public:
    void lock();
    void unlock();

private:
    const CEvent& Handover();

    std::atomic<int> m_contenders = 0;
    std::atomic<const void*> m_owner = nullptr;
    int m_depth = 0;
    std::once_flag m_contended;
    std::optional<CEvent> m_handover;
};
