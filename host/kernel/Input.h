#pragma once

#include "host/kernel/PostOffice.h"

namespace host {

// Turns touches, keys and slider steps into messages for the right window.
class Input {
public:
    Input(Desktop& desktop, PostOffice& postOffice) : m_desktop(desktop), m_postOffice(postOffice) {}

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
    std::optional<wire::WindowId> m_touching;
};

}
