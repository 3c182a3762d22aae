#include "setting/OptionListPage.h"

#include "appkit/Messages.h"
#include "setting/SettingController.h"
#include "setting/Skin.h"
#include "setting/Trace.h"

namespace setting {
namespace {

constexpr int kRowsPerPage = 5;

}

CStringView NameOf(UsbFunction function)
{
    switch (function) {
    case UsbFunction::Serial: return u"Microsoft ActiveSync";
    case UsbFunction::Mtp: return u"Media Transfer Protocol (MTP)";
    case UsbFunction::MassStorage: return u"Mass Storage Device (MSD)";
    }
    return {};
}

CStringView NameOf(VideoStandard standard)
{
    return standard == VideoStandard::Pal ? u"PAL" : standard == VideoStandard::Ntsc ? u"NTSC" : u"SECAM";
}

void OptionListPage::Build(CWnd& frame)
{
    BrowserLayout layout =
        ListLayout(180, kCheckListRow, {.buttonReleased = UM_OPTION_BUTTON, .listItem = UM_OPTION_ROW});
    layout.list->checks = {kCheckMarks, 2, {425, 6}};
    CreatePage(frame, kScreen, 1003, std::move(layout));
}

void OptionListPage::Open(Choice choice)
{
    m_choice = choice;
    m_nPending = ModelValue();
    if (IsLevel())
        m_controller.SetBrightnessLevel(m_nPending);
    FocusList();
    Lock(true);
    Fill();
    m_controller.ShowScreen(*this);
}

void OptionListPage::Fill()
{
    Redraw(true);
    RemoveAllItems();
    if (m_choice == Choice::Zone) {
        for (const TimeZoneRow& zone : Model().zones)
            Add(zone.name, GetItemCount());
    } else if (m_choice == Choice::Usb) {
        for (const auto function : {UsbFunction::Serial, UsbFunction::Mtp, UsbFunction::MassStorage})
            Add(NameOf(function), static_cast<int>(function));
    } else if (m_choice == Choice::Video) {
        for (const auto standard : {VideoStandard::Pal, VideoStandard::Ntsc, VideoStandard::Secam})
            Add(NameOf(standard), static_cast<int>(standard));
    } else {
        for (int level = BacklightSettings::kDarkest; level <= BacklightSettings::kBrightest; ++level)
            Add(Format("{}", level), level);
    }
    SelectItemByData(m_nPending);
    Redraw(false, kList);
    SetText(kTitle, Title());
}

CStringView OptionListPage::Title() const
{
    switch (m_choice) {
    case Choice::Zone: return Text(kTimeZoneText);
    case Choice::DayLevel: return Text(kDayLevelText);
    case Choice::NightLevel: return Text(kNightLevelText);
    case Choice::Usb: return u"USB";
    case Choice::Video: return Text(kVideoStandardText);
    }
    return {};
}

int OptionListPage::ModelValue() const
{
    switch (m_choice) {
    case Choice::Zone: return Model().zoneIndex;
    case Choice::DayLevel: return Model().backlight.dayLevel;
    case Choice::NightLevel: return Model().backlight.nightLevel;
    case Choice::Usb: return static_cast<int>(Model().usbFunction);
    case Choice::Video: return static_cast<int>(Model().videoStandard);
    }
    return 0;
}

void OptionListPage::OnKey(UINT key)
{
    CListPage::OnKey(key);
    if (key == kScrollDownKey)
        ScrollDown(kRowsPerPage);
    else if (key == kScrollUpKey)
        ScrollUp(kRowsPerPage);
}

void OptionListPage::OnRow(int row)
{
    m_nPending = GetItem(row)->data;
    if (IsLevel())
        m_controller.SetBrightnessLevel(m_nPending);
    Lock(false);
    ClearChecks();
    SetItemCheck(row, 1);
}

// The model is not read again: it may hold the other level, confirmed here but not yet stored.
void OptionListPage::OnBack()
{
    if (IsLevel())
        m_controller.ApplyDayNightBrightness(false);
    m_controller.ShowScreen(m_controller.pages.group);
}

void OptionListPage::OnOk()
{
    switch (m_choice) {
    case Choice::Zone: Model().zoneIndex = m_nPending; break;
    case Choice::DayLevel: Model().backlight.dayLevel = m_nPending; break;
    case Choice::NightLevel: Model().backlight.nightLevel = m_nPending; break;
    case Choice::Usb: Model().usbFunction = static_cast<UsbFunction>(m_nPending); break;
    case Choice::Video:
        Model().videoStandard = static_cast<VideoStandard>(m_nPending);
        Trace("video format changed = {}", m_nPending);
        break;
    }
    m_controller.pages.group.Fill();
    m_controller.ShowScreen(m_controller.pages.group);
}

}
