#include "tests/device/Changes.h"

#include "appkit/ScreenParts.h"
#include "platform/controls/Template.h"

#include <algorithm>
#include <array>

namespace tests {
namespace {

constexpr Rect kYes = Box(76, 209, 94, 37);
constexpr Rect kFactoryTile = Box(109, 133, 94, 75);
constexpr Rect kDisplayTile = Box(347, 33, 94, 75);
constexpr Rect kChangePinRow = Box(13, 79, 455, 37);
constexpr Rect kFactoryExit = MapDialogRect(Box(185, 126, 79, 23));
constexpr int kKeyPause = 2000;
constexpr auto kSharedKey = u"HKCU\\Software\\QV\\Homedeck\\data";

constexpr Rect Row(int row)
{
    return Box(13, 35 + 37 * row, 455, 37);
}

constexpr Rect Digit(char digit)
{
    const int place = (digit - '0' + 9) % 10;
    return Box(9 + 93 * (place % 5), 103 + 55 * (place / 5), 90, 52);
}

host::Registry RegistryOf(const Device& device)
{
    return host::Registry(device.State() / "registry.db");
}

std::optional<std::uint32_t> Number(const Device& device, std::u16string_view key, std::u16string_view name)
{
    return RegistryOf(device).GetNumber(key, name);
}

void OpenSettings(Device& device, const Rect& tile)
{
    device.Tap(371, 186);
    device.Advance(kKeyPause);
    device.Tap(tile);
}

void EnterCode(Device& device, std::string_view code)
{
    for (const char digit : code)
        device.Tap(Digit(digit));
    device.Tap(kOkButtonRect);
    device.Advance(600);
}

const std::string kEnglishIni = "[LANGUAGE]\r\nlanguage=2057\r\n";
const std::string kGermanIni = "[LANGUAGE]\r\nlanguage=1031\r\n";
const Bytes kOldRecord{1, 2, 3, 0, 9, 8, 7, 6, 3, 3, 0};
const Bytes kNewRecord{5, 0, 0, 5, 9, 8, 7, 6, 3, 3, 0};
const char* const kPlayerFiles[] = {"MP3.cfg", "Viewer.cfg", "FLICK.cfg"};

std::vector<Change> BaseChanges()
{
    return {
        {
            "Language",
            [](Device& device) {
                WriteFile(device.System() / "language.ini", kEnglishIni);
                RegistryOf(device).SetNumber(u"HKLM\\nls", u"DefaultLCID", 2057);
            },
            [](Device& device) {
                device.Start("Localepick", "/set");
                device.Tap(Row(2));
                device.Tap(kOkButtonRect);
            },
            [](Device& device) {
                device.Tap(kYes);
                device.Advance(7000);
                return device.Shows("Einstellungen");
            },
            [](Device& device) {
                const auto locale = Number(device, u"HKLM\\nls", u"DefaultLCID");
                const std::string ini = ReadText(device.System() / "language.ini");
                if (locale == 2057u && ini == kEnglishIni)
                    return Stored::kOld;
                if (locale == 1031u)
                    return ini == kGermanIni ? Stored::kNew : ini == kEnglishIni ? Stored::kBetween : Stored::kBroken;
                return Stored::kBroken;
            },
            [](Device& device, Stored stored) {
                return device.Shows(stored == Stored::kOld ? "Settings" : "Einstellungen");
            },
        },
        {
            "MultimediaReset",
            [](Device& device) {
                for (const char* name : kPlayerFiles)
                    WriteFile(device.System() / name, "mine");
            },
            [](Device& device) {
                OpenSettings(device, kFactoryTile);
                device.Tap(Row(1));
            },
            [](Device& device) {
                device.Tap(kYes);
                return device.Shows("have been reset.", kPopupRect);
            },
            [](Device& device) {
                int left = 0;
                for (const char* name : kPlayerFiles)
                    if (fs::exists(device.System() / name) && ReadText(device.System() / name) != "mine")
                        return Stored::kBroken;
                    else
                        left += fs::exists(device.System() / name);
                return left == 3 ? Stored::kOld : left == 0 ? Stored::kNew : Stored::kBetween;
            },
        },
        {
            "FactoryExit",
            [](Device& device) {
                WriteFile(device.System() / "factory.txt", "FACTORY");
                fs::remove(device.System() / "factory2.txt");
            },
            [](Device& device) {
                device.Advance(5000);
                device.Tap(kFactoryExit);
            },
            [](Device& device) {
                device.Tap(288, 184); // No
                device.Advance(200);
                return !device.Shows("Do you want to execute") && !device.Shows("Marker remove Fail!");
            },
            [](Device& device) {
                const bool marker = fs::exists(device.System() / "factory.txt");
                const bool parked = ReadText(device.System() / "factory2.txt") == "FACTORY";
                return marker && !parked ? Stored::kOld : !marker && parked ? Stored::kNew : Stored::kBroken;
            },
            [](Device& device, Stored stored) {
                device.Advance(5000);
                return stored == Stored::kOld ? device.Runs("Factory") : device.Runs("Homedeck");
            },
        },
        {
            "PinChange",
            [](Device& device) { WriteFile(device.State() / "microcontroller", kOldRecord); },
            [](Device& device) {
                device.Start("Pin");
                device.Tap(kChangePinRow);
            },
            [](Device& device) {
                for (const char* code : {"1230", "5005", "5005"})
                    EnterCode(device, code);
                return device.Shows("The PIN has been changed.", kPopupRect);
            },
            [](Device& device) {
                const Bytes record = ReadBytes(device.State() / "microcontroller");
                return record == kOldRecord ? Stored::kOld : record == kNewRecord ? Stored::kNew : Stored::kBroken;
            },
        },
        {
            "DisplayPage",
            [](Device& device) { RegistryOf(device).SetNumber(kSharedKey, u"day br", 8); },
            [](Device& device) {
                OpenSettings(device, kDisplayTile);
                device.Tap(Row(0));
                device.Slide("right", 3);
                device.Key("RETURN");
                device.Tap(kOkButtonRect);
            },
            [](Device& device) {
                device.Tap(kOkButtonRect);
                device.Advance(100);
                return device.Shows("1 / 2", Box(227, 1, 82, 20));
            },
            [](Device& device) {
                const auto level = Number(device, kSharedKey, u"day br");
                return level == 8u ? Stored::kOld : level == 5u ? Stored::kNew : Stored::kBroken;
            },
        },
        {
            "PlayerConfig",
            [](Device& device) { fs::remove(device.System() / "MP3.cfg"); },
            [](Device& device) {
                device.Start("MP3");
                device.Advance(2000);
                device.Key("F9");
            },
            [](Device& device) {
                device.Key("F1");
                device.Advance(1000);
                return !device.Runs("MP3");
            },
            [](Device& device) {
                const fs::path file = device.System() / "MP3.cfg";
                const Bytes config = ReadBytes(file);
                if (!fs::exists(file))
                    return Stored::kOld;
                return config.size() == 16 && ReadAt<std::int32_t>(config) == 7 ? Stored::kNew : Stored::kBroken;
            },
        },
    };
}

constexpr Rect kTimeTile = Box(184, 33, 94, 75);
constexpr Rect kPageChange = Box(397, 231, 83, 41);
constexpr Rect kAutoNightTile = Box(184, 33, 94, 75);
constexpr Rect kClickTile = Box(109, 133, 94, 75);
constexpr Rect kVideoTile = Box(261, 133, 94, 75);
constexpr Rect kPageCounter = Box(227, 1, 82, 20);
constexpr Rect kCalibrationTile = Box(261, 133, 94, 75);
constexpr Rect kViewerMore{401, 231, 480, 272};
constexpr Rect kViewerOk{86, 231, 397, 272};

constexpr Rect ViewerRow(int row)
{
    return Box(14, 36 + 37 * row, 435, 37);
}

void OpenSecondPage(Device& device, const Rect& tile)
{
    device.Tap(371, 186);
    device.Advance(kKeyPause);
    device.Tap(kPageChange);
    device.Tap(tile);
}

// A settings group whose OK stores one shared value, which it changes from one number to another.
Change GroupPage(std::string name, std::u16string_view value, std::uint32_t old, std::uint32_t changed,
                 std::function<void(Device&)> approach, bool secondPage)
{
    return {
        std::move(name),
        [value = std::u16string(value), old](Device& device) { RegistryOf(device).SetNumber(kSharedKey, value, old); },
        std::move(approach),
        [secondPage](Device& device) {
            device.Tap(kOkButtonRect);
            device.Advance(100);
            return device.Shows(secondPage ? "2 / 2" : "1 / 2", kPageCounter);
        },
        [value = std::u16string(value), old, changed](Device& device) {
            const auto stored = Number(device, kSharedKey, value);
            return stored == old ? Stored::kOld : stored == changed ? Stored::kNew : Stored::kBroken;
        },
    };
}

// The pages that the power-cut tests leave out: they store as the display page does.
std::vector<Change> MoreChanges()
{
    std::vector<Change> changes = {
        GroupPage(
            "TimePage", u"time format", 1, 0,
            [](Device& device) {
                OpenSettings(device, kTimeTile);
                device.Tap(Row(2));
            },
            false),
        GroupPage(
            "AutoNightPage", u"auto night", 0, 1,
            [](Device& device) {
                OpenSecondPage(device, kAutoNightTile);
                device.Tap(Row(0));
            },
            true),
        GroupPage(
            "VideoPage", u"vip format", 0, 1,
            [](Device& device) {
                OpenSecondPage(device, kVideoTile);
                device.Tap(Row(0));
                device.Tap(Row(1));
                device.Tap(kOkButtonRect);
            },
            true),
        GroupPage(
            "UsbFunction", u"mtp", 0, 2,
            [](Device& device) {
                OpenSettings(device, kFactoryTile);
                device.Tap(Row(2));
                device.Tap(Row(2));
                device.Tap(kOkButtonRect);
            },
            false),
        {
            "ViewerSettings",
            [](Device& device) { fs::remove(device.System() / "Viewer.cfg"); },
            [](Device& device) {
                device.Start("Viewer");
                device.Advance(1100);
                device.Tap(kViewerMore);
                device.Tap(ViewerRow(1)); // the slide show, from 5 to 10 seconds
            },
            [](Device& device) {
                device.Tap(kViewerOk);
                device.Advance(500);
                return device.Shows("Slide Show Start", kViewerOk);
            },
            [](Device& device) {
                const fs::path file = device.System() / "Viewer.cfg";
                if (!fs::exists(file))
                    return Stored::kOld;
                const Bytes config = ReadBytes(file);
                constexpr std::size_t kSeconds = 1000;
                return config.size() == 1012 && ReadAt<std::int32_t>(config, kSeconds) == 10 ? Stored::kNew
                                                                                             : Stored::kBroken;
            },
        },
        {
            "VideoPlayerLevels",
            [](Device& device) { fs::remove(device.System() / "FLICK.cfg"); },
            [](Device& device) {
                device.Start("Flick");
                device.Advance(1000);
            },
            [](Device& device) {
                device.Key("F1");
                device.Advance(1000);
                return !device.Runs("Flick");
            },
            [](Device& device) {
                const fs::path file = device.System() / "FLICK.cfg";
                return !fs::exists(file) ? Stored::kOld : fs::file_size(file) > 0 ? Stored::kNew : Stored::kBroken;
            },
        },
        {
            "TelevisionVolume",
            [](Device& device) {
                WriteFile(device.System() / "DMB.cfg",
                          BytesOf(std::array<std::int32_t, 10>{0, 0, 0, 0, 0, 0, 0, 5, 5}));
            },
            [](Device& device) {
                device.Start("DMB");
                device.Advance(3200);
            },
            [](Device& device) {
                device.Key("F9");
                device.Advance(700);
                return device.Get("volume") == "6";
            },
            [](Device& device) {
                constexpr std::size_t kStep = 32;
                const Bytes config = ReadBytes(device.System() / "DMB.cfg");
                const std::int32_t step = config.size() == 40 ? ReadAt<std::int32_t>(config, kStep) : -1;
                return step == 5 ? Stored::kOld : step == 6 ? Stored::kNew : Stored::kBroken;
            },
        },
        {
            "Calibration",
            [](Device& device) { RegistryOf(device).SetNumber(u"HKLM\\Hardware\\Touch", u"Offset", 0); },
            [](Device& device) {
                OpenSettings(device, kCalibrationTile);
                device.Tap(kYes);
            },
            [](Device& device) {
                for (const Point cross : {Point{240, 136}, {48, 40}, {48, 232}, {432, 232}, {432, 40}})
                    device.Tap(cross.x + 5, cross.y);
                device.Advance(100);
                return device.Shows("1 / 2", kPageCounter) && !device.Shows(Change::kNotStoredText);
            },
            [](Device& device) {
                const auto offset = Number(device, u"HKLM\\Hardware\\Touch", u"Offset");
                return offset == 0u ? Stored::kOld : offset == 0xFFFBu ? Stored::kNew : Stored::kBroken;
            },
        },
        {
            "ClickSound",
            [](Device& device) { RegistryOf(device).SetNumber(u"HKCU\\ControlPanel\\Volume", u"Screen", 0x10000); },
            [](Device& device) { OpenSecondPage(device, kClickTile); },
            [](Device& device) {
                device.Tap(Row(0));
                device.Advance(100);
                return device.Shows("Click sound: On", Row(0));
            },
            [](Device& device) {
                const auto sound = Number(device, u"HKCU\\ControlPanel\\Volume", u"Screen");
                return sound == 0x10000u ? Stored::kOld : sound == 0x10002u ? Stored::kNew : Stored::kBroken;
            },
        },
    };
    for (Change& change : changes)
        change.inPowerCuts = false;
    return changes;
}

Change& Named(std::vector<Change>& changes, std::string_view name)
{
    return *std::ranges::find(changes, name, &Change::name);
}

const std::vector<Change> kChanges = [] {
    std::vector<Change> changes = BaseChanges();
    std::ranges::move(MoreChanges(), std::back_inserter(changes));
    const auto shows = [](std::string text) {
        return [text = std::move(text)](Device& device) { return device.Shows(text); };
    };
    Named(changes, "MultimediaReset").told = shows("The settings could not be reset.");
    Named(changes, "MultimediaReset").needsNoRoom = true;
    Named(changes, "FactoryExit").told = shows("Marker remove Fail!");
    Named(changes, "FactoryExit").needsNoRoom = true;
    Named(changes, "PinChange").told = shows("Saving failed. Please try again.");
    Named(changes, "PlayerConfig").told = shows("Settings save Fail!");
    Named(changes, "ViewerSettings").told = shows("Settings save Fail!");
    Named(changes, "VideoPlayerLevels").told = shows("Settings save Fail!");
    // The module shows the volume that it is sent, which stays the stored one.
    Named(changes, "TelevisionVolume").told = [](Device& device) {
        return device.Get("COM4-sent").ends_with("E2 05 00 00 00 E7") && device.Get("volume") == "5";
    };
    return changes;
}();

}

const std::vector<Change>& Changes()
{
    return kChanges;
}

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

}
