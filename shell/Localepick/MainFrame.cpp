#include "shell/Localepick/MainFrame.h"

#include "appkit/Neighbours.h"
#include "appkit/ScreenParts.h"
#include "platform/Debug.h"
#include "shell/Localepick/LanguageChange.h"
#include "shell/Localepick/Messages.h"

namespace localepick {
namespace {

enum Timer : UINT { kBatteryTimer = 18, kClockTimer, kForegroundTimer };
enum Slot { kQuestionSlot = 3, kYesSlot = 80, kNoSlot, kNotStoredSlot = 90 };

constexpr UINT kConfirmationId = 1005;
constexpr int kPageRows = 5;

bool HasSetFlag()
{
    bool set = false;
    for (const CString& parameter : AfxGetApp()->Parameters()) {
        DebugPrint("Localepick/ param {}\r\n", parameter);
        set |= EqualsNoCase(parameter, u"/set") || EqualsNoCase(parameter, u"-set");
    }
    return set;
}

}

bool CMainFrame::OnCreate()
{
    m_bSetMode = HasSetFlag();
    CScreenFrame::OnCreate();
    MapMessages();
    m_painter.LoadImages();
    m_list.Build(*this, m_painter, m_texts, m_bSetMode);
    BuildConfirmation();
    m_list.FillLanguageList(m_texts, CurrentLanguageRow());
    m_list.BringToTop();

    SetTimer(kBatteryTimer, 3000);
    SetTimer(kClockTimer, 60000);
    SetTimer(kForegroundTimer, 1000);
    OnTimer(kBatteryTimer);
    OnTimer(kClockTimer);
    return true;
}

void CMainFrame::MapMessages()
{
    OnMessage(kButtonReleased, [this](WPARAM button, LPARAM) { OnListButton(button); });
    OnMessage(kRowChosen, [this](WPARAM row, LPARAM) { OnRowChosen(row); });
    OnMessage(kAnswered, [this](WPARAM button, LPARAM) { OnAnswer(button); });
    OnMessage(UM_TOUCHSENSOR_UP, [this](WPARAM slider, LPARAM steps) { OnSlider(VK_UP, slider, steps); });
    OnMessage(UM_TOUCHSENSOR_DOWN, [this](WPARAM slider, LPARAM steps) { OnSlider(VK_DOWN, slider, steps); });
}

void CMainFrame::BuildConfirmation()
{
    m_confirmation.SetLayout(QuestionLayout(ToolkitVersion::V1_11_1, m_painter,
                                            {kQuestion, kYes, kNo, m_texts[kYesSlot], m_texts[kNoSlot], kAnswered}));
    m_confirmation.Create(*this, kPopupRect, kConfirmationId);
    m_confirmation.SetText(0, m_texts[kQuestionSlot]);
}

void CMainFrame::Ask(const CString& question)
{
    m_bConfirming = true;
    m_list.Redraw(true);
    m_confirmation.SetText(0, question);
    m_confirmation.SetFocusToButton(QuestionParts::kNo);
    m_confirmation.BringToTop();
}

void CMainFrame::OnTimer(UINT id)
{
    if (id == kBatteryTimer)
        m_list.ShowBattery(m_battery.Read());
    else if (id == kClockTimer)
        m_list.ShowClock(ClockText());
    else if (id == kForegroundTimer)
        SetForegroundWindow();
}

void CMainFrame::OnKeyDown(UINT key, LPARAM flags)
{
    if (key == VK_RETURN && flags == 0)
        return;
    if (m_bSetMode && key == kFrontMenuKey)
        BroadcastFrontMenuKey();
    if (m_bSetMode && (key == kFrontMenuKey || key == kBackKey))
        PostMessage(WM_CLOSE);

    if (m_bConfirming)
        m_confirmation.HandleKey(key);
    else if (key == kScrollDownKey)
        m_list.ScrollDown(kPageRows);
    else if (key == kScrollUpKey)
        m_list.ScrollUp(kPageRows);
    else
        m_list.HandleKey(key);
}

void CMainFrame::OnListButton(WPARAM button)
{
    if (button == LanguagePage::kOkButton && m_nSelectedLanguageIndex) {
        Ask(m_texts[kQuestionSlot]);
    } else if (button == LanguagePage::kOkButton || button == LanguagePage::kBackButton) {
        PostMessage(WM_CLOSE);
    }
}

void CMainFrame::OnRowChosen(WPARAM row)
{
    if (m_bConfirming || row >= std::size(kLanguageRows))
        return;
    m_nSelectedLanguageIndex = row;
    m_list.ShowChoice(*m_nSelectedLanguageIndex);
}

void CMainFrame::OnAnswer(WPARAM button)
{
    if (!std::exchange(m_bConfirming, false))
        return;
    // A language that cannot be stored is told, and the question asked again over the list.
    if (button == QuestionParts::kYes && StoreLanguage(*m_nSelectedLanguageIndex))
        return RestartInLanguage(*m_nSelectedLanguageIndex);
    if (button == QuestionParts::kYes)
        return Ask(m_texts[kNotStoredSlot] + u"\n" + m_texts[kQuestionSlot]);
    m_list.Redraw(false, CBrowserWnd::kWholeWindow);
    m_list.BringToTop();
}

void CMainFrame::OnSlider(UINT key, WPARAM slider, LPARAM steps)
{
    if (slider != kRightSlider || m_bConfirming)
        return;
    m_list.FocusList();
    for (LPARAM step = 0; step < std::min(steps, std::ssize(kLanguageRows)); ++step)
        m_list.PostMessage(WM_KEYDOWN, key);
}

}
