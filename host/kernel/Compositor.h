#pragma once

#include "host/kernel/Desktop.h"
#include "host/kernel/Scheduler.h"

namespace host {

// Composes the screen from the windows' pixels, only where and when something changed. While nothing shows the
// screen as it changes, a change is only counted, and its pixels are composed when the screen is looked at.
class Compositor {
public:
    using Frame = std::vector<std::uint32_t>; // RGB, row by row

    Compositor(EventLoop& loop, Scheduler& scheduler, Desktop& desktop);

    // Brings the frame up to date first.
    const Frame& Screen();
    std::uint64_t FramesComposed() const { return m_composed; } // the changes of the screen

    // The frame, and what of it changed.
    Signal<const Frame&, const Region&> composed;

private:
    struct Layer {
        const Window* window;
        Region clip; // what of the screen it paints
    };

    void AfterEvent();
    void Compose(bool looked = false);
    void Paint();
    std::vector<Layer> LayersToPaint() const;
    static void CollectLayers(const Window& window, std::vector<Layer>& layers);
    static void Paint(pixman_image_t* screen, const Layer& layer);
    void PaintWaitCursor();

    EventLoop& m_loop;
    Scheduler& m_scheduler;
    Desktop& m_desktop;
    Frame m_frame = Frame(std::size_t{kScreenWidth} * kScreenHeight);
    Region m_damage;    // since the last change
    Region m_unpainted; // of the changes so far
    bool m_waitCursor = false;
    std::uint64_t m_composed = 0;
    EventLoop::Subscription m_deadline;
};

}
