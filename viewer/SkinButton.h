#pragma once

#include "platform/Wnd.h"

namespace viewer {

// The runs of pixels in that part of the image that are not magenta.
std::vector<CRect> BuildRegionFromBitmap(const CBitmap& image, const CRect& part);

// A push button cut to the shape of its image, which is a strip of three cells: normal, focused, pressed.
// It posts its command to its parent, and so it does with every key but Enter.
class CSkinButton : public CWnd {
public:
    // False without an image.
    bool Create(CBitmap image, CStringView caption, const CRect& rect, CWnd& parent, UINT id);

    // Whether an Enter counts only when it is a plain key.
    void RequirePlainEnter(bool required) { m_bPlainEnterOnly = required; }

private:
    void OnPaint(CDC& dc) override;
    void OnSetFocus() override { Change(m_bFocused, true); }
    void OnKillFocus() override;
    void OnKeyDown(UINT key, LPARAM flags) override;
    void OnKeyUp(UINT key);
    void OnLButtonDown(CPoint point) override;
    void OnMouseMove(CPoint point) override { Change(m_bTouched, GetClientRect().PtInRect(point)); }
    void OnLButtonUp(CPoint point) override;

    CSize CellSize() const { return {m_image.Width() / 3, m_image.Height()}; }
    void Change(bool& flag, bool value);
    void PostCommand() const { GetParent()->PostMessage(WM_COMMAND, GetDlgCtrlID(), GetSafeHwnd()); }

    CBitmap m_image;
    bool m_bFocused = false;
    bool m_bTouched = false;
    bool m_bEnterDown = false;
    bool m_bPlainEnterOnly = false;
};

}
