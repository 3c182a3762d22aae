#pragma once

#include "host/kernel/Desktop.h"
#include "host/kernel/Scheduler.h"

namespace host {

// Composes the screen from the windows' pixels, only where and when something changed.
class Compositor {
public:
    using Frame = std::vector<std::uint32_t>; // RGB, row by row

    Compositor(EventLoop& loop, Scheduler& scheduler, Desktop& desktop);

    // Brings the frame up to date first.
    const Frame& Screen();
    std::uint64_t FramesComposed() const { return m_composed; }

    Signal<const Frame&> composed;

private:
    void AfterEvent();
    void Compose();
    void Paint(pixman_image_t* screen, const Window& window) const;
    void PaintWaitCursor();

    EventLoop& m_loop;
    Scheduler& m_scheduler;
    Desktop& m_desktop;
    Frame m_frame = Frame(std::size_t{kScreenWidth} * kScreenHeight);
    Region m_damage;
    bool m_waitCursor = false;
    std::uint64_t m_composed = 0;
    EventLoop::Subscription m_deadline;
};

}
