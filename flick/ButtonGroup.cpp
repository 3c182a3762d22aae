#include "flick/ButtonGroup.h"

namespace flick {

ButtonItem CButtonGroup::operator[](int id) const
{
    ButtonItem button = *std::ranges::find(m_buttons, id, &ButtonItem::type);
    button.state = id == m_pressed ? ButtonState::Pressed : id == focus ? ButtonState::Focused : ButtonState::Normal;
    return button;
}

std::optional<int> CButtonGroup::Press(CPoint point)
{
    const ButtonItem* hit = HitButton(m_buttons, point);
    return m_pressed = hit ? std::optional(hit->type) : std::nullopt;
}

std::optional<int> CButtonGroup::Release(CPoint point)
{
    const auto pressed = std::exchange(m_pressed, std::nullopt);
    return pressed && (*this)[*pressed].rect.PtInRectOrOnEdge(point) ? pressed : std::nullopt;
}

}
