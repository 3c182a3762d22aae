#pragma once

#include "host/kernel/PostOffice.h"
#include "host/kernel/Registry.h"

namespace host {

// Turns touches, keys and slider steps into messages for the right window.
class Input {
public:
    Input(Desktop& desktop, PostOffice& postOffice, Registry& registry)
        : m_desktop(desktop), m_postOffice(postOffice), m_registry(registry)
    {
    }

    // A press while the finger is already down moves it.
    void Press(Point point);
    void Release(Point point);
    void Key(unsigned key, bool down, std::int64_t lParam = 1);
    void Slide(unsigned slider, int steps);

    bool enabled = true;
    Signal<> touched;

private:
    void PostTouch(unsigned message, Point point);

    Desktop& m_desktop;
    PostOffice& m_postOffice;
    Registry& m_registry;
    Point m_calibration; // read anew for each touch
    std::optional<wire::WindowId> m_touching;
};

}
