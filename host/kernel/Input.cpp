#include "host/kernel/Input.h"

#include "protocol/Messages.h"
#include "protocol/Touch.h"

namespace host {

void Input::Press(Point point)
{
    if (!enabled)
        return;
    if (m_touching)
        return PostTouch(WM_MOUSEMOVE, point);
    m_calibration =
        wire::TouchOffset(m_registry.GetNumber(u"HKLM\\" + std::u16string(wire::kTouchKey), wire::kTouchOffsetValue));
    const Window* window = m_desktop.WindowAt(point + m_calibration);
    m_touching = window && window->TakesInput() ? window->id : 0;
    PostTouch(WM_LBUTTONDOWN, point);
    touched();
}

void Input::Release(Point point)
{
    PostTouch(WM_LBUTTONUP, point);
    m_touching.reset();
}

void Input::PostTouch(unsigned message, Point point)
{
    if (const Window* window = m_desktop.Find(m_touching.value_or(0))) {
        const Point inside = point + m_calibration - window->Origin();
        m_postOffice.Post({window->id, message, 0, (inside.x & 0xFFFF) | std::int64_t{inside.y & 0xFFFF} << 16});
    }
}

void Input::Key(unsigned key, bool down, std::int64_t lParam)
{
    if (const Window* window = m_desktop.Focused(); enabled && window && window->TakesInput())
        m_postOffice.Post({window->id, down ? WM_KEYDOWN : WM_KEYUP, key, lParam});
}

void Input::Slide(unsigned slider, int steps)
{
    if (const Window* window = m_desktop.Foreground(); enabled && window && steps != 0)
        m_postOffice.Post({window->id, steps > 0 ? UM_TOUCHSENSOR_UP : UM_TOUCHSENSOR_DOWN, slider, std::abs(steps)});
}

}
