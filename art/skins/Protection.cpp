#include "art/Gallery.h"

// The PIN settings and the start-up lock.
namespace art {
namespace {

void Keypad(const Gallery& gallery)
{
    for (int digit = 0; digit <= 9; ++digit) {
        gallery.SkinButton("Protection/btn_num_" + std::to_string(digit), [digit](State state) {
            return Button({90, 52}, {1, 1, 89, 51}, FillOf(state), {}, kBackground)
                .Text(std::to_string(digit), {45, 26}, 26);
        });
    }
    gallery.SkinButton("Protection/btn_speller-back", [](State state) {
        return Button({67, 46}, {2, 2, 66, 46}, FillOf(state), "backspace", kBackground);
    });
    gallery.SkinButton("Protection/btn_ok", [](State state) { return BarButton(kBarMiddle, FillOf(state)); });
    gallery.SkinButton("Protection/btn_bottom-back",
                       [](State state) { return BarButton(kBarLeft, FillOf(state), "arrow_back"); });
}

// Each is as long as the programs play it.
void Signals(const Gallery& gallery)
{
    const std::string folder = "ResidentFlash/System/Protection/";
    gallery.Wave(folder + "pin1.wav", Melody({{660, 130}, {880, 130}, {1320, 340}}));
    gallery.Wave(folder + "critical.wav", Melody({{392, 90}, {294, 110}}));
    gallery.Wave(folder + "warning2.wav", Melody({{523, 120}, {0, 60}, {523, 160}, {0, 160}}));
}

const Collection kProtection([](const Gallery& gallery) {
    gallery.Skin("Protection/background_set", BarBackdrop().Rounded(Box(20, 67, 378, 30), kPanel));
    gallery.Skin("Protection/background_pinpuk_input",
                 BarBackdrop().Rounded(Box(10, 50, 388, 44), kPanel).Icon("lock", {42, 251}, 24, kMuted));
    gallery.Skin("Protection/icon_batterie", BatteryStrip());
    gallery.Skin("Protection/field_nonmodal", Popup().Icon("lock", {30, 61}, 24, kLight));
    // The main list shares the keypads' background, so its rows are opaque to hide the field of the echo.
    gallery.SkinButton("Protection/btn_set-list",
                       [](State state) { return Backdrop().Part(Box(13, 60, 455, 37)).Paste(ListRow(state), {}); });
    gallery.SkinButton("Protection/btn_route-calculate", [](State state) {
        return Button({57, 37}, {0, 1, 57, 34}, FillOf(state), "check");
    });
    Keypad(gallery);
    Signals(gallery);
});

}
}
