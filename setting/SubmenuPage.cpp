#include "setting/SubmenuPage.h"

#include "appkit/MediaFolders.h"
#include "platform/File.h"
#include "setting/Resets.h"
#include "setting/SettingController.h"
#include "setting/Skin.h"
#include "setting/Trace.h"

namespace setting {

void SubmenuPage::Build(CWnd& frame)
{
    CreatePage(frame, kScreen, 1002,
               ListLayout(250, kListRow, {.buttonReleased = UM_GROUP_BUTTON, .listItem = UM_GROUP_ROW}));
}

void SubmenuPage::OnSlider(int steps)
{
    Trace("OnTouchSensor");
    CListPage::OnSlider(steps);
}

void SubmenuPage::Open(Group group)
{
    m_group = group;
    Read();
    FocusList();
    Lock(true);
    Fill();
    m_controller.ShowScreen(*this);
}

void SubmenuPage::Read()
{
    switch (m_group) {
    case Group::Time: Model().ReadTimeZone(); break;
    case Group::Display:
    case Group::AutoNight: Model().ReadBacklight(); break;
    case Group::Factory: Model().ReadUsbFunction(); break;
    case Group::ClickSound: Model().ReadClickSound(); break;
    case Group::Video: Model().ReadVideoFormat(); break;
    }
    m_usbFunctionBefore = Model().usbFunction;
    m_bClickSoundBefore = Model().clickSound;
}

void SubmenuPage::Fill()
{
    RemoveAllItems();
    for (const Row& row : Rows())
        AppendItem({row.text});
    Redraw(false, kList);
    SetText(kTitle, Text(Title()));
}

void SubmenuPage::OnRow(int row)
{
    Rows()[row].choose();
    SetItemText(row, Rows()[row].text);
}

void SubmenuPage::OnBack()
{
    if (m_group == Group::Time) {
        Model().ReadTimeZone();
        m_controller.UpdateClock(); // it may have been redrawn in the format that is now dropped
    } else if (m_group == Group::Display || m_group == Group::AutoNight) {
        m_controller.ApplyDayNightBrightness(true);
    } else if (m_group == Group::ClickSound) {
        Model().clickSound = m_bClickSoundBefore;
        Model().WriteClickSound();
    }
    m_controller.ShowScreen(m_controller.pages.menu);
}

void SubmenuPage::OnOk()
{
    if (m_group == Group::Factory && Model().usbFunction == UsbFunction::Mtp && !GetFileAttributes(kCardRoot))
        return RefuseMtp();
    if (!Apply())
        return m_controller.pages.message.Tell(kStoreFailedMessage); // the page stays, with what was not stored
    m_controller.ShowScreen(m_controller.pages.menu);
}

bool SubmenuPage::Apply()
{
    switch (m_group) {
    case Group::Time: {
        const bool stored = Model().WriteTimeZone();
        m_controller.UpdateClock();
        return stored;
    }
    case Group::Display:
    case Group::AutoNight: {
        const bool stored = m_group == Group::Display ? Model().WriteBrightness() : Model().WriteNightFlags();
        m_controller.ApplyDayNightBrightness(false);
        return stored;
    }
    case Group::Factory: return Model().WriteUsbFunction();
    case Group::ClickSound: return Model().WriteClickSound();
    case Group::Video: return Model().WriteVideoFormat();
    }
    return true;
}

// The click sound is stored as it is switched; one that cannot be stored switches back.
void SubmenuPage::StoreClickSound()
{
    if (Model().WriteClickSound())
        return;
    Model().clickSound = !Model().clickSound;
    Model().WriteClickSound();
    m_controller.pages.message.Tell(kStoreFailedMessage);
}

void SubmenuPage::RefuseMtp()
{
    Model().usbFunction = m_usbFunctionBefore;
    Trace("old mtp = {}", static_cast<int>(m_usbFunctionBefore));
    Fill();
    Lock(true);
    m_controller.pages.message.Tell(kMtpNeedsCardMessage);
}

Slot SubmenuPage::Title() const
{
    constexpr Slot kTitles[] = {kTimeText, kDisplayText, kFactoryText, kDayNightText, kClickSoundText, kVideoText};
    return kTitles[static_cast<int>(m_group)];
}

std::vector<SubmenuPage::Row> SubmenuPage::Rows()
{
    switch (m_group) {
    case Group::Time: return TimeRows();
    case Group::Display: return DisplayRows();
    case Group::Factory: return FactoryRows();
    case Group::AutoNight: return AutoNightRows();
    case Group::ClickSound:
        return {ToggleRow(kClickSoundText, Model().clickSound, Text(kOnText), Text(kOffText),
                          [this] { StoreClickSound(); })};
    case Group::Video:
        return {ChoiceRow(Format("{}: {}", Text(kVideoStandardText), NameOf(Model().videoStandard)), Choice::Video)};
    }
    return {};
}

std::vector<SubmenuPage::Row> SubmenuPage::TimeRows()
{
    const TimeZoneRow* zone = Model().Zone();
    return {ChoiceRow(Text(kTimeZoneText) + (zone ? u": " + OffsetText(zone->bias) : u""), Choice::Zone),
            ToggleRow(kDaylightSavingText, Model().daylightSaving, Text(kOnText), Text(kOffText)),
            ToggleRow(kTimeFormatText, Model().twentyFourHours, u"24h", u"12h")};
}

std::vector<SubmenuPage::Row> SubmenuPage::DisplayRows()
{
    return {ChoiceRow(Format("{}: {}", Text(kDayLevelText), Model().backlight.dayLevel), Choice::DayLevel),
            ChoiceRow(Format("{}: {}", Text(kNightLevelText), Model().backlight.nightLevel), Choice::NightLevel)};
}

std::vector<SubmenuPage::Row> SubmenuPage::FactoryRows()
{
    using enum ConfirmPage::Question;
    auto& pages = m_controller.pages;
    const auto resetNavigation = [&pages] {
        IsNavigationRunning() ? pages.message.Tell(kNavigationRunsMessage) : pages.question.Ask(NavigationReset);
    };
    return {{Text(kResetNavigationText), resetNavigation},
            {Text(kResetMultimediaText), [&pages] { pages.question.Ask(MultimediaReset); }},
            ChoiceRow(Format("USB: {}", NameOf(Model().usbFunction)), Choice::Usb)};
}

std::vector<SubmenuPage::Row> SubmenuPage::AutoNightRows()
{
    BacklightSettings& backlight = Model().backlight;
    const auto preview = [this, &backlight] {
        Trace("autonight={:d}, manual={:d}", backlight.autoNight, backlight.nightMode);
        m_controller.ApplyDayNightBrightness(false);
    };
    return {ToggleRow(kAutoNightText, backlight.autoNight, Text(kAutoNightOnText), Text(kAutoNightOffText), preview),
            ToggleRow(kNightModeText, backlight.nightMode, Text(kOnText), Text(kOffText), preview)};
}

SubmenuPage::Row SubmenuPage::ChoiceRow(CString text, Choice choice)
{
    const auto open = [this, choice] {
        Lock(false);
        m_controller.pages.options.Open(choice);
    };
    return {std::move(text), open};
}

SubmenuPage::Row SubmenuPage::ToggleRow(Slot label, bool& flag, CStringView on, CStringView off,
                                        std::function<void()> then)
{
    const auto toggle = [this, &flag, then = std::move(then)] {
        Lock(false);
        flag = !flag;
        if (then)
            then();
    };
    return {Format("{}: {}", Text(label), flag ? on : off), toggle};
}

}
