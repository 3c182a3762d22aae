#include "setting/SettingController.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Messages.h"
#include "setting/Skin.h"
#include "setting/Trace.h"

namespace setting {
namespace {

constexpr DWORD kKeyPause = 2000;
constexpr std::size_t kMessageColumns = 40;
constexpr LPARAM kMostSliderSteps = 1000;

}

CSettingController::CSettingController(CWnd& frame)
    : pages{MenuPage(*this),        SubmenuPage(*this), OptionListPage(*this),
            ProductInfoPage(*this), ConfirmPage(*this), MessagePage(*this)},
      m_frame(frame), m_painter(kSkin)
{
    m_painter.LoadImages();
    if (m_texts.Split(kNavigationRunsMessage, kMessageColumns))
        Trace("split {}", m_texts[kNavigationRunsMessage]);
    for (CPage* page : FullScreens())
        page->Build(frame);
    pages.question.Build(frame);
    pages.message.Build(frame);

    KORVEL_Init();
    DIM_Init(frame.GetSafeHwnd());
    m_model.ReadTimeZone();
    Trace("timezone num = {}", m_model.zones.size());
    UpdateBattery();
    UpdateClock();
    ShowScreen(pages.menu);
}

// The main menu sets the backlight only when its own rule changes, so it would never undo a preview.
CSettingController::~CSettingController()
{
    if (m_bPreviewsBacklight)
        ApplyDayNightBrightness(true);
    DIM_DeInit();
    KORVEL_DeInit();
}

void CSettingController::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN)
        OnKey(static_cast<UINT>(wParam));
    else if (message == UM_TOUCHSENSOR_UP || message == UM_TOUCHSENSOR_DOWN)
        OnTouchSensor(message == UM_TOUCHSENSOR_UP, wParam, lParam);
    else if (message > WM_USER)
        m_front->OnNotification(message, wParam);
}

void CSettingController::OnKey(UINT key)
{
    if (key == kFrontMenuKey)
        CloseUnlessDebounced();
    else
        m_front->OnKey(key);
}

void CSettingController::OnTouchSensor(bool up, WPARAM slider, LPARAM steps)
{
    Trace("OnTouchSensor{}", up ? "Up" : "Down");
    const int count = static_cast<int>(std::clamp<LPARAM>(steps, 0, kMostSliderSteps));
    if (slider == kRightSlider)
        m_front->OnSlider(up ? count : -count);
}

// A page stays in view around a question or message, but takes no touches there.
void CSettingController::ShowScreen(CPage& page)
{
    std::exchange(m_front, &page)->EnableWindow(false);
    page.EnableWindow();
    page.BringToTop();
    if (&page == &pages.menu)
        m_bPreviewsBacklight = false;
}

void CSettingController::UpdateBattery()
{
    const int frame = m_battery.Read();
    for (CPage* page : FullScreens())
        page->SetIconState(0, frame);
}

void CSettingController::UpdateClock()
{
    const CString time = ClockText(GetLocalTime(), m_model.twentyFourHours);
    for (CPage* page : FullScreens())
        page->SetText(CPage::kClock, time);
}

void CSettingController::SetBrightnessLevel(int level)
{
    m_bPreviewsBacklight = true;
    Trace("setbrightness: {}", level);
    KORVEL_SetBrightness(BacklightSettings::DriverLevel(level));
}

void CSettingController::ApplyDayNightBrightness(bool reload)
{
    if (reload)
        m_model.ReadBacklight();
    const BacklightSettings& backlight = m_model.backlight;
    const bool dimming = DIM_GetStatus();
    if (backlight.autoNight && !backlight.nightMode)
        Trace("checking dim");
    Trace("{} br applied", backlight.IsNight(dimming) ? "nite" : "day");
    SetBrightnessLevel(backlight.Level(dimming));
}

bool CSettingController::IsKeyDebounced()
{
    const DWORD now = GetTickCount();
    if (m_lastKey && now - *m_lastKey < kKeyPause)
        return true;
    m_lastKey = now;
    return false;
}

void CSettingController::CloseUnlessDebounced()
{
    if (!IsKeyDebounced())
        m_frame.PostMessage(WM_CLOSE);
}

}
