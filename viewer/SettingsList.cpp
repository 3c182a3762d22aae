#include "viewer/SettingsList.h"

#include "appkit/Text.h"
#include "platform/Format.h"
#include "viewer/Messages.h"

#include <utility>

namespace viewer {

CSettingsList::CSettingsList(const CImageStore& skin, const Settings& settings)
    : CBrowseWnd(skin, 15, UM_VIEWER_SETTING_ROW), m_settings(settings)
{
}

bool CSettingsList::OnCreate()
{
    SetRows({u"Browser", u"Slideshow Timeout:", u"Show folder and picture name:", u"Rotate:"});
    return true;
}

void CSettingsList::ShowNotSaved(bool shown)
{
    if (std::exchange(m_bNotSaved, shown) != shown)
        Invalidate();
}

void CSettingsList::Draw(CDC& dc) const
{
    constexpr CStringView kRotations[] = {u"no", u"left", u"right"};
    const auto drawValue = [&](SettingsRow row, int left, int right, UINT alignment, CStringView text) {
        dc.DrawText(text, {left, RowBox(row).top, right, RowBox(row).bottom}, alignment | DT_VCENTER, kFont, kWhite);
    };
    CBrowseWnd::Draw(dc);
    drawValue(kSlideShowRow, 153, 253, DT_CENTER, Format("{} seconds", m_settings.slideShowSeconds));
    drawValue(kNamesRow, 210, 308, DT_CENTER, m_settings.showNames ? u"yes" : u"no");
    drawValue(kRotationRow, 72, 187, DT_LEFT, kRotations[static_cast<int>(m_settings.rotation)]);
    if (m_bNotSaved)
        dc.DrawText(u"Settings save Fail!", RowBox(kSettingsRows), DT_CENTER | DT_VCENTER, kFont, kWhite);
}

}
