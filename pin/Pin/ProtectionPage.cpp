#include "pin/Pin/ProtectionPage.h"

#include "appkit/ScreenParts.h"
#include "pin/Pin/Messages.h"
#include "pin/Pin/PinController.h"
#include "pin/Pin/Skin.h"
#include "pin/common/KeypadPage.h"
#include "pin/common/MessagePage.h"

namespace pin {

void ProtectionPage::Build(CWnd& frame, CBrowserPainter& painter, const CLanguageTexts& texts)
{
    BrowserList list = SettingsList(kListRow, 1);
    list.rect = Box(13, 42, 455, 74);
    list.textRect = {16, 7, 392, 30};

    Create(frame, kScreen, 1001);
    SetLayout({.version = ToolkitVersion::V1_11_1,
               .painter = &painter,
               .background = kBackground,
               .buttons = {{kOkButton, WideOkButton(kWideOk, 2)},
                           {kBackButton, {.rect = kBackButtonRect, .images = ImagesFrom(kBackArrow), .focusKey = 3}}},
               .list = list,
               .icons = {{0, BatteryIcon(kBattery)}},
               .labels = {{kTitle, TitleLabel()},
                          {kClock, kClockLabel},
                          {kAddress, {Box(300, 207, 260, 40), DT_LEFT, kWhite, Bold(14), false}}},
               .notify = {.buttonReleased = kListButton, .listItem = kRowChosen},
               .focusKeys = kListKeys,
               .actOnRelease = true});
    SetText(kTitle, texts[kTitleText]);
    SetText(kAddress, PukRequestAddress);
    AppendItem({});
    AppendItem({texts[kChangePinRowText]});
    GreyOk(true);
}

void ProtectionPage::ShowLock(bool on, const CLanguageTexts& texts)
{
    SetItemText(CPinController::kLockRow, texts[kLockRowText] + u' ' + texts[on ? kOnText : kOffText]);
}

void ProtectionPage::GreyOk(bool grey)
{
    SetButtonTextColour(kOkButton, grey ? kGrey : kWhite);
    Redraw(false, kButtons);
}

}
