#include "platform/controls/MessageBox.h"

#include "platform/controls/Button.h"
#include "platform/controls/Labels.h"

namespace {

constexpr int kMargin = 16;
constexpr int kSignSize = 32;
constexpr CSize kButtonSize{96, 36};
constexpr CFont kFont = Bold(18);

class CMessageBox : public CDialog {
public:
    CMessageBox(CStringView text, CStringView caption, UINT type)
        : CDialog({CString(caption), {}, {}, caption.empty() ? 0 : WS_CAPTION}), m_strText(text), m_nType(type)
    {
    }

private:
    void OnInitDialog() override
    {
        const int left = Sign() ? kSignSize + 2 * kMargin : kMargin;
        const int top = kMargin + (GetWindowText().empty() ? 0 : look::kTitleHeight);
        const CRect text = Box({left, top}, TextSize(kScreenWidth - left - 3 * kMargin));
        const CRect buttons{0, text.bottom + kMargin, text.right + kMargin, text.bottom + kMargin + kButtonSize.cy};
        MoveWindow({0, 0, buttons.right, buttons.bottom + 12});
        CenterWindow();

        m_sign = Box(kMargin, text.CenterPoint().y - kSignSize / 2, kSignSize, kSignSize);
        auto& label = AddControl<CStatic>(IDC_STATIC, text, m_strText);
        label.SetFont(kFont);
        label.SetFormat(Sign() ? DT_LEFT : DT_CENTER);
        AddButtons(buttons);
    }

    CSize TextSize(int widest) const
    {
        constexpr int kNarrowest = 220;
        constexpr int kTallest = 150;
        const int width = std::clamp(kFont.GetTextExtent(m_strText).cx, kNarrowest, widest);
        const int lines = static_cast<int>(BreakLines(kFont, m_strText, width).size());
        return {width, std::clamp(lines * kFont.height, kSignSize, kTallest)};
    }

    void AddButtons(const CRect& row)
    {
        const CRect middle = Box({row.CenterPoint().x - kButtonSize.cx / 2, row.top}, kButtonSize);
        const CPoint apart{kButtonSize.cx / 2 + 4, 0};
        if (m_nType & MB_YESNO) {
            AddButton(IDYES, middle - apart, u"Yes");
            AddButton(IDNO, middle + apart, u"No");
        } else {
            AddButton(IDOK, middle, u"OK");
        }
    }

    void AddButton(int id, const CRect& rect, CStringView caption)
    {
        AddControl<CButton>(id, rect, caption);
        OnCommand(id, [this, id] { EndDialog(id); });
    }

    void OnPaint(CDC& dc) override
    {
        if (Sign() == MB_ICONSTOP) {
            dc.Circle(m_sign, {}, {look::kAlarm});
            look::DrawCross(dc, m_sign.CenterPoint(), look::kBackground);
        } else if (Sign() == MB_ICONEXCLAMATION) {
            dc.Circle(m_sign, {}, {look::kWarning});
            dc.DrawText(u"!", m_sign, DT_CENTER | DT_VCENTER, Bold(28), look::kBackground);
        }
    }

    UINT Sign() const { return m_nType & 0xF0; }

    CString m_strText;
    UINT m_nType;
    CRect m_sign;
};

}

int MessageBox(CWnd* owner, CStringView text, CStringView caption, UINT type)
{
    const int result = CMessageBox(text, caption, type).DoModal(owner);
    return !(type & MB_YESNO) ? IDOK : result == IDYES ? IDYES : IDNO;
}
