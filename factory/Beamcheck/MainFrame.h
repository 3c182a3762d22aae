#pragma once

#include "platform/WinApp.h"

namespace beamcheck {

// The test of the remote control: the key to be pressed next blinks, and a sound answers every key.
class CMainFrame : public CFrameWnd {
private:
    bool OnCreate() override;
    void OnPaint(CDC&) override { Draw(false); }
    void OnTimer(UINT) override { Draw(!m_bLit); }
    void OnKeyDown(UINT key, LPARAM) override;
    void OnLButtonDown(CPoint point) override;

    void OnBackKey();
    void Draw(bool lit);

    CBitmap m_normal = SHLoadDIBitmap(u"\\ResidentFlash\\System\\KEY1.bmp");
    CBitmap m_highlighted = SHLoadDIBitmap(u"\\ResidentFlash\\System\\KEY2.bmp");
    std::size_t m_nExpected = 0;
    bool m_bLit = false;
    std::optional<DWORD> m_lastBackKey;
};

}
