#include "shell/Lowcell/LowBatteryDlg.h"

#include "appkit/Language.h"
#include "appkit/Messages.h"
#include "appkit/Text.h"
#include "base/places/Bar.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "platform/Thread.h"

namespace lowcell {
namespace {

enum Bitmap : UINT { kBackground = 129, kClose, kClosePressed, kEmptyBattery };
enum Timer : UINT { kCloseTimer = 1, kBeepTimer };

constexpr CRect kCloseButton = places::kPopupButton;
constexpr std::size_t kLongestText = 255;

void PlayBeep()
{
    sndPlaySound(u"\\windows\\piep.wav", SND_ASYNC);
}

}

CString RewriteNotice(CStringView text)
{
    CString rewritten;
    for (const WCHAR character : text) {
        if (character == u':')
            rewritten += u":\n\n";
        else if (character != u'\r' && character != u'\n')
            rewritten += character;
    }
    return rewritten.substr(0, kLongestText);
}

void CLowBatteryDlg::OnInitDialog()
{
    SetWindowPos(HWND_TOPMOST);
    MoveWindow(m_canvas.Bitmap().Bounds());
    CenterWindow();
    SetWindowText(kLowBatteryCaption);

    m_canvas.BitBlt({}, LoadBitmap(kBackground));
    m_canvas.BitBlt(kCloseButton.TopLeft(), LoadBitmap(kClose));
    m_canvas.BitBlt({142, 113}, LoadBitmap(kEmptyBattery));
    m_canvas.DrawText(RewriteNotice(LoadLanguageString(IDS_BATTERY_LOW, kLongestText)), {18, 11, 349, 121}, DT_CENTER,
                      Bold(18), kWhite);
    PlayBeep();
}

void CLowBatteryDlg::OnTimer(UINT id)
{
    if (id == kCloseTimer)
        PostMessage(WM_CLOSE);
    else if (id == kBeepTimer)
        PlayBeep();
}

void CLowBatteryDlg::OnLButtonDown(CPoint point)
{
    if (kCloseButton.PtInRect(point))
        FlashCloseButton(kClosePressed);
}

void CLowBatteryDlg::OnLButtonUp(CPoint point)
{
    if (!kCloseButton.PtInRect(point))
        return;
    FlashCloseButton(kClose);
    OnOK();
}

void CLowBatteryDlg::FlashCloseButton(UINT bitmap)
{
    CClientDC(*this).BitBlt(kCloseButton.TopLeft(), LoadBitmap(bitmap));
    Sleep(200);
}

}
