#pragma once

#include "appkit/BitmapPainter.h"

namespace flick {

// The bar at the bottom of all three screens, and what lies above it.
inline constexpr CRect kBarArea = Box(0, 231, 480, 41);
inline constexpr CRect kPictureArea = Box(0, 0, 480, 231);
inline constexpr CRect kLeftButtonArea = Box(0, 232, 83, 40);
inline constexpr CRect kRightButtonArea = Box(397, 232, 82, 40);

// Over a picture, the bar hides itself after this many milliseconds.
inline constexpr UINT kBarTime = 5000;

// A screen's buttons: which has the key focus, and which is under the finger.
class CButtonGroup {
public:
    explicit CButtonGroup(std::vector<ButtonItem> buttons) : m_buttons(std::move(buttons)) {}

    // In the state in which it is to be drawn.
    ButtonItem operator[](int id) const;

    // Both return the button's id: the one that was hit, and the one that was pressed if it is still hit.
    std::optional<int> Press(CPoint point);
    std::optional<int> Release(CPoint point);
    void CancelPress() { m_pressed.reset(); }

    std::optional<int> focus;

private:
    std::vector<ButtonItem> m_buttons;
    std::optional<int> m_pressed;
};

}
