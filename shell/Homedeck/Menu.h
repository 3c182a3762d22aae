#pragma once

#include "appkit/BitmapPainter.h"

#include <array>
#include <utility>

namespace homedeck {

enum ItemType { kNavigation = 0, kMultimedia = 4, kSettings = 5 };

// The three round buttons: how they look, and which of them is pressed or has the focus.
class CMenu {
public:
    explicit CMenu(const CWnd& window);

    void Paint() const;
    void ShowSdCardMissing() const;

    void Press(CPoint point);

    // The item that the touch chose, which now has the focus.
    std::optional<ItemType> Release(CPoint point);

    ItemType Focused() const { return static_cast<ItemType>(m_focused->type); }
    void MoveFocus(int direction);

private:
    void Focus(ButtonItem& button);
    void SetState(ButtonItem& button, ButtonState state);

    CBitmapPainter m_painter;
    std::array<ButtonItem, 3> m_buttons;
    std::array<CString, 3> m_labels;
    ButtonItem* m_focused = m_buttons.data();
    ButtonItem* m_pressed = nullptr;
};

}
