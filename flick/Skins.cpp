#include "flick/Skins.h"

namespace flick {
namespace {

constexpr CStringView kFolder = u"\\ResidentFlash\\System\\FLICK";

constexpr SkinImageEntry kListImages[] = {
    {kBackgroundImage, u"background_play-2.bmp"},
    {kBackImage, u"btn_bottom-back_p.bmp"},
    {kBackImage + 1, u"btn_bottom-back_f.bmp"},
    {kBackImage + 2, u"btn_bottom-back_f.bmp"},
    {kMiddleImage, u"btn_bottom-middle_p.bmp"},
    {kMiddleImage + 1, u"btn_bottom-middle_f.bmp"},
    {kMiddleImage + 2, u"btn_bottom-middle_f.bmp"},
    {kRightImage, u"btn_bottom-right_p.bmp"},
    {kRightImage + 1, u"btn_bottom-right_f.bmp"},
    {kRightImage + 2, u"btn_bottom-right_f.bmp"},
    {44, u"ScrollBar_Pos.bmp"},
    {kBatteryImage, u"icon_batterie-0v3full.bmp"},
    {kBatteryImage + 1, u"icon_batterie-1v3full.bmp"},
    {kBatteryImage + 2, u"icon_batterie-2v3full.bmp"},
    {kBatteryImage + 3, u"icon_batterie-.3v3full.bmp"},
    {kBatteryImage + 4, u"icon_batterie-loading.bmp"},
    {kListFieldImage, u"field_play-list-big.bmp"},
    {kRowImage, u"btn_play-list-big_f.bmp"},
    {kRowImage + 1, u"btn_play-list-big_m.bmp"},
    {kRowImage + 2, u"btn_play-list-big_p.bmp"},
    {kThumbTopImage, u"pct_slider-top.bmp"},
    {kThumbMiddleImage, u"pct_slider-middle.bmp"},
    {kThumbBottomImage, u"pct_slider-below.bmp"},
};

constexpr SkinImageEntry kPlayImages[] = {
    {kBackgroundImage, u"video_back.bmp"},
    {kBackImage, u"btn_bottom-back_p.bmp"},
    {kBackImage + 1, u"btn_bottom-back_f.bmp"},
    {kBackImage + 2, u"btn_bottom-back_f.bmp"},
    {kRightImage, u"btn_bottom-right_p.bmp"},
    {kRightImage + 1, u"btn_bottom-right_f.bmp"},
    {kRightImage + 2, u"btn_bottom-right_f.bmp"},
    {kSeekThumbImage, u"Video_Timebar.bmp"},
    // The rest belongs to the skin, but no screen shows it.
    {0, u"test_point.bmp"},
    {200, u"Volume_000.bmp"},
    {201, u"Volume_010.bmp"},
    {202, u"Volume_020.bmp"},
    {203, u"Volume_030.bmp"},
    {204, u"Volume_040.bmp"},
    {205, u"Volume_050.bmp"},
    {206, u"Volume_060.bmp"},
    {207, u"Volume_070.bmp"},
    {208, u"Volume_080.bmp"},
    {209, u"Volume_090.bmp"},
    {210, u"Volume_100.bmp"},
};

constexpr SkinImageEntry kAvInImages[] = {
    {kBackgroundImage, u"field_map-bottom.bmp"},
    {kBackImage, u"btn_bottom-back_p.bmp"},
    {kBackImage + 1, u"btn_bottom-back_f.bmp"},
    {kBackImage + 2, u"btn_bottom-back_f.bmp"},
};

}

const SkinTable kListSkin{kFolder, kListImages};
const SkinTable kPlaySkin{kFolder, kPlayImages};
const SkinTable kAvInSkin{kFolder, kAvInImages};

}
