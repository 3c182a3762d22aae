#include "art/Gallery.h"
#include "art/Palette.h"

#include <cmath>

namespace art {
namespace {

// The tools draw without a colour key, so each picture carries what lies behind it.
Picture Opaque(Size size, Colour behind)
{
    return Picture(size).Fill(Box({}, size), behind);
}

Picture MenuHeader()
{
    constexpr Colour kPurple = 0x4A3A9E;
    Picture header = Opaque({392, 35}, kBackground).Rounded({13, 1, 388, 31}, kPurple);
    return header.Icon("build", {32, 16}, 20, kLight).Text("Manufacturing Programs", {147, 16}, 17);
}

// Light in both states, for black captions.
void LightButton(const Gallery& gallery, const std::string& program, int firstId, Size size, Colour behind)
{
    constexpr Colour kHeldDown = 0x6FAEF5;
    const Rect face = Box({}, size);
    for (const Colour fill : {kLight, kHeldDown})
        gallery.BuiltIn(program, firstId++, Opaque(size, behind).Rounded(face, fill).Outline(face, kPressed, 1));
}

Picture SoundTitle()
{
    Picture title = Opaque({173, 32}, kWhite).Rounded({0, 0, 173, 32}, kPanel);
    return title.Icon("volume_up", {30, 16}, 22, kLight).Text("Sound Test", {100, 16}, 18, kLight);
}

Picture TouchBanner()
{
    return Opaque({480, 32}, kPanel)
        .Icon("touch_app", {36, 16}, 22, kLight)
        .Text("Touch Key Test", {114, 16}, 17, kLight);
}

// Icons and small print show blur and swapped colours; the grey steps show lost bits.
Picture Desktop()
{
    constexpr struct {
        const char* icon;
        const char* name;
        Colour colour;
    } kTiles[] = {{"navigation", "Navigation", kFocused}, {"library_music", "Music", 0xE5484D},
                  {"photo", "Pictures", 0x30A46C},        {"movie", "Video", 0xF59E0B},
                  {"live_tv", "Television", 0x8E4EC6},    {"settings", "Settings", 0x12A5B8}};
    constexpr int kSteps = 32;

    Picture desktop = Opaque(kScreen.Size(), kBackground).Fill({0, 0, kScreenWidth, 28}, kPanel);
    desktop.Text("Korvel", {36, 14}, 15, kLight).Text("480 x 272", {436, 14}, 15, kLight);
    Point centre{50, 72};
    for (const auto& [icon, name, colour] : kTiles) {
        desktop.Rounded(Box(centre, {}).Deflated(-28, -28), colour).Icon(icon, centre, 36);
        desktop.Text(name, centre + Point{0, 42}, 12);
        centre.x += 76;
    }
    for (int step = 0; step < kSteps; ++step)
        desktop.Fill(Box(step * 15, 135, 15, 40), 0x010101 * (step * 255 / (kSteps - 1)));
    for (int line = 0; line < 4; ++line)
        desktop.Text("The quick brown fox jumps over the lazy dog 0123456789", {240, 192 + 21 * line}, 16 - 2 * line);
    return desktop;
}

Picture FineLines()
{
    Picture lines = Opaque(kScreen.Size(), 0x000000);
    for (int y = 0; y < kScreenHeight; y += 2)
        lines.Fill(Box(0, y, kScreenWidth, 1), kWhite);
    return lines;
}

// Each face keeps clear of the rectangles in which the program lets its neighbours blink. Only the top key's
// takes in the one below it.
Picture RemoteControl(Colour keyFill)
{
    constexpr struct {
        Rect face;
        const char* icon;
        double corner = 4;
    } kKeys[] = {{{149, 105, 176, 119}, "expand_less"}, {{135, 121, 147, 143}, "chevron_left"},
                 {{151, 122, 173, 143}, "check", 10},   {{178, 121, 190, 143}, "chevron_right"},
                 {{149, 145, 176, 158}, "expand_more"}, {{129, 155, 146, 171}, "remove"},
                 {{151, 165, 169, 180}, "add"},         {{125, 176, 145, 194}, "volume_off"},
                 {{139, 58, 168, 87}, "menu", 14},      {{139, 36, 168, 54}, "power_settings_new", 9}};
    constexpr Rect kBody{110, 18, 208, 256};
    constexpr Rect kClose{290, 1, 319, 30};

    Picture remote = Backdrop().Rounded(kBody, kPanel, 26).Outline(kBody, kMuted, 1.5, 26);
    remote.Text("KORVEL", {159, 228}, 12, kMuted);
    for (const auto& [face, icon, corner] : kKeys)
        remote.Rounded(face, keyFill, corner).Icon(icon, face.CenterPoint(), 14, keyFill == kRest ? kLight : kDarkText);
    remote.Rounded(kClose, kRest).Icon("close", kClose.CenterPoint(), 22);
    remote.Rounded({240, 70, 456, 204}, kPanel).Icon("settings_remote", {348, 104}, 36, kLight);
    return remote.Text("Remote Control Test", {348, 146}, 18, kLight).Text("Press the key that blinks", {348, 176}, 15);
}

// Thirds of an octave, from 125 Hz to 8 kHz: a rattle shows at its own pitch.
Sound Sweep()
{
    std::vector<Note> notes;
    for (int step = 0; step <= 18; ++step)
        notes.push_back({125 * std::exp2(step / 3.0), 140});
    return Melody(notes);
}

void Sounds(const Gallery& gallery)
{
    const auto wave = [&](const std::string& name, const Sound& sound) {
        gallery.Wave("ResidentFlash/System/" + name + ".wav", sound);
    };
    const std::vector<Note> call{{660, 300}, {880, 700}};
    wave("test1", Melody({{523, 250}, {659, 250}, {784, 250}, {1047, 500}, {784, 250}, {1047, 750}, {0, 250}}));
    wave("test2", Melody({{1000, 500}, {1000, 500}, {1000, 500}}));
    wave("test3", Sweep());
    wave("test4", Melody({{110, 500}, {82, 500}, {98, 500}, {73, 500}}));
    wave("left", Melody(call, 1, 0));
    wave("right", Melody(call, 0, 1));
    wave("beamcheck1", Melody({{1320, 150}}));
    wave("beamcheck2", Melody({{220, 140}, {0, 40}, {220, 220}}));
    wave("beamcheck3", Melody({{784, 120}, {1047, 120}, {1568, 360}}));
}

const Collection kFactory([](const Gallery& gallery) {
    constexpr Colour kCyan = 0x00FFFF;
    gallery.BuiltIn("Factory", 131, MenuHeader());
    LightButton(gallery, "Satcheck", 105, {50, 30}, kCyan);
    LightButton(gallery, "Satcheck", 107, {100, 30}, kCyan);
    gallery.BuiltIn("Sound", 131, SoundTitle());
    LightButton(gallery, "Sound", 132, {100, 30}, kWhite);
    gallery.BuiltIn("Touchcheck", 131, TouchBanner());
    gallery.BuiltInFile("LCD", 130, ToPalettedBmp(Desktop()));
    gallery.BuiltIn("LCD", 132, FineLines());
    gallery.Skin("KEY1", RemoteControl(kRest));
    gallery.Skin("KEY2", RemoteControl(kWarning));
    Sounds(gallery);
});

}
}
