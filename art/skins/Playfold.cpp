#include "art/Gallery.h"

namespace art {
namespace {

Gallery::StatePicture Tile(const std::string& icon)
{
    return [=](State state) {
        return Picture({96, 96}).Rounded({0, 0, 96, 96}, FillOf(state), 14).Icon(icon, {48, 48}, 56);
    };
}

const Collection kPlayfold([](const Gallery& gallery) {
    gallery.Skin("Playfold/background", BarBackdrop());
    gallery.SkinButton("Playfold/back", [](State state) { return BarButton(kBarLeft, FillOf(state), "arrow_back"); });
    gallery.SkinButton("Playfold/music", Tile("music_note"));
    gallery.SkinButton("Playfold/video", Tile("movie"));
    gallery.SkinButton("Playfold/pictures", Tile("photo"));
    gallery.SkinButton("Playfold/tv", Tile("live_tv"));
});

}
}
