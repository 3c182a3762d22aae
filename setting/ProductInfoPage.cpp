#include "setting/ProductInfoPage.h"

#include "setting/ProductInfo.h"
#include "setting/SettingController.h"

namespace setting {
namespace {

constexpr int kAddressLabel = 8;
constexpr int kProductLabel = 9;
constexpr CFont kSmall = Bold(14);
constexpr int kValueLeft = 240;

struct Line {
    int captionLabel;
    int valueLabel;
    int top;
    Slot caption;
};

constexpr Line kMap{1, 4, 60, kMapText};
constexpr Line kNavigation{2, 5, 85, kNavigationText};
constexpr Line kSystem{10, 11, 123, kSystemText};
constexpr Line kOperatingSystem{3, 7, 160, kOperatingSystemText};
constexpr Line kLines[] = {kMap, kNavigation, kSystem, kOperatingSystem};

// A value's label reaches beyond the screen, so each of its lines is shortened to the part that shows.
CString Fit(CStringView value)
{
    constexpr int kRoom = kScreenWidth - kValueLeft - 10;
    CString fitted;
    for (const CStringView line : BreakLines(kSmall, value))
        fitted += ShortenText(line, kSmall, kRoom) + u'\n';
    return fitted;
}

}

void ProductInfoPage::Build(CWnd& frame)
{
    BrowserLayout layout = FullScreenLayout(250, 10);
    for (const Line& line : kLines) {
        layout.labels[line.captionLabel] = {Box(100, line.top, 114, 75), DT_RIGHT, kWhite, kSmall};
        layout.labels[line.valueLabel] = {Box(kValueLeft, line.top, 260, 40), DT_LEFT, kWhite, kSmall, false};
    }
    layout.labels[kProductLabel] = {Box(10, 30, 480, 30), DT_CENTRED};
    layout.labels[kAddressLabel] = {Box(300, 195, 170, 30), DT_RIGHT | DT_BOTTOM, kWhite, kSmall};
    layout.notify.buttonReleased = UM_PRODUCT_INFO_BUTTON;
    CreatePage(frame, kScreen, 1004, std::move(layout));
}

// The labels overlap, so they are all set first and then painted together.
void ProductInfoPage::Open()
{
    const ProductInfo info = ReadProductInfo();
    Redraw(true);
    SetText(kTitle, Text(kProductText));
    SetText(kProductLabel, u"Tavon 5.2");
    SetText(kAddressLabel, u"" WEB_ADDRESS);
    for (const Line& line : kLines)
        SetText(line.captionLabel, Text(line.caption));
    SetText(kMap.valueLabel, Fit(info.map));
    SetText(kNavigation.valueLabel, Fit(info.navigation.version + info.navigation.date));
    SetText(kSystem.valueLabel, Fit(info.system.version + info.system.date));
    SetText(kOperatingSystem.valueLabel, Fit(info.osVersion + u'\n' + info.osDate));
    Redraw(false, kWholeWindow);
    m_controller.ShowScreen(*this);
}

void ProductInfoPage::OnBack()
{
    m_controller.ShowScreen(m_controller.pages.menu);
}

}
