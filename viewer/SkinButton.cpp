#include "viewer/SkinButton.h"

#include "appkit/Text.h"
#include "viewer/Messages.h"
#include "viewer/Skin.h"

namespace viewer {

std::vector<CRect> BuildRegionFromBitmap(const CBitmap& image, const CRect& part)
{
    std::vector<CRect> runs;
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) {
            if (ToColour(image.Row(y)[x]) == kMagenta)
                continue;
            if (!runs.empty() && runs.back().top == y && runs.back().right == x)
                ++runs.back().right;
            else
                runs.push_back(Box(x, y, 1, 1));
        }
    }
    return runs;
}

bool CSkinButton::Create(CBitmap image, CStringView caption, const CRect& rect, CWnd& parent, UINT id)
{
    m_image = std::move(image);
    if (!m_image || !CWnd::Create(caption, WS_CHILD | WS_VISIBLE, rect, &parent, id))
        return false;
    SetWindowRgn(BuildRegionFromBitmap(m_image, Box({}, CellSize())));
    OnMessage(WM_KEYUP, [this](WPARAM key, LPARAM) { OnKeyUp(static_cast<UINT>(key)); });
    return true;
}

void CSkinButton::OnPaint(CDC& dc)
{
    const int cell = m_bTouched || m_bEnterDown ? 2 : m_bFocused ? 1 : 0;
    dc.BitBlt(Box({}, CellSize()), m_image, {cell * CellSize().cx, 0});
    dc.DrawText(GetWindowText(), GetClientRect(), DT_CENTRED, kFont, kWhite);
}

void CSkinButton::OnKillFocus()
{
    Change(m_bFocused, false);
    Change(m_bEnterDown, false);
}

void CSkinButton::OnKeyDown(UINT key, LPARAM flags)
{
    if (key != VK_RETURN) {
        Change(m_bEnterDown, false);
        GetParent()->PostMessage(WM_KEYDOWN, key, flags);
    } else if (flags == kPlainKey || !m_bPlainEnterOnly) {
        Change(m_bEnterDown, true);
    }
}

void CSkinButton::OnKeyUp(UINT key)
{
    if (key != VK_RETURN || !m_bEnterDown)
        return;
    Change(m_bEnterDown, false);
    PostCommand();
}

void CSkinButton::OnLButtonDown(CPoint)
{
    GetParent()->PostMessage(UM_VIEWER_BUTTON_DOWN, GetDlgCtrlID());
    Change(m_bTouched, true);
}

void CSkinButton::OnLButtonUp(CPoint point)
{
    GetParent()->PostMessage(UM_VIEWER_BUTTON_UP, GetDlgCtrlID());
    Change(m_bTouched, false);
    if (GetClientRect().PtInRect(point))
        PostCommand();
}

void CSkinButton::Change(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        Invalidate();
}

}
