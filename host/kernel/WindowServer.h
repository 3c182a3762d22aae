#pragma once

#include "host/kernel/PostOffice.h"

namespace host {

// Checks the programs' window requests before the desktop hears of them.
class WindowServer {
public:
    WindowServer(Scheduler& scheduler, Desktop& desktop, PostOffice& postOffice);

    // Null when the window has gone, which a program may not know yet. Another program's window is refused.
    Window* OwnWindow(const Thread& thread, wire::WindowId id) const;

private:
    template <class Request>
    void ServeChange(auto change);
    void ServeChanges();
    void ServeQuestions();
    wire::WindowId Create(Thread& thread, const wire::CreateWindow& request);

    Scheduler& m_scheduler;
    Desktop& m_desktop;
    PostOffice& m_postOffice;
};

}
