#include "pin/Pin/Skin.h"

#include "pin/common/KeypadPage.h"

namespace pin {
namespace {

// clang-format off
constexpr SkinImageEntry kImages[] = {
    {0, u"background_set.bmp"},
    {2, u"btn_set-list.bmp"}, {3, u"btn_set-list_p.bmp"}, {4, u"btn_set-list_f.bmp"},
    {5, u"btn_bottom-back.bmp"}, {6, u"btn_bottom-back_p.bmp"}, {7, u"btn_bottom-back_f.bmp"},
    {8, u"btn_speller-back.bmp"}, {9, u"btn_speller-back_p.bmp"}, {10, u"btn_speller-back_f.bmp"},
    {11, u"btn_num_1.bmp"}, {12, u"btn_num_1_p.bmp"}, {13, u"btn_num_1_f.bmp"},
    {14, u"btn_num_2.bmp"}, {15, u"btn_num_2_p.bmp"}, {16, u"btn_num_2_f.bmp"},
    {17, u"btn_num_3.bmp"}, {18, u"btn_num_3_p.bmp"}, {19, u"btn_num_3_f.bmp"},
    {20, u"btn_num_4.bmp"}, {21, u"btn_num_4_p.bmp"}, {22, u"btn_num_4_f.bmp"},
    {23, u"btn_num_5.bmp"}, {24, u"btn_num_5_p.bmp"}, {25, u"btn_num_5_f.bmp"},
    {26, u"btn_num_6.bmp"}, {27, u"btn_num_6_p.bmp"}, {28, u"btn_num_6_f.bmp"},
    {29, u"btn_num_7.bmp"}, {30, u"btn_num_7_p.bmp"}, {31, u"btn_num_7_f.bmp"},
    {32, u"btn_num_8.bmp"}, {33, u"btn_num_8_p.bmp"}, {34, u"btn_num_8_f.bmp"},
    {35, u"btn_num_9.bmp"}, {36, u"btn_num_9_p.bmp"}, {37, u"btn_num_9_f.bmp"},
    {38, u"btn_num_0.bmp"}, {39, u"btn_num_0_p.bmp"}, {40, u"btn_num_0_f.bmp"},
    {41, u"btn_ok.bmp"}, {42, u"btn_ok_p.bmp"}, {43, u"btn_ok_f.bmp"},
    {44, u"field_nonmodal.bmp"},
    {45, u"btn_route-calculate.bmp"}, {46, u"btn_route-calculate_p.bmp"}, {47, u"btn_route-calculate_f.bmp"},
    {52, u"icon_batterie.bmp"},
};
// clang-format on

}

constexpr SkinTable kSkin{kSkinFolder, kImages, "APP/ "};

}
