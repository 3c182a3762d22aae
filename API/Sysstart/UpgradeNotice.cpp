#include "API/Sysstart/UpgradeNotice.h"

#include "appkit/BitmapPainter.h"
#include "appkit/Language.h"
#include "appkit/ScreenParts.h"
#include "platform/Debug.h"
#include "platform/Dialog.h"

namespace sysstart {
namespace {

constexpr BitmapEntry kBackground{.key = 111, .resource = 102};
constexpr int kRepairSlot = 89;

// A notice on the warning picture, which no key gets past.
class CNotice : public CDialog {
protected:
    void OnInitDialog() override
    {
        m_painter.LoadBitmaps({&kBackground, 1});
        MoveWindow(kPopupRect);
    }

    void OnPaint(CDC&) override { m_painter.DrawBitmap(kBackground.key); }

    void OnOK() override {}
    void OnCancel() override {}

    void DrawLine(CStringView text, int offset) const
    {
        m_painter.DrawText(GetClientRect() + CPoint{0, offset}, Bold(18), kWhite, true, text);
    }

private:
    CBitmapPainter m_painter{*this};
};

class CUpgradeNotice : public CNotice {
public:
    CUpgradeNotice(const CLines& lines, bool systemIncomplete) : m_lines(lines), m_bSystemIncomplete(systemIncomplete)
    {
    }

private:
    void OnInitDialog() override
    {
        CNotice::OnInitDialog();
        SetTimer(1, 1000);
    }

    void OnPaint(CDC& dc) override
    {
        CNotice::OnPaint(dc);
        DrawLine(u">> INSERT THE UPGRADE SD CARD <<", -60);
        DrawLine(u"Don't Remove Power Cable", -40);
        if (m_bSystemIncomplete)
            DrawLine(u"System Folder does not exist", 40);
    }

    void OnTimer(UINT) override
    {
        if (m_lines.IsUpgradeCardPresent() && m_lines.IsExternalPower())
            EndDialog(1);
        else if (!m_bSystemIncomplete && !m_lines.IsUpgradeCardPresent())
            EndDialog(0);
    }

    const CLines& m_lines;
    bool m_bSystemIncomplete;
};

// Its text goes a little up, clear of the warning sign.
class CRepairNotice : public CNotice {
    void OnPaint(CDC& dc) override
    {
        CNotice::OnPaint(dc);
        DrawLine(m_text, -20);
    }

    CString m_text = LoadLanguageTexts()[kRepairSlot];
};

}

void SDInsertDialogBox(const CLines& lines, bool systemIncomplete)
{
    DebugPrint("<LINE 0065> SDInsertDialogBox = {:d}\r\n", systemIncomplete);
    CUpgradeNotice(lines, systemIncomplete).DoModal();
}

void RepairDialogBox()
{
    DebugPrint("The system must be repaired\r\n");
    CRepairNotice().DoModal();
}

}
