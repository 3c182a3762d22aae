#include "viewer/BrowseWnd.h"

#include "appkit/Text.h"
#include "base/places/Viewer.h"
#include "viewer/ListPlace.h"
#include "viewer/Messages.h"

namespace viewer {
namespace {

constexpr CRect kListRect = places::viewer::kList;
constexpr int kRowHeight = 37;
constexpr int kRightMargin = 7;

}

CBrowseWnd::CBrowseWnd(const CImageStore& skin, int textLeft, UINT notifyMessage)
    : m_skin(skin), m_textLeft(textLeft), m_notifyMessage(notifyMessage)
{
}

bool CBrowseWnd::Create(CWnd& parent)
{
    return CWnd::Create(u"BrowseWnd", WS_CHILD | WS_VISIBLE, kListRect, &parent, kListId);
}

void CBrowseWnd::SetRows(std::vector<CString> texts, int icon)
{
    m_texts = std::move(texts);
    m_icon = icon;
    Invalidate();
}

void CBrowseWnd::Highlight(int row)
{
    m_highlightedRow = row;
    Invalidate();
}

CRect CBrowseWnd::RowBox(int row) const
{
    return Box({0, row * kRowHeight}, m_skin.FindImage(kRow).Size());
}

void CBrowseWnd::Draw(CDC& dc) const
{
    m_skin.DrawAt(dc, kListBackground, {});
    for (int row = 0; row < std::ssize(m_texts); ++row) {
        const CRect box = RowBox(row);
        if (row == m_highlightedRow)
            m_skin.DrawPart(dc, kHighlightedRow, box + CPoint{0, 1}, {});
        m_skin.DrawAt(dc, m_icon, {11, box.top + 10});
        DrawShortened(dc, m_texts[row], {m_textLeft, box.top, box.right - kRightMargin, box.bottom}, DT_VCENTER, kFont,
                      kWhite);
    }
}

void CBrowseWnd::OnPaint(CDC& dc)
{
    CMemoryCanvas buffer(kListRect.Size());
    Draw(buffer);
    dc.BitBlt(CPoint(), buffer.Bitmap());
}

void CBrowseWnd::OnLButtonDown(CPoint point)
{
    for (int row = 0; row < ListPlace::kRows; ++row) {
        if (RowBox(row).PtInRect(point)) {
            m_pressedRow = row < std::ssize(m_texts) ? row : kNoRow;
            return Highlight(m_pressedRow);
        }
    }
}

void CBrowseWnd::OnLButtonUp(CPoint)
{
    if (m_pressedRow != kNoRow)
        GetParent()->PostMessage(m_notifyMessage, std::exchange(m_pressedRow, kNoRow));
}

}
