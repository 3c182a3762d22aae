#include "shell/Localepick/LanguagePage.h"

#include "appkit/ScreenParts.h"
#include "shell/Localepick/LanguageChange.h"
#include "shell/Localepick/Messages.h"
#include "shell/Localepick/Skin.h"

namespace localepick {
namespace {

enum Label { kTitle = 0, kClock = 6 };

constexpr UINT kScreenId = 1003;
constexpr int kTitleSlot = 2;

}

void LanguagePage::Build(CWnd& frame, CBrowserPainter& painter, const CLanguageTexts& texts, bool setMode)
{
    BrowserLayout layout{.version = ToolkitVersion::V1_11_1,
                         .painter = &painter,
                         .background = kBackground,
                         .buttons = {{kOkButton, OkButton(kOkPressed, kOkFocused, 30)}},
                         .list = SettingsList(kRow, 10),
                         .icons = {{0, BatteryIcon(kBattery)}},
                         .labels = {{kTitle, TitleLabel()}, {kClock, kClockLabel}},
                         .notify = {.buttonReleased = kButtonReleased, .listItem = kRowChosen},
                         .focusKeys = kListKeys,
                         .actOnRelease = true};
    layout.list->checks = {.strip = kCheckMark, .frames = 2, .offset = {425, 6}};
    if (setMode) {
        layout.buttons[kBackButton] = {.rect = kBackButtonRect, .images = ImagesFrom(kBack), .focusKey = 20};
        layout.buttons[kOkButton].caption->colour = kGrey;
    }
    SetLayout(std::move(layout));
    Create(frame, kScreen, kScreenId);
    SetText(kTitle, texts[kTitleSlot]);
}

void LanguagePage::FillLanguageList(const CLanguageTexts& texts, std::optional<int> currentRow)
{
    Redraw(true);
    RemoveAllItems();
    for (const LanguageRow& row : kLanguageRows)
        AppendItem({texts[row.nameSlot], static_cast<int>(row.lcid), GetItemCount() == currentRow});
    SetSelectedIndex(currentRow.value_or(0));
    Redraw(false, kWholeWindow);
}

void LanguagePage::ShowChoice(int row)
{
    ClearChecks();
    SetItemCheck(row, 1);
    SetButtonTextColour(kOkButton, kOkColours);
    Redraw(false, kButtons);
}

void LanguagePage::ShowBattery(int frame)
{
    SetIconState(0, frame);
}

void LanguagePage::ShowClock(CStringView text)
{
    SetText(kClock, text);
}

}
