#pragma once

#include "appkit/BrowserWnd.h"
#include "mp3/Messages.h"

namespace mp3 {

// What Browse and Now Playing have in common: the title, the battery, the clock, and the list with its scroll bar.
class CPlayerScreen : public CBrowserWnd {
public:
    static constexpr int kTitleLabel = 2;

    explicit CPlayerScreen(CBrowserPainter& painter) : m_painter(painter) {}

    void ShowBattery(int frame) { SetIconState(kBatteryIcon, frame); }
    void ShowClock(CStringView text) { SetText(kClockLabelIndex, text); }

    // The list's picture covers the bar, so this follows each drawing of the list.
    void DrawScrollBar();

    // A touch beside the list turns a page, towards the side of the thumb on which it falls.
    void PageList(CPoint touch);

protected:
    // Adds the common parts to a screen's own layout, and creates it.
    bool Create(CWnd& frame, UINT id, BrowserLayout layout, int listBackground, int listFocusKey);

    // The two corners of the bottom bar: the exit, and the way to the other screen.
    static BrowserButton ExitButton(int focusKey);
    static BrowserButton SwitchButton(CStringView caption, int focusKey);
    void Exit() const { GetParent()->PostMessage(WM_CLOSE); }
    void SwitchTo(ScreenId screen) const { GetParent()->PostMessage(UM_SHOW_SCREEN, screen); }

    void DrawKeyed(int image, const CRect& to);

private:
    static constexpr int kBatteryIcon = 0;
    static constexpr int kClockLabelIndex = 6;

    CBrowserPainter& m_painter;
};

}
