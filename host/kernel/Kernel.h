#pragma once

#include "host/kernel/Compositor.h"
#include "host/kernel/Events.h"
#include "host/kernel/Input.h"
#include "host/kernel/Processes.h"
#include "host/kernel/WallClock.h"
#include "host/kernel/WindowServer.h"

namespace host {

// The operating system under the programs.
class Kernel {
public:
    Kernel(EventLoop& loop, const StateFolder& state, Clock::Kind clockKind, int memoryMegabytes);

    // Starts the program that the registry names under HKLM\Init.
    void Boot();
    void Reboot();
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return m_suspended; }

    // From each boot until its first program ends the start-up lock, a USB host reaches no storage of the
    // device, and programs take KORVEL_API from the build alone.
    bool IsLocked() const { return m_locked; }

    EventLoop& loop;
    const StateFolder& state;
    Log log;
    Clock clock;
    Registry registry;
    Scheduler scheduler{loop, clock, log};
    Storage storage{scheduler, state};
    Events events{scheduler};
    Desktop desktop;
    PostOffice postOffice{scheduler, clock, desktop};
    WindowServer windowServer{scheduler, desktop, postOffice};
    Compositor compositor{loop, scheduler, desktop};
    Input input{desktop, postOffice, registry};
    WallClock wallClock{scheduler, clock, registry, storage};
    Processes processes{loop, scheduler, storage, log};

    // For the board: the hardware is reset before every boot, and sleeps while the device is suspended.
    Signal<> reset;
    Signal<bool> suspended;

private:
    void ServeRegistry();
    void Lock();

    bool m_suspended = false;
    bool m_locked = true;
    std::weak_ptr<Process> m_firstProgram;
};

}
