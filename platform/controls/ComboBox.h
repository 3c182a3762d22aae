#pragma once

#include "platform/controls/Control.h"

// A drop-down list of a few choices. A tap or Enter opens it; Escape or a tap beside it keeps the old choice.
class CComboBox : public CControl {
public:
    static constexpr int kClosedHeight = 24;

    using CControl::CControl;

    void AddString(CStringView choice) { m_choices.emplace_back(choice); }
    void SetCurSel(int index);
    int GetCurSel() const { return m_nSelected; }

private:
    void Paint(CDC& dc, bool focused) const override;
    bool IsOperable() const override { return !m_choices.empty(); }
    bool HasPopup() const override { return m_marked.has_value(); }
    bool OnRelease(CPoint point) override;
    KeyResult OnKey(UINT key) override;

    void PaintPopup(CDC& dc) const;
    void Mark(std::optional<int> index) { Change(m_marked, index); }
    int Count() const { return static_cast<int>(m_choices.size()); }
    CRect ChoiceRect(int index) const;

    std::vector<CString> m_choices;
    int m_nSelected = 0;
    std::optional<int> m_marked; // while it is open
};
