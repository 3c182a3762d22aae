#include "setting/Skin.h"

namespace setting {
namespace {

// clang-format off
constexpr SkinImageEntry kImages[] = {
    {0, u"btn_bottom-back.bmp"}, {1, u"btn_bottom-back_p.bmp"}, {2, u"btn_bottom-back_f.bmp"},
    {3, u"btn_bottom-right-forward.bmp"}, {4, u"btn_bottom-right-forward_p.bmp"}, {5, u"btn_bottom-right-forward_f.bmp"},
    {6, u"btn_bottom-right-back.bmp"}, {7, u"btn_bottom-right-back_p.bmp"}, {8, u"btn_bottom-right-back_f.bmp"},
    {10, u"btn_bottom-middle_p.bmp"},
    {11, u"btn_bottom-middle_f.bmp"},
    {12, u"icon_batterie.bmp"},
    {13, u"background_set.bmp"},
    {14, u"btn_set-main-language.bmp"}, {15, u"btn_set-main-language_p.bmp"}, {16, u"btn_set-main-language_f.bmp"},
    {17, u"btn_set-main-time.bmp"}, {18, u"btn_set-main-time_p.bmp"}, {19, u"btn_set-main-time_f.bmp"},
    {20, u"btn_set-main-DISPLAY.bmp"}, {21, u"btn_set-main-DISPLAY_p.bmp"}, {22, u"btn_set-main-DISPLAY_f.bmp"},
    {23, u"btn_set-main-FACTORY.bmp"}, {24, u"btn_set-main-FACTORY_p.bmp"}, {25, u"btn_set-main-FACTORY_f.bmp"},
    {26, u"btn_set-main-CALIB.bmp"}, {27, u"btn_set-main-CALIB_p.bmp"}, {28, u"btn_set-main-CALIB_f.bmp"},
    {29, u"btn_set-main-PRODUCT.bmp"}, {30, u"btn_set-main-PRODUCT_p.bmp"}, {31, u"btn_set-main-PRODUCT_f.bmp"},
    {32, u"btn_set-main-AUTONIGHT.bmp"}, {33, u"btn_set-main-AUTONIGHT_p.bmp"}, {34, u"btn_set-main-AUTONIGHT_f.bmp"},
    {35, u"btn_set-main-PROTECTION.bmp"}, {36, u"btn_set-main-PROTECTION_p.bmp"}, {37, u"btn_set-main-PROTECTION_f.bmp"},
    {38, u"btn_set-main-KLICK.bmp"}, {39, u"btn_set-main-KLICK_p.bmp"}, {40, u"btn_set-main-KLICK_f.bmp"},
    {41, u"btn_set-main-VIDEO.bmp"}, {42, u"btn_set-main-VIDEO_p.bmp"}, {43, u"btn_set-main-VIDEO_f.bmp"},
    {45, u"btn_set-list.bmp"}, {46, u"btn_set-list_p.bmp"}, {47, u"btn_set-list_f.bmp"},
    {48, u"btn_set-list-check.bmp"}, {49, u"btn_set-list-check_p.bmp"}, {50, u"btn_set-list-check_f.bmp"},
    {51, u"icon-checkmark2.bmp"},
    {52, u"field_modal.bmp"},
    {53, u"btn_route-cancel-yes.bmp"}, {54, u"btn_route-cancel-yes_p.bmp"}, {55, u"btn_route-cancel-yes_f.bmp"},
    {56, u"btn_route-cancel-no.bmp"}, {57, u"btn_route-cancel-no_p.bmp"}, {58, u"btn_route-cancel-no_f.bmp"},
    {59, u"field_nonmodal.bmp"},
    {60, u"btn_route-calculate.bmp"}, {61, u"btn_route-calculate_p.bmp"}, {62, u"btn_route-calculate_f.bmp"},
};
// clang-format on

}

constexpr SkinTable kSkin{u"\\ResidentFlash\\System\\Setting", kImages, "Setting/ "};

}
