#include "art/Gallery.h"
#include "base/places/Homedeck.h"

namespace art {
namespace {

// The menu draws without a colour key, so each button carries its piece of the background.
Gallery::StatePicture MenuButton(const Rect& rect, Point centre, const std::string& icon)
{
    return [=](State state) {
        Picture screen = Backdrop().Disc(centre, 46, FillOf(state)).Icon(icon, centre, 54);
        if (state == State::Focused)
            screen.Ring(centre, 51, kLight);
        return screen.Part(rect);
    };
}

void MainMenu(const Gallery& gallery)
{
    gallery.BuiltIn("Homedeck", 132, Backdrop());
    gallery.BuiltIn("Homedeck", 148, WarningPopup());
    gallery.BuiltInButton("Homedeck", 136, MenuButton(places::homedeck::kNavigation, {250, 95}, "navigation"));
    gallery.BuiltInButton("Homedeck", 139, MenuButton(places::homedeck::kMultimedia, {106, 152}, "library_music"));
    gallery.BuiltInButton("Homedeck", 142, MenuButton(places::homedeck::kSettings, {371, 186}, "settings"));
}

void LowBattery(const Gallery& gallery)
{
    const auto close = [](Colour fill) {
        return Popup()
            .Paste(Button(places::kPopupButton.Size(), {0, 0, 57, 34}, fill, "close"), places::kPopupButton.TopLeft())
            .Part(places::kPopupButton);
    };
    Picture battery = Picture({90, 40}).Fill({0, 0, 90, 40}, kPanel).Outline({0, 0, 82, 40}, kLight, 3);
    battery.Rounded(Box(83, 12, 6, 16), kLight, 2).Rounded(Box(7, 7, 10, 26), kAlarm, 2);

    gallery.BuiltIn("Lowcell", 129, WarningPopup());
    gallery.BuiltIn("Lowcell", 130, close(kRest));
    gallery.BuiltIn("Lowcell", 131, close(kPressed));
    gallery.BuiltIn("Lowcell", 132, battery);
    gallery.Wave("Windows/piep.wav", Melody({{1320, 140}, {0, 60}, {990, 220}}));
}

const Collection kShell([](const Gallery& gallery) {
    MainMenu(gallery);
    LowBattery(gallery);
    gallery.BuiltIn("Sysstart", 102, WarningPopup());
});

}
}
