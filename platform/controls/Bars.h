#pragma once

#include "platform/controls/Control.h"

// A position within a range, which is 0 to 100 at first.
class CRangeControl : public CControl {
public:
    using CControl::CControl;

    void SetRange(int least, int most);
    void SetPos(int position) { Change(m_nPos, std::clamp(position, m_nLeast, m_nMost)); }
    int GetPos() const { return m_nPos; }

protected:
    // Between a position and a place on a scale of that length.
    int Offset(int length) const;
    int PosAt(int offset, int length) const;

private:
    int m_nLeast = 0;
    int m_nMost = 100;
    int m_nPos = 0;
};

class CProgressCtrl : public CRangeControl {
public:
    using CRangeControl::CRangeControl;

private:
    void Paint(CDC& dc, bool) const override;
};

// A track bar. Its thumb follows the finger, and the left and right keys.
class CSliderCtrl : public CRangeControl {
public:
    using CRangeControl::CRangeControl;

private:
    void Paint(CDC& dc, bool focused) const override;
    bool IsOperable() const override { return true; }
    void OnPress(CPoint point) override { OnDrag(point); }
    void OnDrag(CPoint point) override { SetPos(PosAt(point.x - Track().left, Track().Width())); }
    bool OnRelease(CPoint point) override;
    KeyResult OnKey(UINT key) override;

    CRect Track() const;
};
