#pragma once

#include "appkit/ScreenParts.h"
#include "tests/support/Device.h"

namespace tests {

// The settings over the main menu, as the owner meets them.
class Settings : public testing::Test {
protected:
    enum Tile { kLanguage, kTime, kDisplay, kFactory, kCalibration, kProduct, kDayNight, kProtection, kClick, kVideo };

    static constexpr auto kKey = u"HKCU\\Software\\QV\\Homedeck\\data";
    static constexpr Rect kTiles[] = {Box(38, 33, 94, 75), Box(184, 33, 94, 75), Box(347, 33, 94, 75),
                                      Box(109, 133, 94, 75), Box(261, 133, 94, 75)};
    static constexpr Rect kYes = Box(76, 209, 94, 37);
    static constexpr Rect kMessageOk = Box(79, 209, 57, 37);
    static constexpr int kKeyPause = 2000;

    static Rect Row(int row) { return Box(13, 35 + 37 * row, 455, 37); }

    void Start(const Device::Words& options = {})
    {
        device.Boot(options);
        device.Tap(371, 186);
    }

    void Open(Tile tile) const
    {
        device.Advance(kKeyPause);
        if (!device.Shows(tile < kProduct ? "1 / 2" : "2 / 2", Box(227, 1, 82, 20)))
            device.Tap(kRightButtonRect);
        device.Tap(kTiles[tile % std::size(kTiles)]);
    }

    void Ok() const { device.Tap(kOkButtonRect); }
    void Back() const { device.Tap(kBackButtonRect); }

    // Opens a row's list, and takes the option that many rows below the current one.
    void Choose(int row, int rowsDown) const
    {
        device.Tap(Row(row));
        device.Slide("right", -rowsDown);
        device.Key("RETURN");
    }

    bool IsOnMenu() const { return device.Shows("/ 2", Box(227, 1, 82, 20)); }
    bool HasFocus(const Rect& rect) const { return device.Look().Count(kFocusFill, rect) > 1500; }
    std::optional<std::uint32_t> Stored(CStringView name) { return device.Registry().GetNumber(kKey, name); }

    Device device;
};

}
