#include "art/Gallery.h"

#include <cmath>
#include <numbers>

// The layers of the generated videos, which image/Videos.cmake slides past each other.
// Each joins itself without a seam at its left and right edges.
namespace art {
namespace {

struct Palette {
    Colour skyTop, skyBottom, sun, farHills, nearHills, road;
};

// A skyline of whole waves.
void Hills(Picture& picture, Colour colour, double level, int waves)
{
    picture.Draw(colour, [=](cairo_t* cairo) {
        cairo_move_to(cairo, 0, kScreenHeight);
        for (int x = 0; x <= kScreenWidth; ++x) {
            const double angle = 2 * std::numbers::pi * x / kScreenWidth;
            cairo_line_to(cairo, x, level + 14 * std::sin(angle * waves) + 7 * std::cos(angle * (2 * waves + 1)));
        }
        cairo_line_to(cairo, kScreenWidth, kScreenHeight);
        cairo_fill(cairo);
    });
}

Picture Sky(const Palette& palette, const std::string& title)
{
    Picture sky = Picture(kScreen.Size()).Gradient(kScreen, palette.skyTop, palette.skyBottom);
    sky.Disc({370, 96}, 30, palette.sun);
    return title.empty() ? sky : sky.Text(title, {190, 66}, 56, kLight);
}

Picture FarHills(const Palette& palette)
{
    Picture hills(kScreen.Size(), palette.farHills);
    Hills(hills, palette.farHills, 142, 2);
    return hills;
}

Picture Roadside(const Palette& palette)
{
    Picture roadside(kScreen.Size(), palette.farHills);
    Hills(roadside, palette.nearHills, 198, 1);
    for (const int x : {40, 78, 215, 330, 372, 420})
        roadside.Icon("park", {x, 194}, 56, palette.nearHills);
    roadside.Fill({0, 216, kScreenWidth, kScreenHeight}, palette.road).Fill(Box(0, 216, kScreenWidth, 2), kMuted);
    for (int x = 0; x < kScreenWidth; x += 80)
        roadside.Fill(Box(x, 256, 40, 3), kLight);
    return roadside;
}

Picture Car(const Palette& palette)
{
    Picture car(kScreen.Size(), palette.road);
    car.Rounded(Box(176, 204, 52, 26), kWarning, 12).Rounded(Box(160, 219, 90, 20), kWarning, 8);
    car.Rounded(Box(183, 208, 17, 12), palette.road, 4).Rounded(Box(203, 208, 18, 12), palette.road, 4);
    for (const int x : {180, 230})
        car.Disc({x, 239}, 9, kBackground).Disc({x, 239}, 4, kLight);
    return car;
}

void Layers(const Gallery& gallery, const std::string& scene, const Palette& palette, const std::string& title = {})
{
    for (int id = 0; const Picture& layer : {Sky(palette, title), FarHills(palette), Roadside(palette), Car(palette)})
        gallery.BuiltIn(scene, id++, layer);
}

const Collection kScenery([](const Gallery& gallery) {
    Layers(gallery, "Night", {kBackground, kFocused, kLight, kRest, kPanel, 0x1C2740}, "Korvel");
    Layers(gallery, "Sunset", {0x5B3C99, 0xFFC078, 0xFFF1C9, 0xA8567E, 0x4A2B5E, 0x2E2440});
});

}
}
