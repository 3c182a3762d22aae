#include "setting/MenuPage.h"

#include "appkit/Messages.h"
#include "appkit/ScreenParts.h"
#include "platform/Format.h"
#include "platform/Process.h"
#include "setting/SettingController.h"
#include "setting/Skin.h"

namespace setting {
namespace {

constexpr int kTiles = 5;
constexpr int kPageButton = 6;
constexpr int kFirstCaption = 1;
constexpr int kPageCounter = 7;

constexpr struct {
    CPoint button;
    CRect caption;
} kPlaces[kTiles] = {{{38, 33}, Box(10, 99, 150, 34)},
                     {{184, 33}, Box(165, 99, 150, 34)},
                     {{347, 33}, Box(320, 99, 150, 34)},
                     {{109, 133}, Box(68, 199, 190, 34)},
                     {{261, 133}, Box(242, 199, 150, 34)}};

// A tile is known by its caption.
constexpr Slot kPages[][kTiles] = {{kLanguageText, kTimeText, kDisplayText, kFactoryText, kCalibrationText},
                                   {kProductText, kDayNightText, kProtectionText, kClickSoundText, kVideoText}};

void OpenTile(Slot tile, CSettingController::Pages& pages)
{
    using enum SubmenuPage::Group;
    switch (tile) {
    case kLanguageText: CreateProcess(u"\\ResidentFlash\\System\\Localepick.exe", u"/set"); break;
    case kProtectionText: CreateProcess(u"\\ResidentFlash\\System\\Pin.exe"); break;
    case kCalibrationText: return pages.question.Ask(ConfirmPage::Question::Calibration);
    case kProductText: return pages.product.Open();
    case kTimeText: return pages.group.Open(Time);
    case kDisplayText: return pages.group.Open(Display);
    case kFactoryText: return pages.group.Open(Factory);
    case kDayNightText: return pages.group.Open(AutoNight);
    case kClickSoundText: return pages.group.Open(ClickSound);
    case kVideoText: return pages.group.Open(Video);
    default: break;
    }
}

}

void MenuPage::Build(CWnd& frame)
{
    BrowserLayout layout = FullScreenLayout(180, 60);
    for (int tile = 0; tile < kTiles; ++tile) {
        layout.buttons[tile] = {.rect = Box(kPlaces[tile].button, {94, 75}),
                                .images = ImagesFrom(kFirstTile + 3 * tile),
                                .imageSets = {{1, ImagesFrom(kFirstTile + 3 * (kTiles + tile))}},
                                .focusKey = 10 * (tile + 1)};
        layout.labels[kFirstCaption + tile] = {kPlaces[tile].caption, DT_CENTRED, kWhite, Bold(14)};
    }
    layout.buttons[kPageButton] = {.rect = kRightButtonRect,
                                   .images = ImagesFrom(kNextPage),
                                   .imageSets = {{1, ImagesFrom(kPreviousPage)}},
                                   .focusKey = 70};
    layout.labels[kPageCounter] = {Box(227, 1, 82, 20), DT_CENTRED, kLightBlue, Bold(16)};
    layout.notify.buttonReleased = UM_MENU_BUTTON;
    CreatePage(frame, kScreen, 1001, std::move(layout));
    SetText(kTitle, LoadLanguageString(IDS_SETTINGS));
    SetPage(0);
}

void MenuPage::SetPage(int page)
{
    m_nPage = page;
    Redraw(true);
    for (int tile = 0; tile < kTiles; ++tile) {
        SetButtonImageSet(tile, page);
        SetText(kFirstCaption + tile, Text(kPages[page][tile]));
    }
    SetButtonImageSet(kPageButton, page);
    SetText(kPageCounter, Format("{} / {}", page + 1, std::size(kPages)));
    Redraw(false, kWholeWindow);
}

void MenuPage::OnKey(UINT key)
{
    CPage::OnKey(key);
    if (key == kScrollDownKey || key == kScrollUpKey)
        OnButton(kPageButton);
}

void MenuPage::OnBack()
{
    m_controller.CloseUnlessDebounced();
}

void MenuPage::OnButton(int button)
{
    if (button == kPageButton)
        return SetPage(1 - m_nPage);
    if (button < 0 || button >= kTiles || m_controller.IsKeyDebounced())
        return;
    ResetPressState();
    OpenTile(kPages[m_nPage][button], m_controller.pages);
}

}
