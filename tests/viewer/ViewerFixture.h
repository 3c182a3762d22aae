#pragma once

#include "tests/support/Device.h"
#include "tests/viewer/Pictures.h"
#include "viewer/Config.h"
#include "viewer/Messages.h"

namespace tests {

inline constexpr Rect kPreview{189, 38, 466, 222};
inline constexpr Rect kPosition{227, 1, 309, 21};
inline constexpr Rect kNames{15, 24, 188, 52};
inline constexpr Rect kUp{72, 90, 106, 124};
inline constexpr Rect kDown{72, 188, 106, 222};
inline constexpr Rect kLeft{21, 134, 55, 168};
inline constexpr Rect kRight{115, 134, 149, 168};
inline constexpr Rect kBack{0, 231, 82, 272};
inline constexpr Rect kMiddle{86, 231, 397, 272};
inline constexpr Rect kMore{401, 231, 480, 272};

inline constexpr int kLoadTime = 500;
inline constexpr int kRescanTime = 1500;

constexpr Rect Row(int row)
{
    return Box(14, 36 + 37 * row, 435, 37);
}

// The card holds Alps, with a red, a green and a blue picture, and Beach, with a white one.
class ViewerFixture : public testing::Test {
protected:
    ViewerFixture()
    {
        Put("Alps/1 red.jpg", Jpeg({64, 48}, Plain(kRed)));
        Put("Alps/2 green.bmp", Bmp({64, 48}, Plain(kGreen)));
        Put("Alps/3 blue.JPEG", Jpeg({64, 48}, Plain(kBlue)));
        Put("Beach/white.jpg", Jpeg({64, 48}, Plain(0xFFFFFF)));
    }

    void Put(const std::string& path, const Bytes& file) const { WriteFile(device.Card() / path, file); }
    fs::path ConfigFile() const { return device.System() / "Viewer.cfg"; }
    viewer::ViewerConfig Saved() const { return viewer::DecodeViewerConfig(ReadBytes(ConfigFile())); }

    // Up to the first preview.
    void Open(Device::Words options = {})
    {
        options.insert(options.end(), {"--sd", device.Card()});
        device.BootBare(options);
        Reopen();
    }

    void Reopen()
    {
        device.Start("Viewer");
        device.Advance(600 + kLoadTime);
    }

    void TapAndLoad(const Rect& rect) const
    {
        device.Tap(rect);
        device.Advance(kLoadTime);
    }

    void KeyAndLoad(const std::string& key) const
    {
        device.Key(key);
        device.Advance(kLoadTime);
    }

    void OpenFolderList() const
    {
        device.Tap(kMore);
        device.Tap(Row(0));
    }

    char Colour(const Rect& place) const { return LetterOf(device.Look().At(place.CenterPoint())); }
    bool Has(COLORREF fill, const Rect& rect) const { return device.Look().Count(fill, rect) > 500; }
    bool IsOnMainScreen() const { return device.Shows("Slide Show Start", kMiddle); }

    Device device;
};

}
