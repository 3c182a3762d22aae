#pragma once

#include "appkit/BitmapPainter.h"

// The image buttons of a test tool. A button acts when the finger leaves the screen where it came down.
class CButtonTable {
public:
    explicit CButtonTable(std::span<const ButtonItem> buttons) : m_buttons(buttons.begin(), buttons.end()) {}

    std::span<const ButtonItem> Items() const { return m_buttons; }

    void Press(CPoint point)
    {
        const ButtonItem* hit = HitButton(m_buttons, point);
        for (ButtonItem& button : m_buttons)
            button.state = &button == hit ? ButtonState::Pressed : ButtonState::Normal;
    }

    // The type of the button that acts.
    std::optional<int> Release(CPoint point)
    {
        const auto pressed = std::ranges::find(m_buttons, ButtonState::Pressed, &ButtonItem::state);
        if (pressed == m_buttons.end())
            return std::nullopt;
        pressed->state = ButtonState::Normal;
        return pressed->rect.PtInRectOrOnEdge(point) ? std::optional(pressed->type) : std::nullopt;
    }

private:
    std::vector<ButtonItem> m_buttons;
};
