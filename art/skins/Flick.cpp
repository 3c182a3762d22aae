#include "art/Gallery.h"

#include <fmt/core.h>

namespace art {
namespace {

// The file with _p is the button at rest; the one with _f serves for both pressed and focused.
void BarButtons(const Gallery& gallery)
{
    for (const auto& [suffix, fill] : {std::pair{"_p", kRest}, {"_f", kFocused}}) {
        const std::string end = suffix;
        gallery.Skin("FLICK/btn_bottom-back" + end, Button({83, 40}, {4, 3, 80, 37}, fill, "arrow_back"));
        gallery.Skin("FLICK/btn_bottom-middle" + end, Button({320, 40}, {3, 3, 314, 37}, fill));
        gallery.Skin("FLICK/btn_bottom-right" + end, Button({82, 40}, {4, 3, 79, 37}, fill));
    }
}

Picture ListField()
{
    Picture field = Picture({455, 185}).Rounded({0, 0, 455, 185}, kPanel).Rounded(Box(440, 7, 6, 172), kRest, 3);
    for (int row = 1; row < 5; ++row)
        field.Fill(Box(10, 37 * row - 1, 413, 1), kRest);
    return field;
}

void List(const Gallery& gallery)
{
    gallery.Skin("FLICK/background_play-2", BarBackdrop());
    gallery.Skin("FLICK/field_play-list-big", ListField());

    // The selected row's text is pale, so the row stays dark.
    constexpr Rect kRow{0, 0, 433, 35};
    gallery.Skin("FLICK/btn_play-list-big_f", Button(kRow.Size(), kRow, kPanel));
    gallery.Skin("FLICK/btn_play-list-big_m", Button(kRow.Size(), kRow, kPressed));
    gallery.Skin("FLICK/btn_play-list-big_p", Button(kRow.Size(), kRow, kBackground).Outline(kRow, kFocused));

    const Picture thumb = Picture({10, 13}, kRest).Rounded(Box(2, 0, 6, 13), kLight, 3);
    gallery.Skin("FLICK/ScrollBar_Pos", thumb);
    gallery.Skin("FLICK/pct_slider-top", thumb.Part(Box(0, 0, 10, 6)));
    gallery.Skin("FLICK/pct_slider-middle", thumb.Part(Box(0, 6, 10, 1)));
    gallery.Skin("FLICK/pct_slider-below", thumb.Part(Box(0, 7, 10, 6)));

    for (int frame = 0; const std::string name : {"0v3full", "1v3full", "2v3full", ".3v3full", "loading"})
        gallery.Skin("FLICK/icon_batterie-" + name, Battery(frame++));
}

void Bars(const Gallery& gallery)
{
    gallery.Skin("FLICK/field_map-bottom", BarBackdrop().Part(kBar));
    gallery.Skin("FLICK/video_back",
                 BarBackdrop().Rounded({84, 233, 398, 270}, kLight).Rounded(Box(91, 243, 302, 4), kMuted, 2));
    gallery.Skin("FLICK/Video_Timebar", Picture({28, 12}, kLight).Rounded({0, 0, 27, 12}, kDarkText));
    gallery.Skin("FLICK/test_point", Picture({8, 8}).Disc({4, 4}, 4, kLight));

    for (int level = 0; level <= 10; ++level) {
        Picture steps({60, 24}, kPanel);
        for (int step = 0; step < 10; ++step)
            steps.Fill({6 * step, 20 - 2 * step, 6 * step + 4, 24}, step < level ? kLight : kRest);
        gallery.Skin(fmt::format("FLICK/Volume_{:03}", level * 10), steps);
    }
}

const Collection kFlick([](const Gallery& gallery) {
    BarButtons(gallery);
    List(gallery);
    Bars(gallery);
});

}
}
