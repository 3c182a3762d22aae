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
    struct Layer {
        const Window* window;
        Region clip; // what of the screen it paints
    };

    void AfterEvent();
    void Compose();
    std::vector<Layer> LayersToPaint() const;
    static void CollectLayers(const Window& window, std::vector<Layer>& layers);
    static void Paint(pixman_image_t* screen, const Layer& layer);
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
