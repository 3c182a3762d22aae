#include "pin/Startguard/Skin.h"

#include "pin/common/KeypadPage.h"

namespace startguard {
namespace {

// clang-format off
constexpr SkinImageEntry kImages[] = {
    {0, u"background_pinpuk_input.bmp"},
    {1, u"btn_bottom-back.bmp"}, {2, u"btn_bottom-back_p.bmp"}, {3, u"btn_bottom-back_f.bmp"},
    {4, u"btn_speller-back.bmp"}, {5, u"btn_speller-back_p.bmp"}, {6, u"btn_speller-back_f.bmp"},
    {7, u"btn_num_1.bmp"}, {8, u"btn_num_1_p.bmp"}, {9, u"btn_num_1_f.bmp"},
    {10, u"btn_num_2.bmp"}, {11, u"btn_num_2_p.bmp"}, {12, u"btn_num_2_f.bmp"},
    {13, u"btn_num_3.bmp"}, {14, u"btn_num_3_p.bmp"}, {15, u"btn_num_3_f.bmp"},
    {16, u"btn_num_4.bmp"}, {17, u"btn_num_4_p.bmp"}, {18, u"btn_num_4_f.bmp"},
    {19, u"btn_num_5.bmp"}, {20, u"btn_num_5_p.bmp"}, {21, u"btn_num_5_f.bmp"},
    {22, u"btn_num_6.bmp"}, {23, u"btn_num_6_p.bmp"}, {24, u"btn_num_6_f.bmp"},
    {25, u"btn_num_7.bmp"}, {26, u"btn_num_7_p.bmp"}, {27, u"btn_num_7_f.bmp"},
    {28, u"btn_num_8.bmp"}, {29, u"btn_num_8_p.bmp"}, {30, u"btn_num_8_f.bmp"},
    {31, u"btn_num_9.bmp"}, {32, u"btn_num_9_p.bmp"}, {33, u"btn_num_9_f.bmp"},
    {34, u"btn_num_0.bmp"}, {35, u"btn_num_0_p.bmp"}, {36, u"btn_num_0_f.bmp"},
    {37, u"btn_ok.bmp"}, {38, u"btn_ok_p.bmp"}, {39, u"btn_ok_f.bmp"},
    {40, u"field_nonmodal.bmp"},
    {41, u"btn_route-calculate.bmp"}, {42, u"btn_route-calculate_p.bmp"}, {43, u"btn_route-calculate_f.bmp"},
};
// clang-format on

}

constexpr SkinTable kSkin{pin::kSkinFolder, kImages, "APP/ "};

}
