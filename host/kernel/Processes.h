#pragma once

#include "host/kernel/Scheduler.h"
#include "host/kernel/Storage.h"

namespace host {

// Starts the device's programs as real processes, and clears up after them.
class Processes {
public:
    Processes(EventLoop& loop, Scheduler& scheduler, Storage& storage, Log& log);

    // Null when the path names no executable.
    std::shared_ptr<Process> Start(std::u16string_view path, std::u16string_view commandLine);
    void TerminateAll(Action whenAllHaveGone);

    // At once, for when the device goes off.
    void KillAll();

    const std::vector<std::shared_ptr<Process>>& Running() const { return m_running; }

private:
    void ServeRequests();
    void BuryTheDead(bool wait = false);

    Scheduler& m_scheduler;
    Storage& m_storage;
    Log& m_log;
    std::vector<std::shared_ptr<Process>> m_running;
    Action m_whenAllHaveGone;
    EventLoop::Subscription m_childEnded;
};

}
