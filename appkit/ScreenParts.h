#pragma once

#include "appkit/BrowserLayout.h"
#include "appkit/Status.h"
#include "base/places/Bar.h"
#include "protocol/Messages.h"

// The pieces that many screens have in the same place.

inline constexpr BrowserKeys kButtonKeys{VK_LEFT, VK_RIGHT, VK_RETURN};
inline constexpr BrowserKeys kListKeys{VK_LEFT, VK_RIGHT, VK_RETURN, VK_UP, VK_DOWN};

inline constexpr CRect kBackButtonRect = places::kBarLeft;
inline constexpr CRect kOkButtonRect = places::kBarMiddle;
inline constexpr CRect kRightButtonRect = places::kBarRight;

// A question or a message over a screen, and its text.
inline constexpr CRect kPopupRect = places::kPopup;
inline constexpr BrowserLabel kPopupLabel{Box(18, 11, 331, 110), DT_LEFT, kLightBlue, Bold(18), false};

inline constexpr BrowserLabel kClockLabel{Box(386, 8, 84, 20), DT_RIGHT | DT_VCENTER, kLightBlue, Bold(16)};

constexpr BrowserLabel TitleLabel(int width = 180)
{
    return {Box(13, 1, width, 20), DT_VCENTER, kLightBlue, Bold(16)};
}

constexpr BrowserIcon BatteryIcon(int strip)
{
    return {strip, CBatteryGauge::kFrames, {354, 11}};
}

// The wide OK of the settings screens: plain on the bar at rest, and dark on light with the focus.
inline constexpr PerState<COLORREF> kOkColours{kWhite, kWhite, kNavy};
BrowserButton OkButton(int pressedImage, int focusedImage, int focusKey);

// The settings screens' list of five wide rows, whose images are normal, pressed and focused in a row.
BrowserList SettingsList(int firstRowImage, int focusKey);

// A yes/no question with label 0. Its buttons take their files as normal, focused, pressed.
struct QuestionParts {
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;

    int background;
    int firstYesImage;
    int firstNoImage;
    CString yes;
    CString no;
    UINT released;
};
BrowserLayout QuestionLayout(ToolkitVersion version, CBrowserPainter& painter, const QuestionParts& parts);
