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

    // A program on a card or a stick comes from outside, and runs only when the person running the device
    // allows it.
    bool trustsCards = false;
    // Whether programs find KORVEL_API in \Windows before the build's own copy.
    bool takesWindowsLibraries = false;

private:
    void ServeRequests();
    void BuryTheDead(bool wait = false);
    bool MayRun(std::u16string_view path);

    Scheduler& m_scheduler;
    Storage& m_storage;
    Log& m_log;
    std::vector<std::shared_ptr<Process>> m_running;
    Action m_whenAllHaveGone;
    bool m_toldOfCards = false;
    EventLoop::Subscription m_childEnded;
};

}
