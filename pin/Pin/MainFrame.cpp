#include "pin/Pin/MainFrame.h"

#include "appkit/Neighbours.h"
#include "appkit/ScreenParts.h"
#include "pin/Pin/Messages.h"
#include "pin/Pin/Skin.h"

namespace pin {
namespace {

enum Timer : UINT { kBatteryTimer = 1, kClockTimer = 2 };

constexpr LPARAM kMostSliderSteps = 100;

}

CMainFrame::CMainFrame(CPinController& controller) : CPinFrame(controller, kSkin), m_controller(controller) {}

bool CMainFrame::OnCreate()
{
    if (!CScreenFrame::OnCreate())
        return false;
    m_painter.LoadImages();
    m_list.Build(*this, m_painter, m_texts);
    m_message.Build(*this, m_painter,
                    {1004, kMessageField, kMessageOk, kSettingsBlockedText, {.buttonReleased = kMessageButton}});
    BuildKeypads();

    OnMessage(kRowChosen, [this](WPARAM row, LPARAM) { OnRowChosen(row); });
    OnMessage(kListButton, [this](WPARAM button, LPARAM) { OnListButton(button); });
    OnMessage(UM_TOUCHSENSOR_UP, [this](WPARAM slider, LPARAM steps) { OnSlider(slider, steps, VK_UP); });
    OnMessage(UM_TOUCHSENSOR_DOWN, [this](WPARAM slider, LPARAM steps) { OnSlider(slider, steps, VK_DOWN); });

    SetTimer(kBatteryTimer, 10'000);
    SetTimer(kClockTimer, 60'000);
    UpdateBattery();
    UpdateClock();
    Start(kKeypadButton, kNewCodeButton, kMessageButton);
    return true;
}

BrowserLayout CMainFrame::CommonKeypadLayout(UINT buttonReleased)
{
    BrowserLayout layout = KeypadLayout(m_painter, {kBackground, kErase, kDigitOne, kWideOk});
    layout.buttons[kBack] = {.rect = kBackButtonRect, .images = ImagesFrom(kBackArrow), .focusKey = kBack};
    layout.icons = {{0, BatteryIcon(kBattery)}};
    layout.labels = {{NewCodePage::kTitle, TitleLabel()},
                     {NewCodePage::kPrompt, {Box(29, 42, 250, 22)}},
                     {NewCodePage::kEcho, {Box(32, 66, 369, 35)}},
                     {NewCodePage::kClock, kClockLabel}};
    layout.notify.buttonReleased = buttonReleased;
    return layout;
}

void CMainFrame::BuildKeypads()
{
    BrowserLayout withTries = CommonKeypadLayout(kKeypadButton);
    withTries.labels[NewCodePage::kTriesCaption] = {Box(240, 26, 200, 22), DT_RIGHT | DT_VCENTER};
    withTries.labels[NewCodePage::kTries] = {Box(445, 26, 420, 22)};
    m_keypad.Build(*this, 1003, std::move(withTries));
    m_keypad.SetText(NewCodePage::kTitle, m_texts[kTitleText]);

    m_newCode.Build(*this, 1005, CommonKeypadLayout(kNewCodeButton));
    m_newCode.SetText(NewCodePage::kTitle, m_texts[kTitleText]);
    m_newCode.SetFocusToButton(kDelete);
}

CBrowserWnd& CMainFrame::PageOfState()
{
    return m_controller.GetState() == State::MainList ? m_list : CPinFrame::PageOfState();
}

void CMainFrame::ShowTexts()
{
    CPinFrame::ShowTexts();
    m_list.ShowLock(m_controller.IsLockOn(), m_texts);
}

void CMainFrame::OnRowChosen(WPARAM row)
{
    if (!m_controller.IsOnMainList() || row > CPinController::kChangePinRow)
        return;
    m_list.GreyOk(false);
    m_keypad.SetFocusToButton(kOne);
    m_keypad.GreyOk(true);
    m_controller.Choose(static_cast<CPinController::Row>(row));
    Follow();
}

void CMainFrame::OnListButton(WPARAM button)
{
    if (button == ProtectionPage::kOkButton) {
        Follow(m_controller.Save());
    } else if (button == ProtectionPage::kBackButton) {
        m_controller.Leave();
        Follow();
    }
}

void CMainFrame::OnKeyDown(UINT key, LPARAM flags)
{
    if (key == kFrontMenuKey && !m_controller.Record().IsBlocked()) {
        BroadcastFrontMenuKey();
        PostMessage(WM_CLOSE);
    }
    CPinFrame::OnKeyDown(key, flags);
}

void CMainFrame::OnSlider(WPARAM slider, LPARAM steps, UINT key)
{
    if (slider == kLeftSlider)
        return;
    m_list.FocusList();
    for (LPARAM step = 0; step < std::min(steps, kMostSliderSteps); ++step)
        PostMessage(WM_KEYDOWN, key);
}

void CMainFrame::OnTimer(UINT id)
{
    if (id == kBatteryTimer)
        UpdateBattery();
    else if (id == kClockTimer)
        UpdateClock();
}

void CMainFrame::UpdateBattery()
{
    const int frame = m_battery.Read();
    m_list.SetIconState(0, frame);
    m_keypad.SetIconState(0, frame);
    m_newCode.SetIconState(0, frame);
}

void CMainFrame::UpdateClock()
{
    const CString time = ClockText();
    m_list.SetText(ProtectionPage::kClock, time);
    m_keypad.SetText(NewCodePage::kClock, time);
    m_newCode.SetText(NewCodePage::kClock, time);
}

}
