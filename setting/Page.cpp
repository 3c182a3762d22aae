#include "setting/Page.h"

#include "appkit/Messages.h"
#include "appkit/ScreenParts.h"
#include "setting/SettingController.h"
#include "setting/Skin.h"

namespace setting {
namespace {

constexpr int kOkButton = 7;

}

void CPage::OnKey(UINT key)
{
    HandleKey(key);
    if (key == kBackKey)
        OnBack();
}

void CPage::OnNotification(UINT message, WPARAM wParam)
{
    const int index = static_cast<int>(wParam);
    if (message == m_notifications.buttonReleased)
        index == kBackButton ? OnBack() : OnButton(index);
    else if (message == m_notifications.listItem && GetItem(index))
        OnRow(index);
}

BrowserLayout CPage::FullScreenLayout(int titleWidth, int backFocusKey) const
{
    return {.painter = &m_controller.Painter(),
            .background = kBackground,
            .buttons = {{kBackButton,
                         {.rect = kBackButtonRect, .images = ImagesFrom(kBackArrow), .focusKey = backFocusKey}}},
            .icons = {{0, BatteryIcon(kBattery)}},
            .labels = {{kTitle, TitleLabel(titleWidth)}, {kClock, kClockLabel}},
            .focusKeys = kListKeys,
            .actOnRelease = true};
}

void CPage::CreatePage(CWnd& frame, const CRect& rect, UINT id, BrowserLayout layout)
{
    m_notifications = layout.notify;
    Create(frame, rect, id);
    SetLayout(std::move(layout));
}

const CString& CPage::Text(Slot slot) const
{
    return m_controller.Texts()[slot];
}

CSettingsModel& CPage::Model() const
{
    return m_controller.Model();
}

void CListPage::OnSlider(int steps)
{
    FocusList();
    steps > 0 ? SelectUp(steps) : SelectDown(-steps);
}

BrowserLayout CListPage::ListLayout(int titleWidth, int firstRowImage, const BrowserNotifications& notify) const
{
    BrowserLayout layout = FullScreenLayout(titleWidth, 20);
    layout.list = SettingsList(firstRowImage, 10);
    layout.buttons[kOkButton] = OkButton(kOkPressed, kOkFocused, 30);
    layout.notify = notify;
    return layout;
}

void CListPage::Lock(bool lock)
{
    m_bLocked = lock;
    SetButtonTextColour(kOkButton, lock ? kGrey : kOkColours);
    Redraw(false, kButtons);
}

void CListPage::OnButton(int button)
{
    if (button == kOkButton && !m_bLocked)
        OnOk();
}

}
