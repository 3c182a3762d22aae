#pragma once

#include "appkit/Skin.h"

namespace viewer {

enum Image {
    kPreviousArrow,
    kNextArrow,
    kPreviousArrowMask,
    kNextArrowMask,
    kFolderListBackground,
    kFileListBackground,
    kMainBackground,
    kBattery, // and the three fuller levels
    kExternalPower = kBattery + 4,
    kPreviewFrame,
    kFocusedPreviewFrame,
    kArrowPad,
    kThumbTop,
    kThumbMiddle,
    kThumbBottom,
    kWideButton,
    kSelectButton,
    kBackButton,
    kSettingsButton,
    kListBackground,
    kRow,
    kHighlightedRow,
    kFolderIcon,
    kFileIcon,
};

inline constexpr SkinImageEntry kImages[] = {
    {kPreviousArrow, u"BTN_F_PREV_IMAGE.bmp", {17, 224}},
    {kNextArrow, u"BTN_F_NEXT_IMAGE.bmp", {427, 224}},
    {kPreviousArrowMask, u"BTN_F_PREV_IMAGE_MASK.bmp"},
    {kNextArrowMask, u"BTN_F_NEXT_IMAGE_MASK.bmp"},
    {kFolderListBackground, u"BK_B_DIR.bmp"},
    {kFileListBackground, u"BK_B_FILE.bmp"},
    {kMainBackground, u"BK_M.bmp"},
    {kBattery, u"ICON_BATT_0.bmp", {354, 11}},
    {kBattery + 1, u"ICON_BATT_1.bmp", {354, 11}},
    {kBattery + 2, u"ICON_BATT_2.bmp", {354, 11}},
    {kBattery + 3, u"ICON_BATT_3.bmp", {354, 11}},
    {kExternalPower, u"ICON_AC.bmp", {354, 11}},
    {kPreviewFrame, u"M_SUBFRAME.bmp", {188, 37}},
    {kFocusedPreviewFrame, u"M_SUBFRAME_F.bmp", {188, 37}},
    {kArrowPad, u"M_BTN_4WAY.bmp", {14, 80}},
    {kThumbTop, u"SCROLL_BAR_TOP.bmp"},
    {kThumbMiddle, u"SCROLL_BAR_MIDDLE.bmp"},
    {kThumbBottom, u"SCROLL_BAR_BELOW.bmp"},
    {kWideButton, u"BTN_M_SLIDE.bmp"},
    {kSelectButton, u"BTN_B_SCROLL_SELECT.bmp"},
    {kBackButton, u"BTN_BACK.bmp"},
    {kSettingsButton, u"BTN_M_BROWSE.bmp"},
    {kListBackground, u"BK_B.bmp"},
    {kRow, u"B_ITEM.bmp"}, // only its size is used
    {kHighlightedRow, u"B_ITEM_PRESSED.bmp"},
    {kFolderIcon, u"ICON_B_DIR.bmp"},
    {kFileIcon, u"ICON_B_FILE.bmp"},
};

inline constexpr SkinTable kSkin{u"\\ResidentFlash\\System\\Viewer", kImages};

inline constexpr CFont kFont = Bold(18);

}
