#include "art/Gallery.h"
#include "base/places/TunerMenu.h"

#include <array>

namespace art {
namespace {

constexpr std::array<Colour, 7> kBars{0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0};
constexpr Rect kTrack{0, 190, kScreenWidth, 202}; // the board moves a marker along it
using namespace places::tuner;

std::string ChannelName(int channel)
{
    return "Test card " + std::to_string(channel + 1);
}

// Colour bars, which begin further on for each shift, above a grey scale.
Picture TestCard(const std::string& icon, const std::string& name, int shift)
{
    constexpr int kCount = kBars.size();
    constexpr int kGreys = 10;
    Picture card = Backdrop();
    for (int i = 0; i < kCount; ++i)
        card.Fill({i * kScreenWidth / kCount, 0, kScreenWidth, kTrack.top}, kBars[(i + shift) % kCount]);
    for (int i = 0; i < kGreys; ++i)
        card.Fill({i * kScreenWidth / kGreys, kTrack.bottom, kScreenWidth, kScreenHeight}, 0x181818 * (i + 1));
    return card.Rounded({125, 67, 355, 123}, kPanel).Icon(icon, {160, 94}, 36, kLight).Text(name, {263, 95}, 28);
}

// The tuner's own menu. The board takes from the lit one whatever is switched on or chosen.
Picture TunerMenu(bool lit)
{
    const Colour toggle = lit ? kFocused : kRest;
    Picture menu = Backdrop();
    const auto key = [&](const Rect& rect, const std::string& icon, Colour fill) {
        menu.Rounded(rect, fill).Icon(icon, rect.CenterPoint(), rect.Height() > 40 ? 40 : 22);
    };
    const auto named = [&](const Rect& rect, const std::string& icon, const std::string& name, Colour fill) {
        const Point centre = rect.CenterPoint();
        menu.Rounded(rect, fill).Icon(icon, centre - Point{0, 8}, 22).Text(name, centre + Point{0, 12}, 14);
    };

    menu.Text("DMB", {42, 23}, 20, kLight).Text("Channels", {240, 23}, 17, kLight);
    key(kMuteButton, "volume_up", kRest);
    key(kSizeButton, "fullscreen_exit", kRest);
    key(kUpButton, "keyboard_arrow_up", kRest);
    key(kDownButton, "keyboard_arrow_down", kRest);
    menu.Rounded({11, 54, 332, 186}, kPanel);
    for (int channel = 0; channel < kChannelRows; ++channel) {
        const Rect row = ChannelRow(channel).Deflated(2, 1);
        const int y = row.CenterPoint().y;
        menu.Rounded(row, lit ? kFocused : kPanel).Icon("tv", {34, y}, 20, kLight);
        menu.Text(ChannelName(channel), {102, y}, 17);
    }
    named(kHideButton, "visibility_off", "Hide", kRest);
    named(kSubtitlesButton, "subtitles", "Subtitles", toggle);
    named(kExitButton, "power_settings_new", "Exit", kRest);
    named(kScanButton, "search", lit ? "Scanning..." : "Scan", toggle);
    return menu;
}

// The mute sign also shows alone over the picture, so it carries no background.
Picture LitMenu()
{
    constexpr Rect kBelowTitle{0, 40, kScreenWidth, kScreenHeight};
    Picture menu = Picture(kScreen.Size()).Paste(TunerMenu(true).Part(kBelowTitle), kBelowTitle.TopLeft());
    return menu.Rounded(kMuteButton, kFocused).Icon("volume_off", kMuteButton.CenterPoint(), 22);
}

// What the simulated board's video sources send.
void BoardPictures(const Gallery& gallery)
{
    const auto still = [&](const std::string& name, const Picture& picture) {
        gallery.File("Board/" + name + ".bmp", picture.ToBmp());
    };
    const Picture empty(kScreen.Size());
    still("av-input", TestCard("settings_input_component", "AV input", 0));
    for (int channel = 0; channel < kChannelRows; ++channel)
        still("channel-" + std::to_string(channel + 1), TestCard("live_tv", ChannelName(channel), channel));
    still("marker", Picture(empty).Fill(kTrack, kLight));
    still("menu", TunerMenu(false));
    still("menu-lit", LitMenu());
    still("subtitle",
          Picture(empty).Rounded({110, 220, 370, 254}, kBackground).Text("This is a test picture.", {240, 237}, 20));
}

const Collection kTelevision([](const Gallery& gallery) {
    BoardPictures(gallery);
    gallery.File("Card/player.rom", Bytes(128 * 1024, 0xA5)); // the simulated tuner takes any firmware
    gallery.BuiltIn("DMB", 130, Backdrop().Disc({240, 108}, 56, kPanel).Icon("warning", {240, 103}, 64, kWarning));
});

}
}
