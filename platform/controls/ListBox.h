#pragma once

#include "platform/controls/Control.h"

#include <deque>

// Lines of text, one of which may be selected. A tap selects, a drag scrolls, and so do the up and down keys.
class CListBox : public CControl {
public:
    static constexpr int kNone = -1;

    using CControl::CControl;

    void SetSorted(bool sorted) { m_bSorted = sorted; }

    void AddString(CStringView line);
    void DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_lines.size()); }
    int LinesPerPage() const { return std::max(1, Inside().Height() / LineHeight()); }

    // Takes the nearest line that there is, and scrolls it into view.
    void SetCurSel(int index);
    int GetCurSel() const { return m_nSelected; }

private:
    void Paint(CDC& dc, bool focused) const override;
    bool IsOperable() const override { return true; }
    void OnPress(CPoint point) override;
    void OnDrag(CPoint point) override;
    bool OnRelease(CPoint point) override;
    KeyResult OnKey(UINT key) override;

    void PaintScrollBar(CDC& dc) const;
    void ScrollTo(int top) { Change(m_nTop, std::clamp(top, 0, std::max(0, GetCount() - LinesPerPage()))); }
    bool Scrolls() const { return GetCount() > LinesPerPage(); }
    int LineHeight() const { return m_font.height * 5 / 4; }
    CRect Inside() const { return Bounds().Deflated(3, 3); }
    CRect ScrollBar() const;

    std::deque<CString> m_lines;
    bool m_bSorted = false;
    int m_nSelected = kNone;
    int m_nTop = 0;
    CPoint m_pressedAt;
    int m_nTopAtPress = 0;
};
