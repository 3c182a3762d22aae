#include "API/Sysstart/UpgradeNotice.h"

#include "appkit/BitmapPainter.h"
#include "appkit/ScreenParts.h"
#include "platform/Debug.h"
#include "platform/Dialog.h"

namespace sysstart {
namespace {

constexpr BitmapEntry kBackground{.key = 111, .resource = 102};

class CUpgradeNotice : public CDialog {
public:
    CUpgradeNotice(const CLines& lines, bool systemIncomplete) : m_lines(lines), m_bSystemIncomplete(systemIncomplete)
    {
    }

private:
    void OnInitDialog() override
    {
        m_painter.LoadBitmaps({&kBackground, 1});
        MoveWindow(kPopupRect);
        SetTimer(1, 1000);
    }

    void OnPaint(CDC&) override
    {
        m_painter.DrawBitmap(kBackground.key);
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

    // No key gets past it.
    void OnOK() override {}
    void OnCancel() override {}

    void DrawLine(CStringView text, int offset)
    {
        m_painter.DrawText(GetClientRect() + CPoint{0, offset}, Bold(18), kWhite, true, text);
    }

    const CLines& m_lines;
    bool m_bSystemIncomplete;
    CBitmapPainter m_painter{*this};
};

}

void SDInsertDialogBox(const CLines& lines, bool systemIncomplete)
{
    DebugPrint("<LINE 0065> SDInsertDialogBox = {:d}\r\n", systemIncomplete);
    CUpgradeNotice(lines, systemIncomplete).DoModal();
}

}
