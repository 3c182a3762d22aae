#pragma once

#include "appkit/Skin.h"

namespace playfold {

enum Image { kBackground, kBack, kMusic = kBack + 3, kVideo = kMusic + 3, kPictures = kVideo + 3, kTv = kPictures + 3 };

// clang-format off
inline constexpr SkinImageEntry kImages[] = {
    {kBackground, u"background.bmp"},
    {kBack, u"back.bmp"},         {kBack + 1, u"back_p.bmp"},         {kBack + 2, u"back_f.bmp"},
    {kMusic, u"music.bmp"},       {kMusic + 1, u"music_p.bmp"},       {kMusic + 2, u"music_f.bmp"},
    {kVideo, u"video.bmp"},       {kVideo + 1, u"video_p.bmp"},       {kVideo + 2, u"video_f.bmp"},
    {kPictures, u"pictures.bmp"}, {kPictures + 1, u"pictures_p.bmp"}, {kPictures + 2, u"pictures_f.bmp"},
    {kTv, u"tv.bmp"},             {kTv + 1, u"tv_p.bmp"},             {kTv + 2, u"tv_f.bmp"},
};
// clang-format on

inline constexpr SkinTable kSkin{u"\\ResidentFlash\\System\\Playfold", kImages, "Playfold/ "};

}
