#pragma once

#include "appkit/Skin.h"

namespace localepick {

enum Image {
    kBack = 0,
    kForward = 3,
    kOkPressed = 6,
    kOkFocused,
    kBattery,
    kBackground,
    kRow,
    kCheckMark = 13,
    kQuestion,
    kYes,
    kNo = 18,
};

inline constexpr SkinImageEntry kImages[] = {
    {kBack, u"btn_bottom-back.bmp"},
    {kBack + 1, u"btn_bottom-back_p.bmp"},
    {kBack + 2, u"btn_bottom-back_f.bmp"},
    {kForward, u"btn_bottom-right-forward.bmp"},
    {kForward + 1, u"btn_bottom-right-forward_p.bmp"},
    {kForward + 2, u"btn_bottom-right-forward_f.bmp"},
    {kOkPressed, u"btn_bottom-middle_p.bmp"},
    {kOkFocused, u"btn_bottom-middle_f.bmp"},
    {kBattery, u"icon_batterie.bmp"},
    {kBackground, u"background_set.bmp"},
    {kRow, u"btn_set-list-check.bmp"},
    {kRow + 1, u"btn_set-list-check_p.bmp"},
    {kRow + 2, u"btn_set-list-check_f.bmp"},
    {kCheckMark, u"icon-checkmark2.bmp"},
    {kQuestion, u"field_modal.bmp"},
    {kYes, u"btn_route-cancel-yes.bmp"},
    {kYes + 1, u"btn_route-cancel-yes_p.bmp"},
    {kYes + 2, u"btn_route-cancel-yes_f.bmp"},
    {kNo, u"btn_route-cancel-no.bmp"},
    {kNo + 1, u"btn_route-cancel-no_p.bmp"},
    {kNo + 2, u"btn_route-cancel-no_f.bmp"},
};

inline constexpr SkinTable kSkin{u"\\ResidentFlash\\System\\Setting", kImages, "Localepick/ "};

}
