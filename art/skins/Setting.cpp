#include "art/Gallery.h"

// The pictures that only the settings use.
namespace art {
namespace {

struct Tile {
    const char* name;
    const char* icon;
};

// Five on each page of the menu.
constexpr Tile kTiles[] = {{"language", "language"},         {"time", "schedule"},
                           {"DISPLAY", "brightness_medium"}, {"FACTORY", "settings_backup_restore"},
                           {"CALIB", "filter_center_focus"}, {"PRODUCT", "info_outline"},
                           {"AUTONIGHT", "nights_stay"},     {"PROTECTION", "lock"},
                           {"KLICK", "touch_app"},           {"VIDEO", "settings_input_svideo"}};

// The five places' buttons do not lie centred over their captions, so the faces make up for it.
constexpr int kFaceCentres[] = {47, 56, 48, 54, 56};

const Collection kSetting([](const Gallery& gallery) {
    for (std::size_t i = 0; i < std::size(kTiles); ++i) {
        const Rect face = Box(kFaceCentres[i % std::size(kFaceCentres)] - 34, 2, 68, 64);
        gallery.SkinButton(std::string("Setting/btn_set-main-") + kTiles[i].name, [&](State state) {
            return Picture({94, 75}).Rounded(face, FillOf(state), 12).Icon(kTiles[i].icon, face.CenterPoint(), 40);
        });
    }
    // Not the plain arrow: that is at the bar's other end, and leaves the settings.
    gallery.SkinButton("Setting/btn_bottom-right-back",
                       [](State state) { return BarButton(kBarRight, FillOf(state), "first_page"); });
    gallery.SkinButton("Setting/btn_set-list", ListRow);
});

}
}
