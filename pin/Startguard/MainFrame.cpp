#include "pin/Startguard/MainFrame.h"

#include "appkit/ScreenParts.h"
#include "pin/Startguard/Messages.h"
#include "pin/Startguard/Skin.h"

namespace startguard {
namespace {

using pin::NewCodePage;

constexpr UINT kScreenId = 1003;

}

CMainFrame::CMainFrame(CStartguardController& controller) : CPinFrame(controller, kSkin), m_controller(controller) {}

bool CMainFrame::OnCreate()
{
    if (!CScreenFrame::OnCreate())
        return false;
    m_painter.LoadImages();
    m_message.Build(*this, m_painter,
                    {kScreenId, kMessageField, kMessageOk, pin::kStartBlockedText, {.buttonPressed = kMessageButton}});
    m_newCode.Build(*this, kScreenId, NewCodeLayout());
    m_keypad.Build(*this, kScreenId, PinKeypadLayout());
    m_keypad.GreyOk(true);
    Start(kKeypadButton, kNewCodeButton, kMessageButton);
    return true;
}

void CMainFrame::OnClose()
{
    if (m_controller.IsFinished())
        DestroyWindow();
}

BrowserLayout CMainFrame::NewCodeLayout()
{
    BrowserLayout layout = pin::KeypadLayout(m_painter, {kBackground, kErase, kDigitOne, kWideOk});
    layout.labels = {{NewCodePage::kPrompt, {Box(8, 11, 250, 22)}}, {NewCodePage::kEcho, {Box(32, 56, 369, 35)}}};
    layout.notify.buttonPressed = kNewCodeButton;
    return layout;
}

BrowserLayout CMainFrame::PinKeypadLayout()
{
    BrowserLayout layout = NewCodeLayout();
    layout.labels[NewCodePage::kTriesCaption] = {Box(240, 11, 200, 22), DT_RIGHT | DT_VCENTER};
    layout.labels[NewCodePage::kTries] = {Box(445, 11, 420, 22)};
    layout.notify.buttonPressed = kKeypadButton;
    layout.focusKeys = kListKeys;
    return layout;
}

}
