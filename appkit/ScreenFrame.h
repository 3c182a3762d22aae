#pragma once

#include "platform/WinApp.h"

// The frame of a program whose screens are CBrowserWnd children. The keyboard focus rests on an empty view
// beneath them, which passes every key to the frame, and the frame gives it to the screen in front.
class CScreenFrame : public CFrameWnd {
protected:
    bool OnCreate() override { return m_view.Create(u"MainView", WS_CHILD | WS_VISIBLE, kScreen, this, 0xE900); }
    void OnSetFocus() override { m_view.SetFocus(); }

private:
    class CChildView : public CWnd {
        void OnKeyDown(UINT key, LPARAM flags) override { GetParent()->PostMessage(WM_KEYDOWN, key, flags); }
    };

    CChildView m_view;
};
